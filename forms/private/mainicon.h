// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The application icon from the program's icon resource MAINICON, at each size it holds.
// One implementation per platform: embedded pixels on Linux and in a browser, the icon
// resource on Windows.
QIcon MainIcon();
