// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPair>

// The problems a + b that draws from the generator state 0 pose, in order. The first three are
// the ones the quiz is known by; the rest are long enough that drawing either operand from a
// range other than 0 to 100 changes the sequence (b from 0 to 99 first shows in the ninth).
inline const QList<QPair<int, int>> problemsFromZero{
    {0, 3}, {86, 20}, {27, 67}, {32, 16}, {37, 42}, {8, 47}, {7, 84}, {6, 29}, {92, 37}, {78, 33}};
