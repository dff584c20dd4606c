// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/classes.h"
#include "forms/core/exceptions.h"
#include "forms/graphics.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TControl;
class TForm;
class TFormClassBase;

// A window description that does not resolve: an unknown class, property, field or handler,
// or a value of the wrong kind. The message names the place and the name.
class EReadError : public Exception
{
public:
    using Exception::Exception;
};

// One "Name = value" line of a description, read as the kind its property expects.
class TPropertyReader
{
public:
    // A property that names another control, resolved once every control exists.
    struct Reference
    {
        std::string where, name;
        std::function<bool(TControl*)> bind; // false: not a control of the kind wanted
    };

    TPropertyReader(std::string where, std::string name, std::string value, TForm& form,
                    const TFormClassBase& cls, std::vector<Reference>& references);

    const std::string& Name() const { return name_; }
    int Integer() const;
    bool Boolean() const;
    std::string String() const; // "double-quoted", with \" and \\ inside
    TColor Color() const;
    TNotifyEvent NotifyEvent() const;
    TKeyPressEvent KeyPressEvent() const;
    std::string Identifier() const;
    // Hands bind the control that the value names, after the last one is created.
    void Control(std::function<bool(TControl*)> bind) const;
    // The same for a control that the value names somewhere inside it.
    void Control(const std::string& name, std::function<bool(TControl*)> bind) const;

    [[noreturn]] void Fail(const std::string& why) const;

private:
    [[noreturn]] void FailNoHandler() const;

    std::string where_, name_, value_;
    TForm& form_;
    const TFormClassBase& class_;
    std::vector<Reference>& references_;
};

// Builds form from a description in this format:
//   # comment
//   [Form1: TForm1]        the form itself first, then each control in creation order
//   Caption = "Form1"
//   [Edit1: TEdit]
//   OnKeyPress = Edit1KeyPress
// source names the description in error messages.
void ReadForm(TForm& form, const TFormClassBase& cls, std::string_view text,
              const std::string& source);
