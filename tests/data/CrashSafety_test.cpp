// A copy of the game killed in the middle of a write leaves a database that is whole: every
// table holds its old rows or its new ones, never none and never a mixture, and no id is handed
// out twice.
//
// The writer is sevens_data_worker, which rewrites one user row (a reset and a game added to it),
// the standings, the top ten (one entry merged in) and adds a user with a new id, over and over. Each trial starts it and kills it (SIGKILL) at a
// moment timed on the rollback journal: on the n-th appearance of MoxBil.mdb-journal, after a
// few more changes to the journal or the file, or as the journal goes. The number of trials is
// SEVENS_CRASH_TRIALS (default 300).

#include "ChildProcess.h"
#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/DatabasePassword.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kJournal = std::string(kDatabaseFileName) + "-journal";
constexpr auto kDeadline = std::chrono::seconds(20);

int TrialCount()
{
    const char* text = std::getenv("SEVENS_CRASH_TRIALS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 300;
}

// The generation of a tagged value ("T123-4" with prefix 'T' is 123); -1 when it is not one.
long long Generation(const std::string& tagged, char prefix)
{
    if (tagged.size() < 2 || tagged[0] != prefix)
        return -1;
    std::size_t digits = 1;
    while (digits < tagged.size() && std::isdigit(static_cast<unsigned char>(tagged[digits])))
        ++digits;
    if (digits == 1)
        return -1;
    return std::stoll(tagged.substr(1, digits - 1));
}

std::string Tag(char prefix, long long generation)
{
    return std::string(1, prefix) + std::to_string(generation);
}

// The file's three rewritten tables, each as the one generation all its rows carry (the user
// row, the standings) or as its newest entry's, at the top (the top ten); -1 for a table whose
// rows are not whole.
struct Generations {
    long long row = -1;
    long long standings = -1;
    long long topten = -1;
};

// The folder's events, read with a deadline.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder)
    {
        mFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (mFd < 0 || inotify_add_watch(mFd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE) < 0)
            throw std::runtime_error("cannot watch " + folder);
    }
    ~FolderWatch() { close(mFd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    int fd() const { return mFd; }

    struct Event {
        std::uint32_t mask;
        std::string name;
    };
    // The events queued now; none when there are none.
    std::vector<Event> read()
    {
        std::vector<Event> events;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(mFd, buffer, sizeof buffer);
            if (got <= 0)
                return events;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                events.push_back({event->mask, event->len ? std::string(event->name) : std::string()});
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int mFd = -1;
};

class CrashSafety : public GameDatabaseTest {
protected:
    CrashSafety()
    {
        // Ids from 100 on, so that the rewritten user (id 1) is never a new user's.
        sql("UPDATE system SET nextuserid = 100");
        writeGeneration(0);
    }

    // Generation 0 of the three tables, written as the worker writes every later one.
    void writeGeneration(long long generation)
    {
        Statement user(db(), "INSERT INTO user VALUES (1, 'User', ?, ?, ?, 'Hard', 1, ?)");
        user.bind(1, Tag('A', generation));
        user.bind(2, Tag('B', generation));
        user.bind(3, Tag('C', generation));
        user.bind(4, std::int64_t{generation});
        user.exec();
        const char prefixes[] = {'A', 'B', 'C', 'U'};
        for (std::int64_t seat = 0; seat < 4; ++seat) {
            Statement player(db(), "INSERT INTO player VALUES (?, ?)");
            player.bind(1, Tag(prefixes[seat], generation));
            player.bind(2, generation % 1000 + seat);
            player.exec();
        }
        for (std::int64_t row = 0; row < 10; ++row) {
            Statement entry(db(), "INSERT INTO topten VALUES (?, ?, '2024-01-01 00:00:00')");
            entry.bind(1, Tag('T', generation) + "-" + std::to_string(row));
            entry.bind(2, 1000 - row);
            entry.exec();
        }
    }

    // Reads the tables after a kill (the open rolls back what the killed copy left half done).
    Generations generations(Database& db)
    {
        Generations found;
        {
            Recordset rs(db, "SELECT * FROM user WHERE userid = 1");
            const long long gen = Generation(rs.text("player1"), 'A');
            if (rs.rowCount() == 1 && rs.text("name") == "User" && rs.text("player2") == Tag('B', gen) &&
                rs.text("player3") == Tag('C', gen) && rs.text("skilllevel") == "Hard" &&
                rs.integer("numgames") == 1 && rs.integer("winnings") == gen)
                found.row = gen;
        }
        {
            Recordset rs(db, "SELECT * FROM player ORDER BY funds");
            const char prefixes[] = {'A', 'B', 'C', 'U'};
            const long long gen = rs.eof() ? -1 : Generation(rs.text("name"), 'A');
            bool whole = rs.rowCount() == 4;
            for (int seat = 0; whole && seat < 4; ++seat, rs.moveNext())
                whole = rs.text("name") == Tag(prefixes[seat], gen) && rs.integer("funds") == gen % 1000 + seat;
            if (whole)
                found.standings = gen;
        }
        {
            Recordset rs(db, "SELECT * FROM topten ORDER BY score DESC");
            const long long gen = rs.eof() ? -1 : Generation(rs.text("name"), 'T');
            bool whole = rs.rowCount() == 10;
            for (; whole && !rs.eof(); rs.moveNext()) {
                const long long entry = Generation(rs.text("name"), 'T');
                whole = entry >= 0 && entry <= gen;
            }
            if (whole)
                found.topten = gen;
        }
        return found;
    }
};

// What the worker said it had stored of one table in one trial.
struct Reported {
    long long last = -1; // the last generation stored; -1 for none

    // The table may hold the generation stored before the trial or the last one the worker
    // reported, or the one it was writing when it was killed: the one after.
    bool allows(long long found, long long before, long long first) const
    {
        const long long old = last < 0 ? before : last;
        const long long next = last < 0 ? first : last + 1;
        return found == old || found == next;
    }
};

TEST_F(CrashSafety, AKilledWriterLeavesOldRowsOrNewOnes)
{
    const int trials = TrialCount();
    const std::string file = DatabaseFilePath(folder.path());
    FolderWatch watch(folder.path());

    Generations before{0, 0, 0};
    std::set<long long> handedOut;
    int hotJournals = 0;
    int killedAtDeletion = 0;
    std::map<std::string, int> kept;     // table -> trials that kept the old rows
    std::map<std::string, int> replaced; // table -> trials that stored new ones
    const auto start = std::chrono::steady_clock::now();

    int done = 0;
    for (int trial = 0; trial < trials; ++trial, ++done) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const long long first = 1000LL * (trial + 1);
        // The worker's five writes an iteration (the id, the new user, the row, the standings,
        // the top ten) each get their share of kills: early and late in the write, and as its
        // journal goes (after as many changes as no write makes).
        constexpr int kChangesToSee[] = {0, 1, 2, 3, 5, 8, 1000};
        const int journalsToSee = 1 + trial % 5;
        const int changesToSee = kChangesToSee[(trial / 5) % std::size(kChangesToSee)];

        // Every entry of this trial's run beats the list: it enters at the top.
        sql("UPDATE topten SET score = 0");
        watch.read(); // what the checks of the last trial did
        ChildProcess worker({SEVENS_DATA_WORKER, "write", folder.path(), std::to_string(first)});
        int journals = 0;
        int changes = -1; // counted from the chosen journal's appearance
        bool killed = false;
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (!killed) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            ASSERT_GT(left.count(), 0) << "the worker wrote nothing in time";
            pollfd fds[2] = {{watch.fd(), POLLIN, 0}, {worker.outputFd(), POLLIN, 0}};
            poll(fds, 2, static_cast<int>(left.count()));
            ASSERT_TRUE(worker.readAvailable())
                << "the worker ended by itself: "
                << (worker.lines().empty() ? std::string("(nothing said)") : worker.lines().back());
            for (const FolderWatch::Event& event : watch.read()) {
                const bool journal = event.name == kJournal;
                if (journal && (event.mask & IN_CREATE) && ++journals == journalsToSee)
                    changes = 0;
                else if (changes >= 0 && (event.mask & IN_MODIFY) &&
                         (journal || event.name == kDatabaseFileName))
                    ++changes;
                else if (changes >= 0 && journal && (event.mask & IN_DELETE)) {
                    ++killedAtDeletion;
                    changes = changesToSee; // the write is over: kill now
                }
                if (changes >= changesToSee) {
                    worker.kill();
                    killed = true;
                    break;
                }
            }
        }
        const int status = worker.wait(kDeadline);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (fs::exists(folder.file(kJournal)) && fs::file_size(folder.file(kJournal)) > 0)
            ++hotJournals;

        std::map<std::string, Reported> reported;
        for (const std::string& line : worker.lines()) {
            const std::size_t space = line.find(' ');
            const std::string what = line.substr(0, space);
            ASSERT_TRUE(what != "message" && what != "wrong") << line;
            const long long value = std::stoll(line.substr(space + 1));
            if (what == "id")
                EXPECT_TRUE(handedOut.insert(value).second) << "id " << value << " handed out twice";
            else
                reported[what].last = value;
        }

        Database db(file, GameDatabasePassword());
        EXPECT_EQ(Recordset(db, "PRAGMA integrity_check").text("integrity_check"), "ok");
        const Generations after = generations(db);
        const struct {
            const char* table;
            long long before;
            long long after;
        } tables[] = {{"row", before.row, after.row},
                      {"standings", before.standings, after.standings},
                      {"topten", before.topten, after.topten}};
        for (const auto& t : tables) {
            EXPECT_TRUE(reported[t.table].allows(t.after, t.before, first))
                << t.table << ": before " << t.before << ", reported " << reported[t.table].last
                << ", now " << t.after;
            ++(t.after == t.before ? kept : replaced)[t.table];
        }
        before = after;

        // Every id ever handed out is below the counter, and no two rows share one.
        const long long next = Recordset(db, "SELECT nextuserid FROM system").integer("nextuserid");
        if (!handedOut.empty()) {
            EXPECT_LT(*handedOut.rbegin(), next);
        }
        Recordset shared(db, "SELECT userid, count(*) AS n FROM user GROUP BY userid HAVING n > 1");
        EXPECT_EQ(shared.rowCount(), 0u) << "id " << (shared.eof() ? 0 : shared.integer("userid"));
        EXPECT_EQ(Recordset(db, "SELECT max(userid) AS top FROM user").integer("top") < next, true);
        if (HasFailure())
            break;
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << done << " kills in " << seconds << " s: " << hotJournals
              << " left a journal to roll back, " << killedAtDeletion
              << " came as the journal went; ids handed out " << handedOut.size() << "\n";
    for (const char* table : {"row", "standings", "topten"})
        std::cout << "  " << table << ": old rows kept " << kept[table] << ", new rows "
                  << replaced[table] << "\n";
    // The kills must have landed inside writes, or the test proved nothing.
    EXPECT_GT(hotJournals, done / 4);
}

} // namespace
