// How long the window waits for the game database: the first open of a run, a later open, and
// the database work at the end of a game (the user's totals, the standings, the top ten), all on
// a real file in a temporary folder.

#include "data/Database.h"
#include "data/DatabaseAccess.h"
#include "data/DatabaseKey.h"
#include "data/DatabasePassword.h"
#include "data/Messages.h"
#include "data/Schema.h"
#include "data/Standings.h"
#include "data/TopTen.h"
#include "data/UserData.h"
#include "engine/MGlobal.h"

#include <benchmark/benchmark.h>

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
    void MessageBox(const std::string&, const std::string&, MessageIcon) override { ++shown; }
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

// The database work of one click at the end of a game: 0, the game-over dialog's load (the
// user's totals, then the standings); 1, the top ten after the answer (load, enter the
// winner, store); 2, both. Each routine opens the file afresh, as the game does. max_ms is the
// slowest single click.
void BM_GameEnd(benchmark::State& state)
{
    GameEndSetUp game;
    MGlobal& g = game.g;
    const bool load = state.range(0) != 1;
    const bool topTen = state.range(0) != 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (load) {
            ++g.gUser.numgames;
            SaveUserData(g, game.messenger);
            GetStandings(g, {100, 150, 50, ++game.score}, game.messenger);
        }
        if (topTen) {
            g.gStandings[0].Funds = ++game.score;
            TopTenLoad(g, game.list, game.messenger);
            CheckTopTen(g, game.list, {});
            TopTenSave(g, game.list, game.messenger);
        }
        slowest = std::max(slowest, Milliseconds(std::chrono::steady_clock::now() - start));
    }
    state.counters["max_ms"] = slowest;
    if (game.messenger.shown != 0 || g.gbDBError)
        state.SkipWithError("the database reported a failure");
}
BENCHMARK(BM_GameEnd)
    ->ArgName("click")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace

BENCHMARK_MAIN();
