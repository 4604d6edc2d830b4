// The kept game: a game closed at any moment and continued plays on to the same end as a game
// never closed; the file round-trips, survives a kill in the middle of a write, and a damaged one
// is reported and discarded.

#include "data/KeptGameFile.h"
#include "engine/MGlobal.h"
#include "engine/SevensGame.h"
#include "headless/QuietTable.h"
#include "opponents/ExpertChoice.h"
#include "opponents/RandomNumber.h"
#include "opponents/SinglePlayerSeats.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Points at which the table can close the game: the user's turn, a pause, a card's slide, and the
// hand-over.
enum class Moment { UserTurn, Pause, Slide, HandOver };

// A table whose waits return at once, which keeps what the game hands it and can close at the
// n-th time a moment comes, as the window's close does: the deal is abandoned under the wait.
class ClosingTable final : public QuietTable {
public:
    // count is the occurrence of the moment at which to close, counting from 1. With 0, the
    // countdown goes negative at once and never closes.
    ClosingTable(Moment moment, int count) : closeAt(moment), countdown(count) {}

    void Attach(SevensGame& game) { mGame = &game; }
    // True when this is the moment to close; the game is then abandoned.
    bool CloseNow(Moment moment)
    {
        // Closes only once. Other kinds of moment and the occurrences before the count-th pass by;
        // for example, count 9 at UserTurn counts 9 down to 0 and closes on the ninth user turn.
        if (closed || moment != closeAt || --countdown != 0) {
            return false;
        }
        closed = true;
        // Abandons the deal from inside the wait, as a closing window does.
        mGame->AbandonDeal();
        return true;
    }

    void AnimatePlay(SeatIndex, CardIndex) override { CloseNow(Moment::Slide); }
    void Pause() override { CloseNow(Moment::Pause); }
    void ShowHandOver() override { CloseNow(Moment::HandOver); }
    std::string ShowGameOver(const std::array<std::int16_t, 4>& money) override
    {
        // Records the final money so the endings can be compared.
        finalMoney = money;
        over = true;
        return {}; // the finished table stays
    }
    // The window closes only by CloseNow here.
    void CloseMainWindow() override {}
    bool KeepsGames() const override { return true; }
    void KeepGame(const KeptGame& game) override
    {
        // Ignores keeps after the close, so kept holds the game as it stood when the table closed.
        if (!closed) {
            kept = game;
            ++keeps;
        }
    }
    void DropKeptGame() override
    {
        if (!closed) {
            kept.reset();
        }
    }

    Moment closeAt;
    int countdown;
    bool over = false;
    long keeps = 0;
    std::optional<KeptGame> kept;
    std::array<std::int16_t, 4> finalMoney{};

private:
    SevensGame* mGame = nullptr;
};

// One game at a table, the user laying the first card the rule offers.
struct TableGame {
    // With the default UserTurn moment and count 0, the table never closes.
    explicit TableGame(Moment moment = Moment::UserTurn, int count = 0, std::uint32_t seed = 1)
        : table(moment, count), game(g, table, seats, seed)
    {
        g.gUser = {7, "Ann", "Lefty", "Topper", "Righty", "Hard", 0, 0};
        g.giSkillLevel = 2;
        // The table needs the game in order to abandon it, so it is attached before any play.
        table.Attach(game);
        game.LoadDeck();
    }

    void Play()
    {
        // Plays the user's side until the game ends or the table closes. Each game call returns
        // with the user to move again.
        while (!table.over && !table.closed) {
            GameState& s = game.State();
            ASSERT_TRUE(s.mbUserTurn);
            if (table.CloseNow(Moment::UserTurn)) {
                return;
            }
            // With no playable card, the loop sends the click command instead of a card.
            if (!s.mbUserCanPlay) {
                game.cmdUser_Click();
                continue;
            }
            // The seven of hearts goes first; after that the first card offered is played, so the
            // user's play is repeatable.
            const CardIndex card = s.mbSevenHeartsPlayed ? s.mvUserPlayable.front() : kSevenOfHearts;
            game.HighlightCard(card);
            game.KeyPress(SevensGame::HandKey::Play);
        }
    }

    // Members are built in declaration order: g, then table and seats, and game last, since its
    // constructor takes all three.
    MGlobal g;
    ClosingTable table;
    SinglePlayerSeats seats{g.giSkillLevel};
    SevensGame game;
};

