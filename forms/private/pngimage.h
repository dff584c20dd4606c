#pragma once

#include <QImage>

class QByteArray;

// A PNG decoded with libpng itself. Qt's own image reader would first look through every
// image format plugin and load them all, the SVG one among them, for a few small icons.
// A null image when the data is not a PNG.
QImage DecodePng(const QByteArray& data);
