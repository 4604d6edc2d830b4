/*
 * Fixed boxes for each part of the card table, in twips from the table's top-left corner, plus
 * border widths and colours. Each four-entry array is indexed by seat, so kFrame[s],
 * kPlayerName[s] and the rest all belong to one seat's panel.
 */
#pragma once
// Where everything lies on the card table, in twips. Seats: 0 bottom left, 1 top left,
// 2 top right, 3 (the user) bottom right.

#include <array>
#include <cstdint>

namespace layout {

// Left and top give the corner; width and height run right and down, all in twips.
struct Box {
    int left, top, width, height;
};

// The table is the main window's client area.
constexpr int kTableWidth = 9630;
constexpr int kTableHeight = 6690;

// The right seats' boxes are the left seats' moved 7800 twips right, and the upper seats' boxes
// are the lower seats' moved 4200 twips up. For example, seat 2's frame starts at 7800 and ends at
// 9615, inside the 9630-wide table.
constexpr std::array<Box, 4> kFrame{{{0, 4200, 1815, 2415}, {0, 0, 1815, 2415}, {7800, 0, 1815, 2415},
                                     {7800, 4200, 1815, 2415}}};
constexpr std::array<Box, 4> kTurnMarker{{{120, 4320, 1575, 375}, {120, 120, 1575, 375},
                                          {7920, 120, 1575, 375}, {7920, 4320, 1575, 375}}};
constexpr std::array<Box, 4> kPlayerName{{{120, 4350, 1575, 375}, {120, 150, 1575, 375},
                                          {7920, 150, 1575, 375}, {7920, 4350, 1575, 375}}};
constexpr std::array<Box, 4> kCardNo{{{680, 4800, 495, 450}, {680, 600, 495, 450}, {8480, 600, 495, 450},
                                      {8480, 4800, 495, 450}}};
constexpr std::array<Box, 4> kSuit{{{1200, 4800, 480, 450}, {1200, 600, 480, 450}, {9000, 600, 480, 450},
                                    {9000, 4800, 480, 450}}};
constexpr std::array<Box, 4> kSad{{{780, 4800, 480, 450}, {780, 600, 480, 450}, {8580, 600, 480, 450},
                                   {8580, 4800, 480, 450}}};
constexpr std::array<Box, 4> kMoney{{{600, 5400, 855, 450}, {600, 1200, 855, 450}, {8400, 1200, 855, 450},
                                     {8400, 5400, 855, 450}}};
constexpr std::array<Box, 4> kCardsLeft{{{840, 6000, 615, 450}, {840, 1800, 615, 450}, {8640, 1800, 615, 450},
                                         {8640, 6000, 615, 450}}};

constexpr Box kPot{120, 3120, 1215, 450};
// The want-more box (2520 to 3135) and the user button (3250 to 4090) stack between two frames:
// the top right frame, which ends at 2415, and seat 3's frame, which starts at 4200.
constexpr Box kWantMore{7920, 2520, 1575, 615};
constexpr Box kUserButton{7920, 3250, 1575, 840};

constexpr int kFrameBorder = 4; // pixels, as the layout's border width
constexpr int kMarkerBorder = 4;

// Colours, 0x00BBGGRR.
constexpr std::uint32_t kMarkerIdle = 0xFF80FF;
constexpr std::uint32_t kMarkerTurn = 65535;
constexpr std::uint32_t kMarkerBorderColour = 0x404040;
constexpr std::uint32_t kNameColour = 0x800000;
constexpr std::uint32_t kPotColour = 0x800080;
constexpr std::uint32_t kBoxColour = 0xFFFFFF;

} // namespace layout
