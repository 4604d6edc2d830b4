#pragma once
// Who makes the game and how to reach them: the one place for the addresses, names and lines the
// information windows show. Names, addresses and the program's name stay as they are in every
// language; the lines marked for translation are looked up in the scope "MakerInfo" where they
// are shown.

#include <array>

#include <QtGlobal>

namespace maker {

// The program's name, a brand: the same in every language.
inline constexpr char kProgramName[] = "MOX BIL! Sevens";
// The full edition's name, also a brand.
inline constexpr char kFullEditionName[] = "Vantrel";
inline constexpr char kName[] = "Fennick Software";
inline constexpr char kWebPage[] = "https://moxbil.net/sevens/";
inline constexpr char kScoreEmail[] = "scores@moxbil.net";
inline constexpr char kCommentsEmail[] = "comments@moxbil.net";
inline constexpr std::array<const char*, 3> kPostalAddress{"P.O. Box 777", "Sevenoaks, Kent TN13 1AA",
                                                           "United Kingdom"};
inline constexpr char kAuthor[] = "R. J. Fennick";
//: The copyright line of the About window; %1 is the maker's name, Fennick Software.
inline constexpr char kNotice[] = QT_TRANSLATE_NOOP("MakerInfo", "Copyright (c) %1. All rights reserved.");
// The monthly prize, in one line and, for the congratulations, in three.
//: "MOX BIL!" is the maker's brand: keep it as it is.
inline constexpr char kPrizeLine[] = QT_TRANSLATE_NOOP("MakerInfo", "Each month the top score wins a MOX BIL! prize.");
inline constexpr std::array<const char*, 3> kPrizeLines{
    //: The first of three lines: "Each month the top score / wins a MOX BIL! prize. / Good luck!"
    QT_TRANSLATE_NOOP("MakerInfo", "Each month the top score"),
    //: The second of three lines: "Each month the top score / wins a MOX BIL! prize. / Good luck!". "MOX BIL!" is
    //: the maker's brand: keep it as it is.
    QT_TRANSLATE_NOOP("MakerInfo", "wins a MOX BIL! prize."),
    //: The last of three lines: "Each month the top score / wins a MOX BIL! prize. / Good luck!"
    QT_TRANSLATE_NOOP("MakerInfo", "Good luck!"),
};

} // namespace maker
