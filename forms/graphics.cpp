// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/graphics.h"

#include <array>
#include <utility>

// Translates a colour name from a window description by a case-sensitive search of a small fixed
// table, giving nothing for a name outside it.
std::optional<TColor> ColorFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, TColor>, 3> names{{
        {"clBtnFace", clBtnFace},
        {"clWindowText", clWindowText},
        {"clRed", clRed},
    }};
    for (auto [known, color] : names)
        if (known == name)
            return color;
    return std::nullopt;
}
