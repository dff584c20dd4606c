// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// Base of every failure the program raises on purpose; the event loop shows its message.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message)
    {}
    // Whole, even where a quoted text holds a NUL that would end what().
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};
