#pragma once
// The table code a host gives its guests: six random digits.

#include <string>
#include <string_view>

namespace net {

// Drawn from the system's random source, not from the game's generator, whose sequence a guest
// could work out from the deals.
std::string NewTableCode();

// Whether the offered code is the table's. Takes the same time whichever digit differs, so that
// the time of a refusal tells nothing about the code.
bool SameTableCode(std::string_view offered, std::string_view tableCode);

} // namespace net
