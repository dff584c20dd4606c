// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"
#include "forms/formclass.h"

#include <string>

// A top-level window whose controls, properties and event bindings come from a window
// description embedded in the program.
class TForm : public TWinControl
{
public:
    explicit TForm(TComponent* Owner);

    void SetCaption(const std::string& caption);

    // Shows the window and puts the focus into the first control of its Tab chain.
    void Show();
    void Close();

    // Reads the description: creates every control, sets the properties, binds the fields
    // and handlers that cls declares. Throws an Exception that names what does not resolve.
    void Load(const TFormClassBase& cls);

    bool ReadProperty(const TPropertyReader& property) override;
    void Loaded() override;

private:
    TWinControl* FirstInTabOrder() const;
};
