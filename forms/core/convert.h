// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decimal form: digits, a leading "-" when negative, nothing else.
std::string IntToStr(std::int32_t value);

// Leading spaces, then an optionally signed decimal number or a hexadecimal one after
// "$", "x", "X", "0x" or "0X" (a 32-bit pattern: "FFFFFFFF" is -1). Nothing may follow.
// Throws EConvertError naming the whole text.
std::int32_t StrToInt(const std::string& text);

// Without the leading and trailing characters of codes 0 to 32.
std::string Trim(std::string_view text);

// Two's-complement sum: wraps instead of overflowing.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b);
