// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/classes.h"
#include "forms/core/description.h"
#include "forms/graphics.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TControl;
class TForm;
class TFormClassBase;

// One "Name = value" line of a description, read as the kind its property expects; a
// property that names a control or a handler is resolved against the form and its class.
class TPropertyReader : public TPropertyLine
{
public:
    // A property that names another control, resolved once every control exists.
    struct Reference
    {
        std::string where, name;
        std::function<bool(TControl*)> bind; // false: not a control of the kind wanted
    };

    TPropertyReader(const TPropertyLine& line, TForm& form, const TFormClassBase& cls,
                    std::vector<Reference>& references);

    TColor Color() const;
    TNotifyEvent NotifyEvent() const;
    TKeyPressEvent KeyPressEvent() const;
    // Hands bind the control that the value names, after the last one is created.
    void Control(std::function<bool(TControl*)> bind) const;
    // The same for a control that the value names somewhere inside it.
    void Control(const std::string& name, std::function<bool(TControl*)> bind) const;

private:
    [[noreturn]] void FailNoHandler() const;

    TForm& form_;
    const TFormClassBase& class_;
    std::vector<Reference>& references_;
};

// Builds form from a description (forms/core/description.h); source names it in error
// messages.
void ReadForm(TForm& form, const TFormClassBase& cls, std::string_view text,
              const std::string& source);
