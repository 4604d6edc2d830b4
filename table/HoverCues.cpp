#include "table/HoverCues.h"

namespace {
// The panels of seats 0 and 1 end at this x; those of seat 2 begin at kRightPanels.
constexpr double kLeftPanels = 1815;
constexpr double kRightPanels = 7800;
// The pot band lies between the top-left panel (ending at kTopPanelsEnd) and the bottom-left one
// (beginning at kBottomPanels).
constexpr double kTopPanelsEnd = 2505;
constexpr double kBottomPanels = 4200;
} // namespace

std::string_view HoverCue(double x, double y, double px, double py, bool animalsOn)
{
    if (x <= kLeftPanels && y >= kTopPanelsEnd && y <= kBottomPanels &&
        (px > kLeftPanels || py < kTopPanelsEnd || py > kBottomPanels)) {
        return "OVERPOT";
    }
    if (!animalsOn) {
        return {};
    }
    if (x <= kLeftPanels && y >= kBottomPanels && (px > kLeftPanels || py < kBottomPanels)) {
        return "OVERPLAYER1";
    }
    if (x <= kLeftPanels && y <= kTopPanelsEnd && (px > kLeftPanels || py > kTopPanelsEnd)) {
        return "OVERPLAYER2";
    }
    if (x >= kRightPanels && y <= kTopPanelsEnd && (px < kRightPanels || py > kTopPanelsEnd)) {
        return "OVERPLAYER3";
    }
    return {};
}
