// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/convert.h"

#include "forms/core/exceptions.h"

#include <charconv>
#include <optional>

namespace {

// Converts between 32-bit integers and text, trims blanks and adds with wrap-around. StrToInt
// hands its text to Parse, which settles sign and base and leaves the digits to ParseDigits, which
// asks DigitValue about each character. A nullopt from any of them travels up to StrToInt, which
// turns it into an EConvertError.
std::optional<int> DigitValue(char c, int base)
{
    // Starting at base makes a character outside the three ranges fail the test below, just as a
    // digit too large does: 'a' gives 10, refused in base 10 but taken in base 16.
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    if (value >= base)
        return std::nullopt;
    return value;
}

// The magnitude of a run of digits that must fill the rest of the text, or nothing when a
// character is not a digit, there is none, or the value passes `limit`.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        auto digit = DigitValue(c, base);
        if (!digit)
            return std::nullopt;
        value = value * base + *digit;
        // Tested after each digit, so value never exceeds limit before the next multiplication and
        // 64 bits hold the result however long the text is.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> Parse(std::string_view text)
{
    // For a text of spaces alone the search gives npos; min turns that into the full length, and
    // the empty rest is refused by ParseDigits.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    // Prefixes are tried before the sign, so "-$10" goes on as decimal and fails at the "$".
    for (std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
        if (text.starts_with(prefix)) {
            auto value = ParseDigits(text.substr(prefix.size()), 16, 0xFFFFFFFFu);
            if (!value)
                return std::nullopt;
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
        }
    }

    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    auto magnitude = ParseDigits(text, 10, negative ? 2147483648u : 2147483647u);
    if (!magnitude)
        return std::nullopt;
    // Negated as unsigned because 2147483648 has no positive int32_t: 0u - 2147483648u keeps the
    // bit pattern, which converts to -2147483648.
    return static_cast<std::int32_t>(negative ? 0u - static_cast<std::uint32_t>(*magnitude)
                                              : static_cast<std::uint32_t>(*magnitude));
}

} // namespace

std::string IntToStr(std::int32_t value)
{
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::int32_t StrToInt(const std::string& text)
{
    if (auto value = Parse(text))
        return *value;
    throw EConvertError("'" + text + "' is not a valid integer value");
}

std::string Trim(std::string_view text)
{
    // Without the cast, bytes above 127 would be negative where char is signed and count as
    // blanks, cutting into UTF-8 text.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
