#include "opponents/RandomNumber.h"

#include <chrono>
#include <random>

namespace {

// 0 until seeded; afterwards always within 1 .. kRandomModulus - 1.
std::int32_t gRandomSeed = 0;

// Brings any value into the generator's range 1 .. modulus - 1 by its magnitude. The 64-bit
// magnitude keeps the most negative 32-bit value from overflowing.
std::int32_t NormalizeSeed(std::int64_t value) {
    const std::int64_t reduced = (value < 0 ? -value : value) % opponents::kRandomModulus;
    return reduced == 0 ? 1 : static_cast<std::int32_t>(reduced);
}

} // namespace

namespace opponents {

std::uint32_t timeGetTime() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::uint32_t>(ms);
}

std::int32_t SeedFromTime(std::uint32_t nTime) {
    return NormalizeSeed(static_cast<std::int32_t>(nTime));
}

} // namespace opponents

void SeedRandom() {
    gRandomSeed = opponents::SeedFromTime(opponents::timeGetTime());
}

std::int32_t GetRandomNumber(std::int32_t nLower, std::int32_t nUpper) {
    if (gRandomSeed == 0)
        SeedRandom();

    // std::minstd_rand is exactly this generator (multiplier 48271, modulus 2^31 - 1): seeded
    // with our value, its first output is the next seed.
    std::minstd_rand step(static_cast<std::minstd_rand::result_type>(gRandomSeed));
    gRandomSeed = static_cast<std::int32_t>(step());

    // The width of the range is 1 .. 2^32, so it is taken in 64 bits; the remainder itself is a
    // 32-bit division, which costs far less. The seed is always below 2^31, so a range at least
    // that wide adds the seed itself: the bounds 0 and 2147483647 return the new seed.
    const std::int64_t low = nLower < nUpper ? nLower : nUpper;
    const std::int64_t high = nLower < nUpper ? nUpper : nLower;
    const auto width = static_cast<std::uint64_t>(high - low) + 1;
    const auto seed = static_cast<std::uint32_t>(gRandomSeed);
    const std::uint32_t offset = width > UINT32_MAX ? seed : seed % static_cast<std::uint32_t>(width);
    return static_cast<std::int32_t>(low + offset);
}

std::int32_t GetRandomSeed() {
    return gRandomSeed;
}

void SetRandomSeed(std::int32_t seed) {
    gRandomSeed = seed == 0 ? 0 : NormalizeSeed(seed);
}
