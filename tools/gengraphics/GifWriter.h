#pragma once
// A small GIF89a encoder: Qt reads GIF but has no writer for it. One frame, one
// global colour table of up to 256 entries, LZW-compressed. Pixels whose alpha is
// below half become the transparent entry; the others are blended over the matte
// colour first, so soft edges keep the colour of the background they were drawn for.
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace gengraphics {

// The whole GIF file of the picture.
QByteArray EncodeGif(const QImage& image, QColor matte);

} // namespace gengraphics
