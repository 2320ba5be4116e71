#ifndef ICONTESTDATA_H
#define ICONTESTDATA_H

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

// Icon data made by the tests themselves, in the formats the cache accepts.
namespace IconTest
{
inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return data;
}

/// A square of one colour; different colours give different data.
inline QByteArray png(QRgb colour = qRgb(200, 30, 30), int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return encoded(image, "png");
}

inline QByteArray ico(QRgb colour = qRgb(30, 200, 30), int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return encoded(image, "ico");
}

inline QByteArray svg(const QByteArray &inner = QByteArrayLiteral("<rect width='16' height='16' fill='blue'/>"))
{
    return QByteArrayLiteral("<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' "
                             "xmlns:xlink='http://www.w3.org/1999/xlink' width='16' height='16'>")
        + inner + QByteArrayLiteral("</svg>");
}

/// A PNG of @p side pixels of noise: about four bytes a pixel, whatever the compression.
inline QByteArray noisePng(int side, quint32 seed)
{
    QImage image(side, side, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate());
    }
    return encoded(image, "png");
}
}

#endif
