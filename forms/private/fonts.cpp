// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QString>
#include <QTextLayout>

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

void SubstituteDesignedFaces()
{
    // The faces that the program carries itself: the browser's build embeds them, cut to the
    // program's characters, as Qt for WebAssembly brings no Chinese face and a page is lent
    // none of the system's. A desktop's build embeds none.
    QDirIterator faces(QStringLiteral(":/faces"));
    if (faces.hasNext()) {
        // Qt's own default face, DejaVu Sans, is left out of that build: message windows and
        // menus, which take the default face, take the window's own.
        QFont::insertSubstitutions(
            QStringLiteral("DejaVu Sans"),
            {QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    }
    while (faces.hasNext())
        QFontDatabase::addApplicationFont(faces.next());
    // The designed face is not on this platform. Liberation Sans has its widths (DejaVu Sans
    // is wide enough that the arrow runs into "c"); Simplified Chinese faces follow, so that
    // captions never take Japanese glyph forms or turn into boxes. Windows' faces come last:
    // Arial has Liberation Sans' widths.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("WenQuanYi Micro Hei"),
                                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Arial"),
                                QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
}

QStringList FacesFor(const QString& family)
{
    // Qt looks a missing family up in fontconfig's whole list of fallbacks, once for each
    // script, before it tries the family's substitutes: named first, they spare that search
    // (at start-up, for Latin and for Chinese: 5.8 M instructions of 107 M).
    static QHash<QString, QStringList> known;
    auto entry = known.find(family);
    if (entry == known.end()) {
        QStringList faces = QFont::substitutes(family);
        if (faces.isEmpty() || QFontDatabase::families().contains(family, Qt::CaseInsensitive))
            faces.prepend(family);
        entry = known.insert(family, faces);
    }
    return *entry;
}

void NarrowLastFallback(QFont& font)
{
    // The last face that stands in for a missing one (fonts-dejavu-core, always there) runs
    // about an eighth wider than the designed widths, and the red arrow would run into "c":
    // narrowed that much, it keeps the layout. Heights stay.
    if (DrawnInDejaVuSans(font))
        font.setStretch(87);
}

QFont CaptionFont()
{
    QFont caption = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    caption.setBold(true);
    return caption;
}

void PrepareMessageFaces()
{
    // A line of Chinese loads the faces for it, with fontconfig's fallback lists; the metrics,
    // those for Latin. A message window is as wide as its caption.
    const QFont text = QGuiApplication::font();
    QTextLayout layout(QStringLiteral("中"), text);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QFont& font : {text, CaptionFont()})
        QFontMetrics(font).height();
}

// QGuiApplication's, not QApplication's: that one would also drop the fonts the desktop's
// theme gives message windows and menus of their own. Qt then counts the application's font
// as the program's, and no longer takes the desktop's anew when its theme changes.
ApplicationFontWhile::ApplicationFontWhile(const QFont& font) : own_(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

ApplicationFontWhile::~ApplicationFontWhile()
{
    QGuiApplication::setFont(own_);
}
