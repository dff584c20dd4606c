// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// State of the program's one pseudo-random generator. Seeded from the system at start-up;
// assign it to replay a sequence.
extern std::uint32_t RandSeed;

// The next value from 0 to range - 1.
std::int32_t Random(std::int32_t range);
