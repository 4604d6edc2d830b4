// The resources as the program sees them: read back from the Qt resources linked into this test
// through sevens_resources, never from the source folder.

#include "resources/Resources.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// These are the format tags a WAVE fmt chunk holds: 1 for PCM and 2 for MS ADPCM.
constexpr quint16 kPcm = 1;
constexpr quint16 kMsAdpcm = 2;

// The cue table's formats and lengths.
struct WaveCase {
    int number;
    quint16 tag;
    quint16 channels;
    quint32 rate;
    quint16 bits;
    double seconds;
};

// Tests index this table by position through the "index" column that waveRows fills, and rows are
// named by the cue number.
constexpr WaveCase kWaves[] = {
    {101, kPcm, 1, 22254, 8, 0.22},     {102, kPcm, 1, 11025, 16, 0.27}, {103, kPcm, 1, 11025, 8, 0.68},
    {104, kPcm, 1, 22050, 8, 0.43},     {105, kPcm, 1, 11025, 8, 0.68},  {106, kPcm, 1, 11025, 16, 3.50},
    {107, kPcm, 1, 11025, 8, 1.88},     {108, kPcm, 1, 11025, 8, 0.50},  {109, kMsAdpcm, 1, 22050, 4, 0.38},
    {110, kPcm, 1, 22050, 8, 0.60},     {111, kPcm, 2, 22050, 8, 4.63},  {112, kPcm, 1, 11025, 16, 0.98},
    {113, kPcm, 1, 11127, 8, 0.84},     {114, kPcm, 2, 22050, 16, 1.94},
};

// What the RIFF header of a wave file says about it.
struct WaveHeader {
    // Fields stay zero when the fmt chunk is absent or shorter than 16 bytes. The optionals stay
    // empty when the fact or data chunk is absent.
    quint16 tag = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    quint16 samplesPerBlock = 0; // MS ADPCM only
    std::optional<quint32> factSamples;
    std::optional<quint32> dataBytes;
};

// These read little-endian values at a byte offset without a bounds check, so the caller must keep
// at+2 or at+4 within the array.
quint16 U16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Walks the chunks of a RIFF WAVE file; nullopt when the outer structure is broken.
std::optional<WaveHeader> ParseWave(const QByteArray &file)
{
    // The RIFF size field must equal the file size minus 8, so a 1044-byte file must say 1036.
    // Trailing or missing bytes reject the file.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE" ||
        U32(file, 4) != static_cast<quint32>(file.size() - 8))
        return std::nullopt;
    WaveHeader h;
    qsizetype at = 12;
    // A tail shorter than a chunk header (8 bytes) ends the walk without failing.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = U32(file, at + 4);
        const qsizetype body = at + 8;
        // A chunk whose declared body runs past the end of the file rejects the whole file.
        if (body + size > file.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            h.tag = U16(file, body);
            h.channels = U16(file, body + 2);
            h.rate = U32(file, body + 4);
            h.byteRate = U32(file, body + 8);
            h.blockAlign = U16(file, body + 12);
            h.bits = U16(file, body + 14);
            // In MS ADPCM the samples-per-block value follows the 2-byte extra-size field at
            // offset 16, so it needs a chunk of at least 20 bytes.
            if (h.tag == kMsAdpcm && size >= 20)
                h.samplesPerBlock = U16(file, body + 18);
        } else if (id == "fact" && size >= 4) {
            h.factSamples = U32(file, body);
        } else if (id == "data") {
            // Only the data chunk's declared size is kept. If a chunk repeats, the last one wins.
            h.dataBytes = size;
        }
        // An odd-sized chunk skips one pad byte: a 5-byte chunk advances the walk by 8 + 5 + 1 =
        // 14.
        at = body + size + (size % 2); // chunks are padded to an even length
    }
    // The header is returned even when fmt or data is missing, so callers check the fields
    // themselves.
    return h;
}

// An empty array stands for any open failure, which callers cannot tell apart from an empty
// resource.
QByteArray ReadResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rounds rate times seconds to the nearest frame: 22254 × 0.22 = 4895.88, which gives 4896.
quint32 ExpectedFrames(const WaveCase &w) { return static_cast<quint32>(std::lround(w.rate * w.seconds)); }

// Converts back to whole centiseconds: 4896 × 100 / 22254 = 22.0004, which rounds to 22.
int Centiseconds(double frames, double rate) { return static_cast<int>(std::lround(frames * 100.0 / rate)); }

