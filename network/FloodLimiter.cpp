#include "network/FloodLimiter.h"

#include <algorithm>

namespace net {

FloodLimiter::FloodLimiter(int perSecond, int burst)
    : mInterval(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(perSecond, 1)),
      mTolerance(mInterval * (std::max(burst, 1) - 1))
{
}

bool FloodLimiter::Admit(Clock::time_point now)
{
    if (mFlooded) {
        return false;
    }
    const Clock::time_point start = std::max(mIdleAt, now);
    if (start - now > mTolerance) {
        mFlooded = true;
        return false;
    }
    mIdleAt = start + mInterval;
    return true;
}

} // namespace net
