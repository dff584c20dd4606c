// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/private/mainicon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>

// Pictures at the sizes window managers ask for, as their pixels: 8-bit RGBA in byte order,
// not premultiplied, each named by its side, stored uncompressed. Neither the icon theme's
// index nor any image plugin is read for it, nothing is decoded (decoding PNGs took 1.2 M
// instructions of the start), and every size goes out with the window.
QIcon MainIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons/MAINICON"));
    while (pictures.hasNext()) {
        const QString name = pictures.next();
        const int side = QFileInfo(name).baseName().toInt();
        const QByteArray pixels = QResource(name).uncompressedData();
        if (side <= 0 || pixels.size() != qsizetype(side) * side * 4)
            continue;
        const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                             QImage::Format_RGBA8888);
        // In ARGB32, as X11 takes a window icon, and kept so: Qt would premultiply the
        // pictures, and undo that again for each size, on each window it sets the icon on,
        // three times for every message window.
        icon.addPixmap(QPixmap::fromImage(picture.convertToFormat(QImage::Format_ARGB32),
                                          Qt::NoFormatConversion));
    }
    return icon;
}
