#include "forms/private/pngimage.h"

#include <QByteArray>
#include <png.h>

QImage DecodePng(const QByteArray& data)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // libpng frees what it holds when either call fails, and after a finished read.
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return {};
    png.format = PNG_FORMAT_RGBA;
    QImage image(int(png.width), int(png.height), QImage::Format_RGBA8888);
    if (image.isNull()) {
        png_image_free(&png);
        return {};
    }
    // The stride counts components, which are bytes here.
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()),
                               nullptr))
        return {};
    return image;
}
