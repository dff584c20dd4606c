#include "forms/private/qtbridge.h"

#include <QFontInfo>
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
    QFont result(ToQString(font.Name));
    // A negative height is the character height, which is what Qt's pixel size means; a
    // positive one includes the internal leading, which Qt has no setting for.
    result.setPixelSize(std::max(1, font.Height < 0 ? -font.Height : font.Height));
    result.setBold(font.Bold);
    // The last face that stands in for a missing one (fonts-dejavu-core, always there) runs
    // about an eighth wider than the designed widths, and the red arrow would run into "c":
    // narrowed that much, it keeps the layout. Heights stay.
    const QString face = QFontInfo(result).family();
    if (face != result.family() && face == QLatin1String("DejaVu Sans"))
        result.setStretch(87);
    return result;
}
