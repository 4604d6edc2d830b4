// How well the Expert reads the others' hands: at each choice of the user's seat (playing Hard
// against three seats of a given level), the deals the Expert would draw are set against the true deal. For
// each card the user has not seen, the share of deals that put it with the seat truly holding it
// is that card's read; the mean of its logarithm is a proper score, highest for the deals that
// follow what the table has shown most faithfully, so settings of the walk can be compared in
// seconds instead of in hours of whole hands.
//
//   sevens_expert_reading [hands] [opponents' level] [seed] [deals a choice] [setting=value]...

#include "bench/ExpertSettingsArgs.h"
#include "headless/HeadlessGame.h"
#include "opponents/ExpertChoice.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

class Reader final : public TableObserver {
public:
    Reader(int deals, std::int16_t opponentsLevel) : mDeals(deals), mLevel(opponentsLevel) {}

    void OnPlay(const SevensGame&, SeatIndex, CardIndex) override {}
    void OnHandSettled(const SevensGame&) override { ++hands; }
    void OnGameOver(const SevensGame&) override {}
    void OnUserTurn(const SevensGame& game) override
    {
        const GameState& s = game.State();
        if (!s.mbSevenHeartsPlayed || s.mvUserPlayable.size() < 2) {
            return;
        }
        const HandRecord record = s.RecordFor(kUserSeat, TableLevels(mLevel));
        const auto deals = ExpertDeals(s.miHeld[kUserSeat], record, mDeals);
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            if (seat == kUserSeat) {
                continue;
            }
            for (std::uint64_t rest = s.miHeld[static_cast<std::size_t>(seat)]; rest; rest &= rest - 1) {
                const std::uint64_t card = rest & -rest;
                int right = 0;
                for (const auto& deal : deals) {
                    right += (deal[static_cast<std::size_t>(seat)] & card) != 0;
                }
                // Half a deal's worth of doubt, so a card never placed scores finitely.
                const double read = (right + 0.5) / (static_cast<double>(deals.size()) + 1);
                logScore += std::log(read);
                share += read;
                ++cards;
            }
        }
        ++choices;
    }

    long hands = 0;
    long choices = 0;
    long cards = 0;
    double logScore = 0;
    double share = 0;

private:
    int mDeals;
    std::int16_t mLevel;
};

} // namespace

int main(int argc, char** argv)
{
    const long wanted = argc > 1 ? std::atol(argv[1]) : 500;
    const auto opponentsLevel = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[2]) : 2);
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::atol(argv[3]) : 1);
    const int deals = argc > 4 ? std::atoi(argv[4]) : 1000;
    if (!ReadExpertSettings(argc, argv, 5, ExpertSettings())) {
        return 2;
    }
    Reader reader(deals, opponentsLevel);
    HeadlessGame headless(2, opponentsLevel, seed, &reader);
    while (reader.hands < wanted) {
        headless.PlayGames(1);
    }
    const double n = static_cast<double>(reader.cards);
    std::printf("%ld hands, %ld choices, %ld unseen cards: mean log read %.4f, mean read %.4f\n", reader.hands,
                reader.choices, reader.cards, reader.logScore / n, reader.share / n);
    return 0;
}