struct Ending {
    std::array<std::int16_t, 4> money{};
    std::array<std::vector<std::string>, 4> history;
    bool operator==(const Ending&) const = default;
};

// A reference game that never closes. Both random generators are seeded from seed exactly as the
// closed run below seeds them, so both deal the same cards.
Ending PlayWhole(std::int16_t level, std::uint32_t seed)
{
    TableGame whole(Moment::UserTurn, 0, seed);
    whole.g.giSkillLevel = level;
    SetRandomSeed(static_cast<std::int32_t>(seed) + 11);
    whole.game.UseExpertSeed(seed * 3);
    whole.game.StartGame(true);
    whole.Play();
    EXPECT_TRUE(whole.table.over);
    // The ending compares the final money and each seat's money history.
    return Ending{whole.table.finalMoney, whole.g.gsMoneyHistory};
}

struct CloseCase {
    const char* name;
    std::int16_t level;
    Moment moment;
    int count;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ContinueTest : public ::testing::TestWithParam<CloseCase> {
protected:
    // The Expert settings are global, so they are saved and restored around each case.
    void SetUp() override
    {
        saved = ExpertSettings();
        ExpertSettings().playouts = 300; // the Expert's choices, not its strength
    }
    void TearDown() override { ExpertSettings() = saved; }
    ExpertTuning saved;
};

} // namespace

TEST_P(ContinueTest, AGameClosedAndContinuedEndsAsOneNeverClosed)
{
    const CloseCase& c = GetParam();
    constexpr std::uint32_t kSeed = 2024;
    const Ending expected = PlayWhole(c.level, kSeed);

    // Same seed, level and generator seeds as the reference game; only the close at the chosen
    // moment differs.
    TableGame first(c.moment, c.count, kSeed);
    first.g.giSkillLevel = c.level;
    SetRandomSeed(static_cast<std::int32_t>(kSeed) + 11);
    first.game.UseExpertSeed(kSeed * 3);
    first.game.StartGame(true);
    first.Play();
    ASSERT_TRUE(first.table.closed) << "the game ended before the moment came";
    ASSERT_TRUE(first.table.kept.has_value());

    // Through the file's text, into another run whose generators stand elsewhere.
    const KeptGame kept = ParseKeptGame(KeptGameText(*first.table.kept));
    EXPECT_EQ(kept.userId, 7);
    // The generators and the table seed 777 differ from the first run, so an equal ending shows
    // that the kept game carries all the state it needs.
    SetRandomSeed(99);
    SetExpertSeed(12345);
    TableGame later(Moment::UserTurn, 0, 777);
    later.g.giSkillLevel = c.level;
    later.game.ContinueGame(kept);
    later.Play();
    ASSERT_TRUE(later.table.over);
    EXPECT_EQ((Ending{later.table.finalMoney, later.g.gsMoneyHistory}), expected);
    EXPECT_FALSE(later.table.kept.has_value()) << "a finished game is no longer kept";
}

