// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/qtbridge.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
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

namespace {

// Whether the toolkit draws the font's family in DejaVu Sans because the faces it stands for
// are missing. Asked once per family: asking for every control made the start-up 2 % dearer.
bool DrawnInDejaVuSans(const QFont& font)
{
    static QHash<QString, bool> known;
    auto entry = known.find(font.family());
    if (entry == known.end()) {
        const QString face = QFontInfo(font).family();
        entry = known.insert(font.family(),
                             face != font.family() && face == QLatin1String("DejaVu Sans"));
    }
    return *entry;
}

} // namespace

QFont ToQFont(const TFont& font)
{
    QFont result(ToQString(font.Name));
    // A negative height is the character height, which is what Qt's pixel size means; a
    // positive one includes the internal leading, which Qt has no setting for.
    result.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
    result.setBold(font.Bold);
    // The last face that stands in for a missing one (fonts-dejavu-core, always there) runs
    // about an eighth wider than the designed widths, and the red arrow would run into "c":
    // narrowed that much, it keeps the layout. Heights stay.
    if (DrawnInDejaVuSans(result))
        result.setStretch(87);
    return result;
}
