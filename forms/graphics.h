// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour: 0x00BBGGRR, or a system colour (the flag bit set) that follows the desktop's palette.
using TColor = std::uint32_t;

constexpr TColor clSystemColor = 0x80000000u;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clRed = 0x000000FFu;

// The colour named in a window description, if it has that name.
std::optional<TColor> ColorFromName(std::string_view name);

struct TFont
{
    std::string Name;
    int Height = -11; // negative: the character height in pixels at 96 dpi
    TColor Color = clWindowText;
    bool Bold = false;

    bool operator==(const TFont&) const = default;
};
