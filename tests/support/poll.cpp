// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poll.h"

#include <QElapsedTimer>
#include <QThread>

bool Poll(int timeoutMs, const std::function<bool()>& done, int pollMicroseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The clock is read only after a failed answer, so done is asked at least once, even with
        // timeoutMs 0.
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::usleep(pollMicroseconds);
    }
    return true;
}
