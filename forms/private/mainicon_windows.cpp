// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/mainicon.h"

#include <QImage>
#include <QPixmap>
#include <windows.h>

// The icon resource that Explorer and the task bar show, so that the window shows the same
// pictures. The sizes are those windows/CMakeLists.txt puts into it; a program without the
// resource (a test) gets an empty icon.
QIcon MainIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        auto* handle = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON",
                                                     IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        if (!handle)
            continue;
        icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
        DestroyIcon(handle);
    }
    return icon;
}
