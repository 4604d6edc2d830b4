#pragma once
// The opponents' own random-number generator: the Lehmer minimal standard generator with
// multiplier 48271 and modulus 2^31 - 1, seeded from the millisecond counter. Nothing but the
// opponents' card choice draws from it; the shuffle of the deal has its own source of chance.
//
// The seed is one global value for the whole run, 0 until it has been seeded. Like the rest
// of the game it is meant for the one thread that runs the table.

#include <cstdint>

// Sets the seed from the millisecond counter. Called once while the main window loads, and by
// GetRandomNumber whenever it finds the seed at 0.
void SeedRandom();

// Advances the seed by exactly one step and returns a number from the smaller to the larger
// bound, both included; the bounds may come in either order. For the bounds 0 and 2147483647
// the new seed itself is returned.
std::int32_t GetRandomNumber(std::int32_t nLower, std::int32_t nUpper);

// The current seed, so a test or a simulation can note it and replay the same choices.
std::int32_t GetRandomSeed();

// Puts the generator at a known seed; 0 leaves it unseeded, so that the next draw seeds it
// from the counter.
void SetRandomSeed(std::int32_t seed);

namespace opponents {

constexpr std::int32_t kRandomModulus = 2147483647;

// Milliseconds since the machine started, wrapping at 2^32 like the Windows counter of the same
// name. Only the generator reads it.
std::uint32_t timeGetTime();

// The seed that a reading of the counter gives: its magnitude taken as a signed 32-bit number.
// A reading that the generator could not leave (0 or a multiple of the modulus, which the
// Lehmer step maps onto itself) becomes 1.
std::int32_t SeedFromTime(std::uint32_t nTime);

} // namespace opponents
