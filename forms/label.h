// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"

#include <string>

class QLabel;

// Static text that sizes itself to its caption.
class TLabel : public TControl
{
public:
    TLabel(TComponent* Owner, TControl* Parent);

    void SetCaption(const std::string& caption);

    // The field this label names, for screen readers; it takes the focus in the label's stead.
    void SetFocusControl(TWinControl* control);

    bool ReadProperty(const TPropertyReader& property) override;
    void Loaded() override { AdjustSize(); }

private:
    QLabel& Widget() const;
    void AdjustSize();
};
