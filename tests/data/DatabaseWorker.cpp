// sevens_data_worker: another running copy of the game's database work, for the tests of what
// happens when a copy is killed in the middle of a write or when two copies share the file.
//
//   sevens_data_worker write <folder> <first-generation>
//       Writes, again and again until it is killed, the user with id 1 (its opponents, tagged
//       with the next generation number, and its totals, reset and then one game that won as
//       many dollars as the generation's number), the standings (tagged) and one entry of the
//       top ten (tagged, with a score above every earlier one of this run), and adds a user with
//       a new id. After each write the routine reported as stored it says so.
//   sevens_data_worker play <folder> <name> <games>
//       Adds a player and finishes games for them as the game does (the user's totals, the
//       standings, the top ten when the user won); before each game it adds another user (a new
//       id and its row), as the player dialog does.
//
// Everything it has to say goes to standard output, one line a fact, written at once so that a
// kill loses none of what was said before it:
//   id <id>                 an id handed out by GetNextUserID
//   user <id> <numgames>    the user's row stored with this many games
//   row|standings|topten <generation>   that write stored (write)
//   won <score>             the user won and the top ten was stored (play)
//   wrong <what>            something the routine gave back is not what it should be
//   message <title>: <text> a message box the routines showed; the copy then stops at once
//                           (exit status 1): every box means a failure, and going on would only
//                           repeat it (on a full disk, thousands of times until it was killed)
//   done                    the end of the games (play)

#include "data/Messages.h"
#include "data/Standings.h"
#include "data/TopTen.h"
#include "data/UserData.h"
#include "engine/MGlobal.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

void Say(const std::string& line)
{
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (wrote <= 0)
            std::_Exit(3); // nobody listens any more
        done += static_cast<std::size_t>(wrote);
    }
}

class SayingMessenger : public Messenger {
public:
    void MessageBox(const UiText& text, const UiText& title, MessageIcon) override
    {
        Say("message " + title.English() + ": " + text.English());
        std::_Exit(1);
    }
    void Beep() override {}
};

std::string Tag(const char* prefix, long long generation)
{
    return prefix + std::to_string(generation);
}

// A new user with a new id, as the player dialog adds one. Its id is 0 when none was had.
UserRecord AddUser(MGlobal& g, const std::string& name, Messenger& messenger)
{
    const std::int32_t id = GetNextUserID(g, messenger);
    if (id <= 0) {
        Say("wrong no id");
        return {};
    }
    Say("id " + std::to_string(id));
    // The opponents carry the copy's name too, so that each copy knows its own standings.
    const UserRecord user{id, name + "-" + std::to_string(id), "Left-" + name, "Top-" + name,
                          "Right-" + name, "Easy", 0, 0};
    const UserRecord playing = std::exchange(g.gUser, user);
    if (!UpdateDatabase(g, messenger))
        Say("wrong user not added");
    g.gUser = playing;
    return user;
}

// True when the standings are the four seats of this game, each with its own money.
bool StandingsOfThisGame(const MGlobal& g, const std::array<std::int16_t, 4>& money)
{
    const std::array<std::string, 4> names{g.gUser.player1, g.gUser.player2, g.gUser.player3,
                                           g.gUser.name};
    std::array<bool, 4> matched{};
    for (const PlayerStanding& standing : g.gStandings) {
        bool found = false;
        for (std::size_t seat = 0; seat < 4 && !found; ++seat) {
            if (!matched[seat] && names[seat] == standing.Name && money[seat] == standing.Funds)
                matched[seat] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

[[noreturn]] void Write(MGlobal& g, long long generation)
{
    SayingMessenger messenger;
    for (const long long first = generation;; ++generation) {
        g.gUser = AddUser(g, "New", messenger);

        // Found by its id, the row keeps its name ("User"; the tagged one names the standings'
        // seat); the reset makes its totals this one game's.
        g.gUser = UserRecord{1, Tag("U", generation), Tag("A", generation), Tag("B", generation), Tag("C", generation), "Hard", 0, 0};
        g.gbTotalsReset = true;
        if (SaveUserData(g, static_cast<std::int32_t>(generation), messenger))
            Say(Tag("row ", generation));

        const auto money = static_cast<std::int16_t>(generation % 1000);
        GetStandings(g, {money, static_cast<std::int16_t>(money + 1), static_cast<std::int16_t>(money + 2),
                         static_cast<std::int16_t>(money + 3)},
                     messenger);
        if (!g.gbDBError && g.gStandings[0].Name == g.gUser.name)
            Say(Tag("standings ", generation));

        // Each entry beats every earlier one of the run (the test zeroes the scores before it),
        // so it enters at the top.
        const auto score = static_cast<std::int16_t>(1000 + std::min(generation - first, 30000LL));
        if (TopTenSave(g, TopTenEntry{Tag("T", generation), score, "2024-01-01 00:00:00"}, messenger) &&
            g.giTopTenPos == 0)
            Say(Tag("topten ", generation));
        if (g.gbDBError)
            Say("wrong database error");
        g.gbDBError = false;
    }
}

int Play(MGlobal& g, const std::string& name, int games)
{
    SayingMessenger messenger;
    TopTenList list;
    // The player the copy's games are for; the users added later are only added.
    g.gUser = AddUser(g, name, messenger);
    if (g.gUser.userid == 0)
        return 1;
    for (int game = 0; game < games; ++game) {
        if (AddUser(g, name, messenger).userid == 0)
            return 1;

        // The game-over dialog: the finished game goes into the user's totals, then the
        // standings are ordered. The user's money varies, so that some games are won.
        const auto money = static_cast<std::int16_t>(150 + (game * 37) % 200);
        if (SaveUserData(g, money - 200, messenger))
            Say("user " + std::to_string(g.gUser.userid) + " " + std::to_string(g.gUser.numgames));
        else
            Say("wrong user not saved");
        const std::array<std::int16_t, 4> seats{200, 220, 180, money};
        GetStandings(g, seats, messenger);
        if (!StandingsOfThisGame(g, seats))
            Say("wrong standings of another game");

        // The answer to the dialog: a winner goes into the top ten.
        if (g.gStandings[0].Name == g.gUser.name) {
            if (!TopTenLoad(g, list, messenger))
                Say("wrong top ten not loaded");
            if (CheckTopTen(g, list, {}) &&
                !TopTenSave(g, list[static_cast<std::size_t>(g.giTopTenPos)], messenger))
                Say("wrong top ten not saved");
            Say("won " + std::to_string(money));
        }
        if (g.gbDBError) {
            Say("wrong database error");
            return 1;
        }
    }
    Say("done");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    MGlobal g;
    if (argc > 2) {
        g.gsAppPath = argv[2];
        g.gsDBPath = argv[2];
    }
    if (mode == "write" && argc == 4)
        Write(g, std::atoll(argv[3]));
    if (mode == "play" && argc == 5)
        return Play(g, argv[3], std::atoi(argv[4]));
    const char usage[] = "usage: sevens_data_worker write <folder> <first-generation>\n"
                         "       sevens_data_worker play <folder> <name> <games>\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, usage, sizeof usage - 1);
    return 2;
}
