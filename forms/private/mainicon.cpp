// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/mainicon.h"

#include "forms/private/pngimage.h"

#include <QDirIterator>
#include <QPixmap>
#include <QResource>

// PNGs at the sizes window managers ask for. Neither the icon theme's index nor any image
// plugin is read for it, and every size goes out with the window.
QIcon MainIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons/MAINICON"));
    // Kept as decoded: Qt would premultiply the pictures, and undo that again for each size,
    // on each window it sets the icon on, three times for every message window.
    while (pictures.hasNext())
        icon.addPixmap(QPixmap::fromImage(DecodePng(QResource(pictures.next()).uncompressedData()),
                                          Qt::NoFormatConversion));
    return icon;
}
