// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/core/exceptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A window description that does not resolve: an unknown class, property, field or handler,
// or a value of the wrong kind. The message names the place and the name.
class EReadError : public Exception
{
public:
    using Exception::Exception;
};

// One "Name = value" line of a window description, and the kinds its value can be read as.
class TPropertyLine
{
public:
    TPropertyLine(std::string where, std::string name, std::string value);

    const std::string& Where() const { return where_; }
    const std::string& Name() const { return name_; }
    const std::string& Value() const { return value_; } // as written
    int Integer() const;
    std::optional<int> WholeNumber() const; // Integer() without the failure
    bool Boolean() const;
    std::string String() const; // "double-quoted", with \" and \\ inside
    std::string Identifier() const;

    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::string where_, name_, value_;
};

// One "[Name: Class]" and the lines under it; comment holds the comment lines right above it,
// without their "#".
struct TDescriptionSection
{
    std::string where, name, className;
    std::vector<std::string> comment;
    std::vector<TPropertyLine> properties;
};

// The sections of a description in this format, in order:
//   # comment
//   [Form1: TForm1]        the form itself first, then each control in creation order
//   Caption = "Form1"
//   [Edit1: TEdit]
//   OnKeyPress = Edit1KeyPress
// Names and classes are C++ identifiers, no two sections of one name. source names the
// description in error messages.
std::vector<TDescriptionSection> ParseDescription(std::string_view text, const std::string& source);
