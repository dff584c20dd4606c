// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/messagepanels.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QWidget>
// uxtheme.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <uxtheme.h>
#include <vsstyle.h>
// clang-format on

bool HasMessagePanels(const QWidget& box)
{
    // Another style, such as -style fusion, draws a plain window.
    return box.style()->name() == QLatin1String("windowsvista");
}

void PaintMessagePanels(QWidget& box, int split)
{
    // No theme where the classic look is on: then the window's own background stands.
    HTHEME theme = OpenThemeData(reinterpret_cast<HWND>(box.winId()), L"TASKDIALOG");
    if (!theme)
        return;
    const qreal ratio = box.devicePixelRatioF();
    const int width = qRound(box.width() * ratio);
    const int height = qRound(box.height() * ratio);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT top{0, 0, width, qRound(split * ratio)};
    const RECT bottom{0, top.bottom, width, height};
    DrawThemeBackground(theme, dc, TDLG_PRIMARYPANEL, 0, &top, nullptr);
    DrawThemeBackground(theme, dc, TDLG_SECONDARYPANEL, 0, &bottom, nullptr);
    GdiFlush();
    SelectObject(dc, previous);
    DeleteDC(dc);
    CloseThemeData(theme);
    QImage panels = QImage::fromHBITMAP(bitmap);
    DeleteObject(bitmap);
    panels.setDevicePixelRatio(ratio);
    QPainter(&box).drawImage(0, 0, panels);
}
