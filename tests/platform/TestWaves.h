/*
 * Builds small RIFF PCM wave files in memory for the wave-player tests. MakeWave writes a 44-byte
 * header followed by a quiet sine tone. ToByteArray copies those bytes into a QByteArray for
 * callers that use Qt.
 */
#pragma once
// Small wave files made on the spot, so the wave player is tested without the game's resources.

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// A RIFF wave holding `ms` milliseconds of a quiet 440 Hz tone as PCM.
inline std::vector<std::uint8_t> MakeWave(int ms, int rate = 22050, int bits = 16, int channels = 1)
{
    // Integer division truncates the frame count: 250 ms at 22050 Hz gives 5512 frames.
    const int frames = rate * ms / 1000;
    const int blockAlign = channels * bits / 8;
    // With 16-bit mono, blockAlign is 2, so those 5512 frames take 11024 data bytes.
    const std::size_t dataSize = static_cast<std::size_t>(frames * blockAlign);
    std::vector<std::uint8_t> wave(44 + dataSize);
    std::size_t at = 0;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) {
            wave[at++] = static_cast<std::uint8_t>(s[i]);
        }
    };
    auto number = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wave[at++] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    text("RIFF");
    // The RIFF size counts every byte after this field and the "RIFF" tag: the 36 header bytes
    // plus the data.
    number(static_cast<std::uint32_t>(36 + dataSize), 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2); // PCM
    number(static_cast<std::uint32_t>(channels), 2);
    number(static_cast<std::uint32_t>(rate), 4);
    number(static_cast<std::uint32_t>(rate * blockAlign), 4);
    number(static_cast<std::uint32_t>(blockAlign), 2);
    number(static_cast<std::uint32_t>(bits), 2);
    text("data");
    number(static_cast<std::uint32_t>(dataSize), 4);
    for (int i = 0; i < frames; ++i) {
        // The tone peaks at 0.2 of full scale.
        const double v = 0.2 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                // Eight-bit PCM is unsigned and centred on 128, while the 16-bit branch writes
                // signed little-endian values.
                number(static_cast<std::uint32_t>(128 + std::lround(v * 127)), 1);
            } else {
                number(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
            }
        }
    }
    return wave;
}

inline QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}
