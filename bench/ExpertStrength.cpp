// How strong a level plays from the user's seat against three computer seats of another level:
// hands won, net dollars per hand with their standard errors, and the time it takes to choose a
// card when there is more than one to choose from (on the clock, and in processor time).
//
//   sevens_expert_strength [hands] [user level] [opponents' level] [seed] [setting=value]...
//
// The settings are the Expert's (bench/ExpertSettingsArgs.h). With EXPERT_PER_HAND set to a file name it writes each hand there too (1 when
// won, the net dollars): two settings played from the same seed meet the same deals, so their
// hands can be compared pair by pair.

#include "bench/ExpertSettingsArgs.h"
#include "headless/HeadlessGame.h"
#include "opponents/ExpertChoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The processor time this thread has used: on a machine shared with other work, the time a choice
// would take on a core of its own, where the clock on the wall counts the waits as well.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class Tally final : public TableObserver {
public:
    void OnPlay(const SevensGame&, SeatIndex seat, CardIndex) override
    {
        if (seat == kUserSeat && mChoosing) {
            thinkMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - mStart).count());
            thinkCpuMs.push_back(ThreadCpuMs() - mCpuStart);
        }
        mChoosing = false;
    }
    void OnHandSettled(const SevensGame& game) override
    {
        const GameState& s = game.State();
        ++hands;
        won += s.miCardsLeft[kUserSeat] == 0;
        const double net = s.miMoney[kUserSeat] - mMoneyBefore;
        money += net;
        moneySquares += net * net;
        mMoneyBefore = s.miMoney[kUserSeat];
        if (perHand) {
            std::fprintf(perHand, "%d %.0f\n", s.miCardsLeft[kUserSeat] == 0 ? 1 : 0, net);
        }
    }
    void OnGameOver(const SevensGame&) override { mMoneyBefore = SevensGame::kStartMoney; }
    void OnUserTurn(const SevensGame& game) override
    {
        const GameState& s = game.State();
        mChoosing = s.mbSevenHeartsPlayed && s.mvUserPlayable.size() >= 2;
        mStart = Clock::now();
        mCpuStart = ThreadCpuMs();
    }

    long hands = 0;
    long won = 0;
    double money = 0;
    double moneySquares = 0;
    std::vector<double> thinkMs;
    std::vector<double> thinkCpuMs;
    std::FILE* perHand = nullptr;

private:
    double mMoneyBefore = SevensGame::kStartMoney;
    bool mChoosing = false;
    Clock::time_point mStart;
    double mCpuStart = 0;
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

} // namespace

int main(int argc, char** argv)
{
    const long wanted = argc > 1 ? std::atol(argv[1]) : 2000;
    const auto userLevel = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[2]) : 3);
    const auto opponentsLevel = static_cast<std::int16_t>(argc > 3 ? std::atoi(argv[3]) : 2);
    const auto seed = static_cast<std::uint32_t>(argc > 4 ? std::atol(argv[4]) : 1);
    // The Expert's settings after the seed, each as name=value.
    if (!ReadExpertSettings(argc, argv, 5, ExpertSettings())) {
        return 2;
    }

    Tally tally;
    if (const char* path = std::getenv("EXPERT_PER_HAND")) {
        tally.perHand = std::fopen(path, "w");
        // A line at a time, so a long run can be read as it goes.
        if (tally.perHand) {
            std::setvbuf(tally.perHand, nullptr, _IOLBF, 0);
        }
    }
    HeadlessGame headless(userLevel, opponentsLevel, seed, &tally);
    while (tally.hands < wanted) {
        headless.PlayGames(1);
    }
    const double n = static_cast<double>(tally.hands);
    const double winRate = static_cast<double>(tally.won) / n;
    const double mean = tally.money / n;
    const double variance = std::max(0.0, tally.moneySquares / n - mean * mean);
    std::printf("level %d vs 3x level %d: %ld hands, won %.2f%% (SE %.2f), net %+.3f $/hand (SE %.3f), "
                "think median %.2f ms, p95 %.2f ms (processor time p95 %.2f ms) over %zu choices\n",
                userLevel, opponentsLevel, tally.hands, 100 * winRate, 100 * std::sqrt(winRate * (1 - winRate) / n),
                mean, std::sqrt(variance / n), Percentile(tally.thinkMs, 0.5), Percentile(tally.thinkMs, 0.95),
                Percentile(tally.thinkCpuMs, 0.95), tally.thinkMs.size());
    std::printf("raw %ld %ld %.0f %.0f\n", tally.hands, tally.won, tally.money, tally.moneySquares);
    if (tally.perHand) {
        std::fclose(tally.perHand);
    }
    return 0;
}
