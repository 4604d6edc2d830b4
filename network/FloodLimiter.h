#pragma once
// Keeps one connection from flooding the host: messages may come at `perSecond` on average, with
// bursts of up to `burst` at once. The first message over that is refused and the connection is
// to be closed; it stays refused from then on. The caller gives the time of each message, so
// tests need no clock.

#include <chrono>

namespace net {

class FloodLimiter {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kPerSecond = 20;
    static constexpr int kBurst = 40;

    explicit FloodLimiter(int perSecond = kPerSecond, int burst = kBurst);

    // Whether the message that arrived at `now` may be read.
    bool Admit(Clock::time_point now);
    bool Flooded() const { return mFlooded; }

private:
    // Counted as the time at which the connection would be idle again if messages came exactly at
    // the allowed rate (the "generic cell rate" form of a token bucket): whole clock ticks, no
    // rounding drift.
    Clock::duration mInterval;
    Clock::duration mTolerance;
    Clock::time_point mIdleAt{};
    bool mFlooded = false;
};

} // namespace net
