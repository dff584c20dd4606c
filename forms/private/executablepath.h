// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The full path of the running executable, in UTF-8, as the operating system gives it; empty
// when it cannot tell. One implementation per platform.
std::string ExecutablePath();

// What ends the folders in such a path: '/', and on Windows '\'.
extern const char pathSeparator;
