// How long the window waits for the game database: the first open of a run, a later open, and
// the database work at the end of a game (the user's totals, the standings, the top ten), all on
// a real file in a temporary folder; and how long the window's thread is held when that work runs
// on a worker, as the game runs it.

#include "data/Database.h"
#include "data/DatabaseAccess.h"
#include "data/DatabaseKey.h"
#include "data/DatabasePassword.h"
#include "data/Messages.h"
#include "data/Schema.h"
#include "data/Standings.h"
#include "data/TopTen.h"
#include "data/UserData.h"
#include "dialogs/DatabaseWait.h"
#include "engine/MGlobal.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class QuietMessenger : public Messenger {
public:
    void MessageBox(const UiText&, const UiText&, MessageIcon) override { ++shown; }
    void Beep() override {}
    int shown = 0;
};

// A fresh game database in a new temporary folder, removed at the end.
class ScratchDatabase {
public:
    ScratchDatabase()
    {
        std::string pattern = (fs::temp_directory_path() / "sevens-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data()))
            throw std::runtime_error("mkdtemp failed");
        mFolder = buffer.data();
        CreateGameDatabase(file(), GameDatabasePassword());
    }
    ~ScratchDatabase()
    {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const std::string& folder() const { return mFolder; }
    std::string file() const { return DatabaseFilePath(mFolder); }

private:
    std::string mFolder;
};

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Every open here is a run's first: the key is derived from the password.
void BM_FirstOpen(benchmark::State& state)
{
    ScratchDatabase scratch;
    for (auto _ : state) {
        ForgetDatabaseKeys();
        Database db(scratch.file(), GameDatabasePassword());
        benchmark::DoNotOptimize(db.handle());
    }
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

// The key of the run's first open is used again.
void BM_LaterOpen(benchmark::State& state)
{
    ScratchDatabase scratch;
    Database first(scratch.file(), GameDatabasePassword());
    for (auto _ : state) {
        Database db(scratch.file(), GameDatabasePassword());
        benchmark::DoNotOptimize(db.handle());
    }
}
BENCHMARK(BM_LaterOpen)->Unit(benchmark::kMillisecond)->Iterations(50);

// A player with a row of their own, in a fresh database.
struct GameEndSetUp {
    GameEndSetUp()
    {
        g.gsAppPath = scratch.folder();
        g.gsDBPath = scratch.folder();
        g.gUser = UserRecord{GetNextUserID(g, messenger), "Ann", "Left", "Top", "Right", "Easy", 0, 0};
        UpdateDatabase(g, messenger);
    }

    ScratchDatabase scratch;
    MGlobal g;
    QuietMessenger messenger;
    TopTenList list;
    std::int16_t score = 200;
};

// A run in which the database reported a failure measured nothing worth reading.
void SkipOnFailure(benchmark::State& state, const GameEndSetUp& game)
{
    if (game.messenger.shown != 0 || game.g.gbDBError)
        state.SkipWithError("the database reported a failure");
}

// The database work at the end of a game: the game-over dialog's load (the user's totals, then
// the standings) when load is set, the top ten after the answer (load, enter the winner, store)
// when topTen is. Each routine opens the file afresh, as the game does.
void GameEndWork(GameEndSetUp& game, bool load, bool topTen)
{
    MGlobal& g = game.g;
    if (load) {
        SaveUserData(g, 20, game.messenger);
        GetStandings(g, {100, 150, 50, ++game.score}, game.messenger);
    }
    if (topTen) {
        g.gStandings[0].Funds = ++game.score;
        TopTenLoad(g, game.list, game.messenger);
        if (CheckTopTen(g, game.list, {}))
            TopTenSave(g, game.list[static_cast<std::size_t>(g.giTopTenPos)], game.messenger);
    }
}

// Runs click once an iteration on the window's thread, as it is; max_ms is the slowest single
// click.
template <typename Click> void TimeClicks(benchmark::State& state, GameEndSetUp& game, Click click)
{
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        click();
        slowest = std::max(slowest, Milliseconds(std::chrono::steady_clock::now() - start));
    }
    state.counters["max_ms"] = slowest;
    SkipOnFailure(state, game);
}

// Three clicks, numbered by the argument "click", each timed over 30 runs.
void ThreeClicks(benchmark::internal::Benchmark* clicks)
{
    clicks->ArgName("click")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(30);
}

// The database work of one click at the end of a game: 0, the game-over dialog's load; 1, the
// top ten after the answer; 2, both.
void BM_GameEnd(benchmark::State& state)
{
    GameEndSetUp game;
    const bool load = state.range(0) != 1;
    const bool topTen = state.range(0) != 0;
    TimeClicks(state, game, [&] { GameEndWork(game, load, topTen); });
}
BENCHMARK(BM_GameEnd)->Apply(ThreeClicks);

// The clicks that only read, which run in place on the window's thread: the player dialog's
// list, the user editor's list and one user's row, the top ten shown. max_ms is the slowest.
void BM_ReadingClick(benchmark::State& state)
{
    GameEndSetUp game;
    MGlobal& g = game.g;
    TimeClicks(state, game, [&] {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(GetPlayerData(g, game.messenger));
            break;
        case 1:
            benchmark::DoNotOptimize(LoadUserList(g, game.messenger));
            benchmark::DoNotOptimize(LoadUserForm(g, g.gUser.userid, game.messenger));
            break;
        default:
            benchmark::DoNotOptimize(LoadList(g, game.messenger));
            break;
        }
    });
}
BENCHMARK(BM_ReadingClick)->Apply(ThreeClicks);

// The whole end of a game (click 2 above) run the way the game runs it, on a worker while the
// window's thread waits in its event loop. held_max_ms is the longest the window's thread went
// without handling an event: from the click to the first event handled, or from the end of the
// work to the return. work_ms and work_max_ms are the median and the longest time the work took.
void BM_GameEndWindowHeld(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "sevens_data_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    GameEndSetUp game;
    double held = 0;
    std::vector<double> work;
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        const auto click = Clock::now();
        Clock::time_point firstEvent{};
        Clock::time_point workStart{};
        Clock::time_point workEnd{};
        QTimer::singleShot(0, [&] { firstEvent = Clock::now(); });
        AwaitDatabase([&] {
            workStart = Clock::now();
            GameEndWork(game, true, true);
            workEnd = Clock::now();
        });
        const auto back = Clock::now();
        if (firstEvent == Clock::time_point{})
            firstEvent = back; // the work ended before the window handled anything
        held = std::max({held, Milliseconds(firstEvent - click), Milliseconds(back - workEnd)});
        work.push_back(Milliseconds(workEnd - workStart));
    }
    std::sort(work.begin(), work.end());
    state.counters["held_max_ms"] = held;
    state.counters["work_ms"] = work[work.size() / 2];
    state.counters["work_max_ms"] = work.back();
    SkipOnFailure(state, game);
}
BENCHMARK(BM_GameEndWindowHeld)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
