// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/core/random.h"

#include <random>

// Steps a 32-bit linear congruential state, then scales it: a new state of 2147483648 with range
// 10 returns 5.
std::uint32_t RandSeed = std::random_device{}();

std::int32_t Random(std::int32_t range)
{
    RandSeed = RandSeed * 134775813u + 1u;
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(range)) >> 32);
}
