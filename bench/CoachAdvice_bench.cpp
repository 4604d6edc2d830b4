// How long the coach takes to answer: at every turn of the user's that offers more than one card,
// over whole games (the user's seat playing as Hard against three Hard seats), the time of one
// suggestion on one core, as the window's worker computes it. Reports the median and the 95th
// percentile.
//
//   sevens_coach_bench [turns] [seed]

#include "engine/PlayRule.h"
#include "headless/HeadlessGame.h"
#include "opponents/ExpertAdvice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Timing final : public TableObserver {
public:
    void OnPlay(const SevensGame&, SeatIndex, CardIndex) override {}
    void OnHandSettled(const SevensGame&) override {}
    void OnGameOver(const SevensGame&) override {}
    void OnUserTurn(const SevensGame& game) override
    {
        const GameState& s = game.State();
        if (!s.mbSevenHeartsPlayed || s.mvUserPlayable.size() < 2) {
            return;
        }
        PlayCandidates candidates;
        BuildCandidateLists(s.miHeld[kUserSeat], s.mPlayed, candidates);
        const auto start = Clock::now();
        const ExpertAdvice advice = AdviseCard(s.miHeld[kUserSeat], candidates, s.RecordFor(kUserSeat));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cards += IsCard(advice.card);
    }
    std::vector<double> ms;
    long cards = 0;
};

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    const auto wanted = static_cast<std::size_t>(argc > 1 ? std::atol(argv[1]) : 300);
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);
    Timing timing;
    HeadlessGame headless(2, 2, seed, &timing);
    while (timing.ms.size() < wanted) {
        headless.PlayGames(1);
    }
    std::printf("coach suggestion: median %.1f ms, p95 %.1f ms, max %.1f ms over %zu suggestions (one core)\n",
                Percentile(timing.ms, 0.5), Percentile(timing.ms, 0.95), Percentile(timing.ms, 1.0), timing.ms.size());
    return 0;
}
