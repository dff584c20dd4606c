// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/qtinternals.h"

#include <cstring>

namespace QtInternals {

bool IsPlatformPluginReport(const char* category)
{
    // Relies on: the logging category of qguiapplication.cpp's plugin reports.
    return category && std::strcmp(category, "qt.qpa.plugin") == 0;
}

QString PlatformNamedIn(const QString& report)
{
    // Relies on: the report quotes the plugin's name first.
    if (report.count('"') < 2)
        return {};
    return report.section('"', 1, 1);
}

} // namespace QtInternals
