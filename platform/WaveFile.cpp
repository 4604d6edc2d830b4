#include "platform/WaveFile.h"

#include <SDL.h>

#include <climits>
#include <cstring>

namespace {

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A RIFF WAVE file whose chunks all lie inside the buffer, with a format and a data chunk. SDL
// trusts the chunk sizes it reads and would try to allocate whatever a damaged header claims.
bool IsWholeWave(const std::uint8_t* wave, std::size_t size)
{
    if (wave == nullptr || size < 12 || size > static_cast<std::size_t>(INT_MAX) ||
        std::memcmp(wave, "RIFF", 4) != 0 || std::memcmp(wave + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool format = false;
    bool data = false;
    std::size_t offset = 12;
    while (size - offset >= 8) {
        const std::uint8_t* chunk = wave + offset;
        const std::size_t length = ReadU32(chunk + 4);
        if (length > size - offset - 8) {
            return false;
        }
        format = format || std::memcmp(chunk, "fmt ", 4) == 0;
        data = data || std::memcmp(chunk, "data", 4) == 0;
        // Chunks start on even offsets; the last one's pad byte may be missing.
        offset += 8 + length + (length & 1);
        if (offset >= size) {
            break;
        }
    }
    return format && data;
}

} // namespace

std::chrono::milliseconds DecodedWave::Length() const
{
    const long long frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frameBytes <= 0 || rate <= 0) {
        return std::chrono::milliseconds{0};
    }
    return std::chrono::milliseconds(static_cast<long long>(bytes.size()) / frameBytes * 1000 / rate);
}

std::optional<DecodedWave> DecodeWave(const std::uint8_t* wave, std::size_t size)
{
    if (!IsWholeWave(wave, size)) {
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(wave, static_cast<int>(size));
    if (source == nullptr) {
        return std::nullopt;
    }
    SDL_AudioSpec waveFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &waveFormat, &buffer, &length) == nullptr) {
        return std::nullopt;
    }
    DecodedWave decoded;
    decoded.format = waveFormat.format;
    decoded.channels = waveFormat.channels;
    decoded.rate = waveFormat.freq;
    decoded.bytes.resize(length);
    std::memcpy(decoded.bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    if (decoded.bytes.empty()) {
        return std::nullopt;
    }
    return decoded;
}
