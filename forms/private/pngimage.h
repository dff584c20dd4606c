// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

class QByteArray;

// A PNG decoded with libpng itself. Qt's own image reader would first look through every
// image format plugin and load them all, the SVG one among them, for a few small icons.
// In ARGB32, the format in which X11 takes a window icon; a null image when the data is not
// a PNG.
QImage DecodePng(const QByteArray& data);
