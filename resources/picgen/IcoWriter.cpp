/*
 * Builds 16-colour Windows icon files in memory and writes each in one go. WriteIco16 encodes
 * every image through EncodeImage, which maps opaque pixels to the nearest standard colour and
 * marks the rest in a 1-bit mask. It then puts a directory in front whose offsets follow the
 * images in order. All integers are written little-endian through the PutU helpers.
 */
#include "IcoWriter.h"

#include <QByteArray>
#include <QSaveFile>

#include <limits>

namespace {

// Keeps only the low byte, so callers can pass wider values and shift them down.
void PutU8(QByteArray &out, int v) { out.append(static_cast<char>(v & 0xFF)); }

// Low byte first: 0x1234 is written as 34 12.
void PutU16(QByteArray &out, int v)
{
    PutU8(out, v);
    PutU8(out, v >> 8);
}

// Only the low 32 bits are written: 0x00010203 gives 03 02 01 00.
void PutU32(QByteArray &out, qint64 v)
{
    PutU16(out, static_cast<int>(v & 0xFFFF));
    PutU16(out, static_cast<int>((v >> 16) & 0xFFFF));
}

int NearestColour(QRgb pixel)
{
    const QList<QRgb> &palette = StandardPalette16();
    // Squared RGB distance, with alpha ignored; a tie keeps the lower index, since only a strictly
    // smaller distance replaces the best.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(pixel) - qRed(palette[i]);
        const int dg = qGreen(pixel) - qGreen(palette[i]);
        const int db = qBlue(pixel) - qBlue(palette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Rows of a device-independent bitmap are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// One icon image: the bitmap header (height doubled: colour rows, then mask rows), the palette,
// the colour rows and the mask rows, all bottom-up.
QByteArray EncodeImage(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Two pixels a byte: width 20 needs 10 bytes, padded to 12.
    const int colourRow = RowBytes(w, 4);
    // One bit a pixel: width 16 needs 2 bytes, padded to 4.
    const int maskRow = RowBytes(w, 1);

    QByteArray out;
    PutU32(out, 40);
    PutU32(out, w);
    // The header's height counts the colour rows and the mask rows together, hence twice the
    // image's height.
    PutU32(out, 2 * h);
    PutU16(out, 1);  // planes
    PutU16(out, 4);  // bits per pixel
    PutU32(out, 0);  // no compression
    PutU32(out, (colourRow + maskRow) * h);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 16); // colours used
    PutU32(out, 0);
    for (QRgb c : StandardPalette16()) {
        PutU8(out, qBlue(c));
        PutU8(out, qGreen(c));
        PutU8(out, qRed(c));
        PutU8(out, 0);
    }

    // Both buffers start at zero, so ORing in nibbles and bits is enough, and skipped pixels stay
    // black.
    QByteArray colours(colourRow * h, '\0');
    QByteArray mask(maskRow * h, '\0');
    for (int y = 0; y < h; ++y) {
        // Bitmap rows run bottom-up, so the image's top row is stored last.
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                // Transparent: mask bit set, colour black, so the screen shows through unchanged.
                mask[row * maskRow + x / 8] = static_cast<char>(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            const int index = NearestColour(pixel);
            const int at = row * colourRow + x / 2;
            // An even x takes the high nibble and an odd x the low one.
            colours[at] = static_cast<char>(colours[at] | (x % 2 == 0 ? index << 4 : index));
        }
    }
    out.append(colours);
    out.append(mask);
    return out;
}

} // namespace

const QList<QRgb> &StandardPalette16()
{
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

bool WriteIco16(const QString &path, const QList<QImage> &images)
{
    QList<QByteArray> encoded;
    for (const QImage &image : images)
        encoded.append(EncodeImage(image));

    QByteArray out;
    PutU16(out, 0);
    PutU16(out, 1); // an icon, not a cursor
    PutU16(out, static_cast<int>(images.size()));
    // The first image starts after the 6-byte header and one 16-byte entry per image; two images
    // start at 38.
    qint64 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        // A size byte cannot hold 256, so the format writes 0 for it.
        PutU8(out, images[i].width() == 256 ? 0 : images[i].width());
        PutU8(out, images[i].height() == 256 ? 0 : images[i].height());
        PutU8(out, 16); // colours
        PutU8(out, 0);
        PutU16(out, 1); // planes
        PutU16(out, 4); // bits per pixel
        PutU32(out, encoded[i].size());
        PutU32(out, offset);
        offset += encoded[i].size();
    }
    for (const QByteArray &image : encoded)
        out.append(image);

    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(out);
    return file.commit();
}
