// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The only code that relies on Qt's inside, where Qt has no public API for what the layer
// needs. Each piece names what it relies on; tst_desktop (noDisplayIsOneLine) fails when Qt
// changes it.

#include <QString>

namespace QtInternals {

// Whether a log message in that category is one of the platform plugin reports that Qt makes
// while it looks for a platform to start on.
bool IsPlatformPluginReport(const char* category);

// The platform that such a report names as failed, such as "xcb" in: Could not load the Qt
// platform plugin "xcb" in "" even though it was found. Empty when it names none.
QString PlatformNamedIn(const QString& report);

} // namespace QtInternals
