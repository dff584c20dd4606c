// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/private/messageicon.h"

#include <QString>
#include <memory>

class MessageBox;

// The message windows, kept while the toolkit runs. Each new box is a new native window, and
// Qt sends a new window its icon, every size, three times: the box of the last message stays,
// hidden, for the next one. A message raised while one is open gets a box of its own.
class MessageBoxCache
{
public:
    MessageBoxCache();
    ~MessageBoxCache();
    MessageBoxCache(const MessageBoxCache&) = delete;
    MessageBoxCache& operator=(const MessageBoxCache&) = delete;

    // A hidden box with that icon, caption and text, ready to open.
    static std::unique_ptr<MessageBox> Take(const QString& caption, const QString& text,
                                            MessageIcon icon);
    // The box of a message that was closed, kept for the next.
    static void Keep(std::unique_ptr<MessageBox> box);

private:
    static MessageBoxCache* current_;
    std::unique_ptr<MessageBox> kept_;
};
