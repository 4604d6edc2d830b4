#pragma once
// A whole RIFF wave file held in memory, decoded to plain samples. Decoding needs no sound device,
// so a damaged wave is turned away before any device work.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct DecodedWave {
    std::uint16_t format = 0; // an SDL_AudioFormat
    int channels = 0;
    int rate = 0;
    std::vector<std::uint8_t> bytes;

    // How long the samples play.
    std::chrono::milliseconds Length() const;
};

// The samples of `wave`, or nothing when the `size` bytes are no whole wave file in a format we
// know (PCM 8/16 bit, MS ADPCM) or hold no samples. Only the program's own embedded waves should
// come here: SDL's decoder trusts the sizes it reads.
std::optional<DecodedWave> DecodeWave(const std::uint8_t* wave, std::size_t size);
