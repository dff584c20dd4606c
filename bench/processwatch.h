// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <map>

// What a running process costs, read from /proc while it runs.
class ProcessWatch
{
public:
    explicit ProcessWatch(qint64 pid);

    // CPU time that every thread of the process has run so far, from each thread's
    // schedstat: nanoseconds, where /proc/PID/stat counts in ticks of 10 ms.
    double cpuMilliseconds() const;
    // A "Field:  N kB" line of a file under /proc/PID, such as status's VmRSS or
    // smaps_rollup's Pss; 0 when it is not there.
    double kib(const char* file, const char* field) const;
    // Resident KiB per mapped file, and per kind of anonymous memory ([heap], [stack],
    // "anonymous"), from /proc/PID/smaps.
    std::map<QString, double> residentByMapping() const;

private:
    QString proc_;
};
