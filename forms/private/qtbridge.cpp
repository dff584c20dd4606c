// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/qtbridge.h"

#include "forms/private/fonts.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

QColor ToQColor(TColor color)
{
    if (color & clSystemColor) {
        auto palette = QGuiApplication::palette();
        return palette.color(color == clBtnFace ? QPalette::Button : QPalette::WindowText);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const TFont& font)
{
    QFont result;
    result.setFamilies(FacesFor(ToQString(font.Name)));
    // A negative height is the character height, which is what Qt's pixel size means; a
    // positive one includes the internal leading, which Qt has no setting for.
    result.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
    result.setBold(font.Bold);
    NarrowLastFallback(result);
    return result;
}
