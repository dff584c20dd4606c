// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/private/messageicon.h"

#include <memory>
#include <string>

class MessageBox;

// The program's modal message window: the application title as caption, the text, and one
// "OK" button that Enter and Escape press too. Opens centred on the screen.
class TMessageForm
{
public:
    using Icon = MessageIcon;

    explicit TMessageForm(const std::string& text, Icon icon = Icon::None);
    ~TMessageForm();

    // Returns once the window is closed, with the window that was active before active again.
    void ShowModal();

private:
    std::unique_ptr<MessageBox> box_;
};

void ShowMessage(const std::string& text);