// The first run's assertion fails if the count-th moment never comes before the game ends.
INSTANTIATE_TEST_SUITE_P(
    EveryMoment, ContinueTest,
    ::testing::Values(CloseCase{"UsersFirstTurn", 2, Moment::UserTurn, 1},
                      CloseCase{"UsersTurnLater", 2, Moment::UserTurn, 9},
                      CloseCase{"UsersTurnThirdHand", 2, Moment::UserTurn, 30},
                      CloseCase{"FirstPause", 2, Moment::Pause, 1},
                      CloseCase{"PauseMidHand", 2, Moment::Pause, 25},
                      CloseCase{"SlideMidHand", 2, Moment::Slide, 14},
                      CloseCase{"SlideLaterHand", 2, Moment::Slide, 60},
                      CloseCase{"HandOver", 2, Moment::HandOver, 1},
                      CloseCase{"SecondHandOver", 2, Moment::HandOver, 2},
                      CloseCase{"ExpertPause", 3, Moment::Pause, 20},
                      CloseCase{"ExpertUsersTurn", 3, Moment::UserTurn, 12},
                      CloseCase{"EasySlide", 0, Moment::Slide, 30}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

TEST(KeptGameFile, KeepsEveryPartOfTheGame)
{
    TableGame game(Moment::Pause, 12, 5);
    // A seed wider than 32 bits, so the round trip must keep the full 64-bit value.
    game.game.UseExpertSeed(0xFEEDFACECAFEBEEFull);
    game.game.MarkCoached();
    game.game.StartGame(true);
    game.Play();
    ASSERT_TRUE(game.table.kept.has_value());
    KeptGame kept = *game.table.kept;
    // Fields set by hand after keeping, so the round trip is also checked on values that play did
    // not produce.
    kept.coached = true;
    kept.moneyHistory[2] = {"190", "-5"};
    const KeptGame back = ParseKeptGame(KeptGameText(kept));
    // Writing the parsed game again gives the same text, so nothing is lost or reordered.
    EXPECT_EQ(KeptGameText(back), KeptGameText(kept));
    EXPECT_EQ(back.hands, kept.hands);
    EXPECT_EQ(back.turns.size(), kept.turns.size());
    EXPECT_EQ(back.expertSeed, 0xFEEDFACECAFEBEEFull);
    EXPECT_TRUE(back.coached);
    EXPECT_EQ(back.next, kept.next);
}

TEST(KeptGameFile, ADamagedFileIsReportedAndDiscarded)
{
    TableGame game(Moment::Pause, 3, 5);
    game.game.StartGame(true);
    game.Play();
    ASSERT_TRUE(game.table.kept.has_value());
    const std::string good = KeptGameText(*game.table.kept);
    std::string flipped = good;
    // Flips the low bit of the middle byte.
    flipped[good.size() / 2] ^= 0x01;
    std::string otherVersion = good;
    // Changes the first line ending in " 1" to end in " 9", giving the file another version.
    otherVersion.replace(otherVersion.find(" 1\n"), 3, " 9\n");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 3)},
        {"one byte changed", flipped},
        {"another version", otherVersion},
        {"not a kept game", "[Options]\r\nuser_id=1\r\n"},
        {"no checksum", good.substr(0, good.rfind("check="))},
    };
    const fs::path folder = fs::path(testing::TempDir()) / "kept-damaged";
    fs::create_directories(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "kept-game-7.txt";
        // Each case writes the same file, which the read must then delete.
        std::ofstream(file, std::ios::binary) << c.text;
        const KeptGameFound found = ReadKeptGame(file.string());
        EXPECT_FALSE(found.game.has_value());
        EXPECT_FALSE(found.damage.empty());
        EXPECT_FALSE(fs::exists(file)) << "a damaged kept game is discarded";
    }
    // Nothing kept is no damage.
    const KeptGameFound none = ReadKeptGame((folder / "kept-game-8.txt").string());
    EXPECT_FALSE(none.game.has_value());
    EXPECT_TRUE(none.damage.empty());
}

// A copy killed at any moment of its writes leaves a kept game that reads whole: the last one
// written, or the one before.
TEST(KeptGameFile, AKillDuringTheWriteLeavesAReadableGame)
{
    // Closes at the first hand-over to get a kept game to write.
    TableGame game(Moment::HandOver, 1, 9);
    game.game.StartGame(true);
    game.Play();
    ASSERT_TRUE(game.table.kept.has_value());
    KeptGame a = *game.table.kept;
    KeptGame b = a;
    // b differs from a in its pot and has half the turns, so the two games can be told apart and
    // their texts differ in length.
    b.pot = static_cast<std::int16_t>(a.pot + 5);
    b.turns.resize(b.turns.size() / 2);

    const fs::path file = fs::path(testing::TempDir()) / "kept-kill" / "kept-game-7.txt";
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    // In each round the child completes round+1 writes before signalling, so the kill lands at a
    // different point of the write sequence.
    for (int round = 0; round < 25; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (long i = 0;; ++i) {
                // Writes b, a, b, a and so on forever; only the kill stops the child.
                WriteKeptGame(file.string(), i % 2 ? a : b);
                // After write number round, one byte tells the parent that at least round+1 whole
                // writes are on disk.
                if (i == round) {
                    const char byte = 1;
                    (void)!write(ready[1], &byte, 1);
                }
            }
        }
        close(ready[1]);
        char byte = 0;
        // Blocks until the child's signal arrives.
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // The child writes on: the kill lands somewhere in a later write.
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the killed child before the file is read.
        waitpid(child, &status, 0);
        const KeptGameFound found = ReadKeptGame(file.string());
        ASSERT_TRUE(found.game.has_value()) << "round " << round << ": " << found.damage;
        // Whichever write was cut short, the file holds one of the two whole games.
        EXPECT_TRUE(found.game->pot == a.pot || found.game->pot == b.pot);
    }
}
