// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"

#include <string>

class QPushButton;

// A push button that shows its caption.
class TBitBtn : public TWinControl
{
public:
    TBitBtn(TComponent* Owner, TControl* Parent);

    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick = [](TObject*) {};

    bool ReadProperty(const TPropertyReader& property) override;

private:
    QPushButton& Widget() const;
};
