#include "table/AnimationPath.h"

#include <algorithm>

namespace {
constexpr int kStep = 5;
} // namespace

std::vector<QPoint> AnimationPath(SeatIndex seat, QPoint target, int screenWidth)
{
    std::vector<QPoint> frames;
    switch (seat) {
    case kLeftSeat:
        for (int x = 0; x <= target.x(); x += kStep) {
            frames.emplace_back(x, target.y());
        }
        break;
    case kTopSeat:
        for (int y = 0; y <= target.y(); y += kStep) {
            frames.emplace_back(target.x(), y);
        }
        break;
    case kRightSeat:
        for (int x = screenWidth; x >= target.x(); x -= kStep) {
            frames.emplace_back(x, target.y());
        }
        break;
    default:
        break;
    }
    frames.push_back(target);
    return frames;
}

double AnimationMillisecondsPerFrame(int speedValue)
{
    // A card from the left to the Hearts column (432 pixels) takes 87 frames. The curve grows
    // faster than the value, as the old counting loop felt: 40 gives ~330 ms, 80 ~1000 ms.
    const double v = std::clamp(speedValue, 0, 80);
    const double perCard = 4.0 * v + 0.10625 * v * v; // ms for the 87 frames
    return perCard / 87.0;
}
