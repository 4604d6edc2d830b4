#pragma once

// Writes classic 16-colour (4 bits a pixel) Windows icon files. Qt's own icon writer only writes
// 32-bit images; the game's icons are 16-colour, with a 1-bit mask for the transparent pixels.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The standard 16 colours of a 4-bit display, which every 16-colour icon is drawn in.
const QList<QRgb> &StandardPalette16();

// Writes `images` (any size up to 256 x 256; pixels with alpha below one half are transparent,
// the rest take the nearest of the 16 standard colours) into one .ico file.
bool WriteIco16(const QString &path, const QList<QImage> &images);
