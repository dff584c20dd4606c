// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "idledetector.h"

void IdleDetector::add(double ms, double cpuMs)
{
    if (found_)
        return;
    candidates_.push_back({ms, cpuMs});
    // CPU time only grows: a start that is already too busy stays so.
    while (cpuMs - candidates_.front().cpuMs >= cpuMs_)
        candidates_.pop_front();
    found_ = ms - candidates_.front().ms >= windowMs_;
}
