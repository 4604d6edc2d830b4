#include "table/HoverCues.h"

#include <gtest/gtest.h>

TEST(HoverCues, CueOnEnteringARegion)
{
    struct Case {
        double px, py, x, y;
        bool animals;
        const char* cue;
    };
    const Case cases[] = {
        {2000, 3000, 1800, 3000, false, "OVERPOT"},   // across the pot band's right edge
        {500, 2400, 500, 2600, false, "OVERPOT"},     // across its top edge
        {500, 3000, 500, 3100, false, ""},            // moving within it
        {2000, 5000, 1800, 5000, false, ""},          // seat 0's panel needs the animals
        {2000, 5000, 1800, 5000, true, "OVERPLAYER1"},
        {1800, 5000, 1700, 5100, true, ""},           // moving on within the panel
        {500, 2400, 500, 5000, true, "OVERPLAYER1"},  // one jump across the band into seat 0's panel
        {2000, 4200, 1815, 4200, true, "OVERPOT"},    // the band and seat 0 overlap at 4200: band first
        {2000, 1000, 1000, 1000, true, "OVERPLAYER2"},
        {1000, 2600, 1000, 2505, true, "OVERPLAYER2"},
        {7000, 1000, 7800, 1000, true, "OVERPLAYER3"},
        {8000, 3000, 8000, 2505, true, "OVERPLAYER3"},
        {7000, 5000, 8000, 5000, true, ""},           // the user's own panel has no cue
        {5000, 3000, 5000, 1000, true, ""},           // nor the played cards
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoverCue(c.x, c.y, c.px, c.py, c.animals), c.cue)
            << "(" << c.px << "," << c.py << ") -> (" << c.x << "," << c.y << ")";
    }
}