// An ICO file has a 6-byte header and 16-byte directory entries with the bit count 6 bytes into
// each entry, so entry 1 is read at offset 28.
quint16 IconBitCount(const QByteArray &ico, int entry) { return U16(ico, 6 + 16 * entry + 6); }

} // namespace

// QtTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name.
class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // This runs once before every test function. The hint only affects SDL_LoadWAV_RW in
    // waveDecodesCleanly.
    void initTestCase()
    {
        // The fact chunk, not the padded last block, is the length of an MS ADPCM wave.
        SDL_SetHint("SDL_WAVE_FACT_CHUNK", "truncate");
    }

    void waveHeaderMatchesCueTable_data() { waveRows(); }
    void waveHeaderMatchesCueTable()
    {
        QFETCH(int, index);
        const WaveCase &w = kWaves[index];
        // This reads the file directly through its path, so the header is checked independently of
        // LoadWaveResource.
        const QByteArray file = ReadResource(WaveResourcePath(w.number));
        QVERIFY2(!file.isEmpty(), "wave resource missing: is the resource object linked?");
        const std::optional<WaveHeader> h = ParseWave(file);
        QVERIFY(h.has_value());
        QCOMPARE(h->tag, w.tag);
        QCOMPARE(h->channels, w.channels);
        QCOMPARE(h->rate, w.rate);
        QCOMPARE(h->bits, w.bits);
        // Every cue needs a data chunk, whatever its format.
        QVERIFY(h->dataBytes.has_value());

        quint32 frames = 0;
        if (w.tag == kPcm) {
            // For PCM, blockAlign is bytes per frame: stereo 16-bit gives 4, and byteRate is then
            // 22050 × 4 = 88200.
            QCOMPARE(h->blockAlign, w.channels * w.bits / 8);
            QCOMPARE(h->byteRate, w.rate * h->blockAlign);
            // The data must hold whole frames, so dividing by blockAlign gives the exact frame
            // count.
            QCOMPARE(*h->dataBytes % h->blockAlign, 0u);
            frames = *h->dataBytes / h->blockAlign;
        } else {
            // MS ADPCM: whole blocks of data, the true length in the fact chunk.
            QVERIFY(h->factSamples.has_value());
            // Each ADPCM block has a 7-byte-per-channel preamble carrying two samples, plus packed
            // nibbles. For a mono 4-bit block of 512 bytes this gives (512 − 7) × 8 / 4 + 2 =
            // 1012.
            QCOMPARE(h->samplesPerBlock, (h->blockAlign - 7 * w.channels) * 8 / (w.bits * w.channels) + 2);
            // This is a ceiling division, because the last block is padded out to a full block.
            const quint32 blocks = (*h->factSamples + h->samplesPerBlock - 1) / h->samplesPerBlock;
            QCOMPARE(*h->dataBytes, blocks * h->blockAlign);
            frames = *h->factSamples;
        }
        // Both checks must hold: the length matches the table's seconds to the centisecond, and
        // the frame count matches lround(rate × seconds) exactly.
        QCOMPARE(Centiseconds(frames, w.rate), static_cast<int>(std::lround(w.seconds * 100)));
        QCOMPARE(frames, ExpectedFrames(w));
    }

    // The player decodes every wave from memory to its full length, and what it hears is
    // neither clipped nor silent and starts and ends without a click.
    void waveDecodesCleanly_data() { waveRows(); }
    void waveDecodesCleanly()
    {
        QFETCH(int, index);
        const WaveCase &w = kWaves[index];
        // This goes through the same loader the player uses, not the resource path.
        const QByteArray file = LoadWaveResource(w.number);
        QVERIFY(!file.isEmpty());

        SDL_AudioSpec spec;
        Uint8 *buffer = nullptr;
        Uint32 length = 0;
        // Passing 1 lets SDL free the memory stream. MS ADPCM comes back decoded to 16-bit
        // samples, trimmed to the fact length because of the hint.
        QVERIFY2(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.constData(), static_cast<int>(file.size())), 1, &spec,
                                &buffer, &length) != nullptr,
                 SDL_GetError());
        // The guard frees the decoded buffer on every way out, including an early return from a
        // failed QCOMPARE.
        const auto release = qScopeGuard([buffer] { SDL_FreeWAV(buffer); });
        QCOMPARE(spec.freq, static_cast<int>(w.rate));
        QCOMPARE(spec.channels, w.channels);

        const bool eightBit = spec.format == AUDIO_U8;
        QVERIFY(eightBit || spec.format == AUDIO_S16LSB);
        // sampleCount counts the samples of all channels, so dividing by the channel count gives
        // frames.
        const Uint32 sampleCount = length / (eightBit ? 1 : 2);
        QCOMPARE(sampleCount / w.channels, ExpectedFrames(w));
        auto sample = [&](Uint32 i) {
            if (eightBit)
                return (buffer[i] - 128) / 128.0;
            return qFromLittleEndian<qint16>(buffer + 2 * i) / 32768.0;
        };
        double peak = 0;
        for (Uint32 i = 0; i < sampleCount; ++i)
            peak = std::max(peak, std::abs(sample(i)));
        // A peak of 0.708 prints as about −3.0 dBFS. The message converts whatever peak was found.
        QVERIFY2(peak <= 0.708, qPrintable(QStringLiteral("peak %1 dBFS").arg(20 * std::log10(peak))));
        QVERIFY2(peak >= 0.25, "the wave is all but silent");
        for (Uint32 c = 0; c < w.channels; ++c) {
            // The first and last frame of each channel must sit near zero, so playback neither
            // starts nor stops on a jump.
            QVERIFY(std::abs(sample(c)) <= 0.01);
            // The last frame starts at sampleCount − channels, and c picks its channel.
            QVERIFY(std::abs(sample(sampleCount - w.channels + c)) <= 0.01);
        }
    }

    // Numbers outside the known ranges map to an empty path. A four-colour request for a suit
    // without its own icon returns the plain icon's path.
    void waveLookupByNumber()
    {
        QCOMPARE(WaveResourcePath(101), QStringLiteral(":/waves/101.wav"));
        QCOMPARE(WaveResourcePath(114), QStringLiteral(":/waves/114.wav"));
        QVERIFY(WaveResourcePath(100).isEmpty());
        QVERIFY(WaveResourcePath(115).isEmpty());
        QVERIFY(LoadWaveResource(115).isEmpty());
        QCOMPARE(LoadWaveResource(111), ReadResource(QStringLiteral(":/waves/111.wav")));
        QCOMPARE(SuitIconResourcePath(100), QStringLiteral(":/icons/suit100.ico"));
        QCOMPARE(SuitIconResourcePath(103), QStringLiteral(":/icons/suit103.ico"));
        QVERIFY(SuitIconResourcePath(99).isEmpty());
        QVERIFY(SuitIconResourcePath(104).isEmpty());
        QCOMPARE(SuitIconResourcePath(101, true), QStringLiteral(":/icons/suit101-four.ico"));
        QCOMPARE(SuitIconResourcePath(102, true), SuitIconResourcePath(102));
        QVERIFY(SuitIconResourcePath(104, true).isEmpty());
    }

    void tableBitmap()
    {
        const QByteArray file = ReadResource(QString::fromLatin1(kTableBitmapPath));
        QVERIFY(file.startsWith("BM"));
        // Offset 28 is the bit count in the info header that follows the 14-byte BMP file header.
        QCOMPARE(U16(file, 28), 24); // bits per pixel
        QImageReader reader(QString::fromLatin1(kTableBitmapPath));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(641, 446));
        QVERIFY(!image.hasAlphaChannel());
    }

    // Each icon holds a 32 x 32 and a 16 x 16 image in 16 colours, which Qt's icon reader reads
    // with the transparent corners and the colour the game expects in the middle.
    void icons_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0), red(255, 0, 0), yellow(255, 255, 0);
        QTest::newRow("Clubs") << SuitIconResourcePath(100) << QPoint(16, 16) << black;
        QTest::newRow("Diamonds") << SuitIconResourcePath(101) << QPoint(16, 16) << red;
        QTest::newRow("Hearts") << SuitIconResourcePath(102) << QPoint(16, 16) << red;
        QTest::newRow("Spades") << SuitIconResourcePath(103) << QPoint(16, 16) << black;
        // The four-colour deck's: only Clubs and Diamonds have icons of their own.
        const QColor green(0, 128, 0), blue(0, 0, 255);
        QTest::newRow("four-colour Clubs") << SuitIconResourcePath(100, true) << QPoint(16, 16) << green;
        QTest::newRow("four-colour Diamonds") << SuitIconResourcePath(101, true) << QPoint(16, 16) << blue;
        QTest::newRow("four-colour Hearts") << SuitIconResourcePath(102, true) << QPoint(16, 16) << red;
        QTest::newRow("four-colour Spades") << SuitIconResourcePath(103, true) << QPoint(16, 16) << black;
        QTest::newRow("sad face") << QString::fromLatin1(kSadIconPath) << QPoint(16, 17) << yellow;
        QTest::newRow("hint sign") << QString::fromLatin1(kMessageIconPath) << QPoint(8, 16) << yellow;
    }
    void icons()
    {
        QFETCH(QString, path);
        QFETCH(QPoint, probe);
        QFETCH(QColor, colour);
        const QByteArray file = ReadResource(path);
        // For a missing or tiny file the guard yields 0, so the comparison fails instead of
        // reading out of range. Offset 4 holds the image count.
        QCOMPARE(file.size() > 6 ? U16(file, 4) : 0, 2); // two images
        // A bit count of 4 means 16 colours.
        QCOMPARE(IconBitCount(file, 0), 4);
        QCOMPARE(IconBitCount(file, 1), 4);

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), 2);
        QList<QSize> sizes;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            sizes.append(image.size());
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            // The probe uses 32-pixel coordinates, so the colour is only checked on the large
            // image.
            if (image.width() == 32)
                QCOMPARE(QColor::fromRgba(image.pixel(probe)), colour);
        }
        // The order matters: the 32 × 32 image must come before the 16 × 16 one.
        QCOMPARE(sizes, (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Pay Pot") << QString::fromLatin1(kPayPotPicturePath) << QSize(97, 48);
        QTest::newRow("More Games") << QString::fromLatin1(kWantMorePicturePath) << QSize(97, 33);
        QTest::newRow("The Pot") << QString::fromLatin1(kHelpPotPicturePath) << QSize(107, 91);
        QTest::newRow("program icon") << QString::fromLatin1(kAppIconPath) << QSize(64, 64);
        QTest::newRow("thinker") << QString::fromLatin1(kThinkerPicturePath) << QSize(72, 96);
        QTest::newRow("copy scores") << QString::fromLatin1(kCopyScorePicturePath) << QSize(24, 24);
        QTest::newRow("levels") << QString::fromLatin1(kWantMorePicture1Path) << QSize(96, 96);
        QTest::newRow("network") << QString::fromLatin1(kWantMorePicture2Path) << QSize(96, 96);
        QTest::newRow("web page") << QString::fromLatin1(kVisitWebPicturePath) << QSize(48, 48);
    }
    void pictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // The picture must carry an alpha channel for the transparent corner checked next to be
        // possible.
        QVERIFY(image.hasAlphaChannel());
        // The corners stay clear, so the picture sits on any dialog or button face.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    // The dialogs' background is a solid tile whose opposite edges meet without a seam, pale
    // enough under every pixel for dark text.
    void dialogBackground()
    {
        const QImage image(QString::fromLatin1(kDialogBackgroundPath));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(128, 128));
        QVERIFY(!image.hasAlphaChannel());
        // This measures a step between two pixels as the largest difference over red, green and
        // blue.
        auto step = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))});
        };
        // No step across the wrap may be sharper than the sharpest step inside the tile.
        int darkest = 255, widestSeam = 0, widestInside = 0;
        for (int i = 0; i < 128; ++i) {
            // The seam pairs column 127 with column 0 in row i, and row 127 with row 0 in column
            // i.
            widestSeam = std::max({widestSeam, step(image.pixel(127, i), image.pixel(0, i)),
                                   step(image.pixel(i, 127), image.pixel(i, 0))});
            for (int j = 0; j < 128; ++j) {
                darkest = std::min(darkest, qGray(image.pixel(i, j)));
                // With i and j both spanning 0 to 127, this covers every horizontally and
                // vertically adjacent pair inside the tile.
                if (j < 127)
                    widestInside = std::max({widestInside, step(image.pixel(j, i), image.pixel(j + 1, i)),
                                             step(image.pixel(i, j), image.pixel(i, j + 1))});
            }
        }
        // qGray is a weighted grey, so every pixel must be at least 200 of 255 by that measure.
        QVERIFY2(darkest >= 200, qPrintable(QStringLiteral("darkest grey %1").arg(darkest)));
        QVERIFY2(widestSeam <= widestInside,
                 qPrintable(QStringLiteral("seam %1, inside %2").arg(widestSeam).arg(widestInside)));
    }

private:
    // Both wave tests share these rows, one per table entry, so adding a cue only needs a row in
    // kWaves.
    void waveRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kWaves)); ++i)
            QTest::newRow(qPrintable(QString::number(kWaves[i].number))) << i;
    }
};

// This generates main with a core application, with no GUI application, and runs every private
// slot in order.
QTEST_GUILESS_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
