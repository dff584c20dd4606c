// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/executablepath.h"
#include "forms/private/qtbridge.h"

#include <QString>
#include <windows.h>

const char pathSeparator = '\\';

std::string ExecutablePath()
{
    // A path can be longer than MAX_PATH; the call says so by filling the whole buffer.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return FromQString(QString::fromStdWString(path));
        }
        path.resize(path.size() * 2);
    }
}
