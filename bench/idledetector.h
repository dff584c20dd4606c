// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>

// Finds where a process falls idle, from samples of its CPU time taken as it runs: the
// start of the first window of windowMs in which it runs less than cpuMs.
class IdleDetector
{
public:
    IdleDetector(double windowMs, double cpuMs) : windowMs_(windowMs), cpuMs_(cpuMs) {}

    // Samples in the order taken: the time since exec and the CPU time so far.
    void add(double ms, double cpuMs);
    bool found() const { return found_; }
    // The start of that window, once found.
    double idleMs() const { return found_ ? candidates_.front().ms : -1; }

private:
    struct Sample
    {
        double ms, cpuMs;
    };
    double windowMs_, cpuMs_;
    // The samples that may still start a quiet window; each one before the first was
    // followed, within the window, by more CPU time than allowed.
    std::deque<Sample> candidates_;
    bool found_ = false;
};
