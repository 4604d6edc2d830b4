#pragma once
// The cards a seat may lay at its turn, as the rule builds them: the cards one rank below a run
// of its suit (then the seat's Sevens) in `low`, those one rank above a run (then the same
// Sevens) in `high`. Both on the stack: the turn builds them for every seat that chooses.

#include "engine/CardTypes.h"

#include <array>
#include <cstddef>

// The cards of each list in order from the front. The builder may write past the counts, so each
// has room to spare.
struct PlayCandidates {
    static constexpr std::size_t kRoom = 12;
    std::array<CardIndex, kRoom> low;
    std::array<CardIndex, kRoom> high;
    std::size_t nLowCount = 0;
    std::size_t nHighCount = 0;
};
