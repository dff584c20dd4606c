// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A second reading of the text-to-number rules, written apart from the program's and kept
// plain: walk the text step by step and add up in 64 bits. Nothing in the program uses it.
inline std::optional<std::int32_t> ReferenceStrToInt(const std::string& text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    int base = 10;
    bool negative = false;
    if (i < n && text[i] == '$') {
        base = 16;
        i += 1;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    } else if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i += 1;
    }
    if (i == n)
        return std::nullopt; // no digits

    std::int64_t value = 0;
    bool tooBig = false;
    for (; i < n; ++i) {
        const char c = text[i];
        int digit;
        if ('0' <= c && c <= '9')
            digit = c - '0';
        else if (base == 16 && 'a' <= c && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && 'A' <= c && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt; // anything else, a trailing space included
        if (!tooBig)
            value = value * base + digit;
        if (value > 0x1FFFFFFFFLL)
            tooBig = true;
    }
    if (tooBig)
        return std::nullopt;
    if (base == 16) {
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    if (negative)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
