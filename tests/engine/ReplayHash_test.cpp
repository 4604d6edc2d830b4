// The computer seats' choices, replayed: thousands of whole games from fixed seeds at each level,
// folded into one hash of every card played and every seat's money after every hand. A change to
// how the opponents choose, or to the draws they take from their generator, changes the hash.

#include "headless/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class ReplayHash final : public TableObserver {
public:
    void OnPlay(const SevensGame&, SeatIndex seat, CardIndex card) override
    {
        Fold(static_cast<std::uint64_t>(seat));
        Fold(static_cast<std::uint64_t>(card));
    }
    void OnHandSettled(const SevensGame& game) override
    {
        for (const auto money : game.State().miMoney) {
            Fold(static_cast<std::uint64_t>(static_cast<std::uint16_t>(money)));
        }
    }
    void OnGameOver(const SevensGame&) override {}
    void OnUserTurn(const SevensGame&) override {}

    std::uint64_t hash = 14695981039346656037ull; // FNV-1a

private:
    void Fold(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
};

} // namespace

// The games the three levels played before the opponents' choice became one routine.
TEST(ReplayHash, EveryLevelPlaysTheSameGamesAsBefore)
{
    struct Case {
        std::int16_t level;
        std::uint64_t expected;
    };
    const Case cases[] = {{0, 0x618f1c2ff299e8e0ull}, {1, 0xbccfa6136c21ab73ull}, {2, 0x8c22cb670a0b5ceeull}};
    for (const auto& c : cases) {
        ReplayHash replay;
        HeadlessGame headless(c.level, 777u + static_cast<std::uint32_t>(c.level), &replay);
        headless.PlayGames(5000);
        EXPECT_EQ(replay.hash, c.expected) << "level " << c.level << std::hex << ": 0x" << replay.hash;
    }
}
