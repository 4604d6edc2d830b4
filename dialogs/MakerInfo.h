#pragma once
// Who makes the game and how to reach them: the one place for the addresses, names and lines the
// information windows show.

#include <array>

namespace maker {

inline constexpr char kName[] = "Fennick Software";
inline constexpr char kWebPage[] = "https://moxbil.net/sevens/";
inline constexpr char kScoreEmail[] = "scores@moxbil.net";
inline constexpr char kCommentsEmail[] = "comments@moxbil.net";
inline constexpr std::array<const char*, 3> kPostalAddress{"P.O. Box 777", "Sevenoaks, Kent TN13 1AA",
                                                           "United Kingdom"};
inline constexpr char kAuthor[] = "R. J. Fennick";
inline constexpr char kNotice[] = "Copyright (c) Fennick Software. All rights reserved.";
// The monthly prize, in one line and, for the congratulations, in three.
inline constexpr char kPrizeLine[] = "Each month the top score wins a MOX BIL! prize.";
inline constexpr std::array<const char*, 3> kPrizeLines{"Each month the top score", "wins a MOX BIL! prize.",
                                                        "Good luck!"};

} // namespace maker
