// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Asks every pollMicroseconds until the answer is yes or timeoutMs have passed; whether it came.
// For what only a display server or another process can tell, with no event loop to wait in.
bool Poll(int timeoutMs, const std::function<bool()>& done, int pollMicroseconds = 200);
