#pragma once
// The state the windows share: the current user, the settings, the database folder and its
// failure flags, and the messages that the game hands to its dialogs. One instance lives for
// the whole run; the engine, the data layer and the windows all work on the same one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One user: the columns of table `user`.
struct UserRecord {
    std::int32_t userid = 0;
    std::string name;
    std::string player1; // the left seat
    std::string player2; // the top seat
    std::string player3; // the right seat
    std::string skilllevel;
    std::int16_t numgames = 0;
    std::int32_t winnings = 0;
};

// One line of the final standings, best first.
struct PlayerStanding {
    std::string Name;
    std::int16_t Funds = 0;
};

// One line of the top-ten list. Date is local time as "YYYY-MM-DD HH:MM:SS", which sorts as text.
struct TopTenEntry {
    std::string Name;
    std::int16_t Score = 0;
    std::string Date;
};

// No row of the top-ten list is marked.
constexpr std::int16_t kNoTopTenRow = 99;

struct MGlobal {
    // Program folder (the folder of the executable, no trailing separator) and database folder.
    std::string gsAppPath;
    std::string gsDBPath;
    std::int32_t glUserID = 0;
    bool gbDBError = false;
    bool gbDBSwitch = false;

    std::string gsAppTitle = "MOX BIL! SEVENS v2.2";
    bool gbScreen640 = false;

    // Options kept in sevens.ini.
    bool gbSoundOn = false;
    bool gbAnimalsOn = false;
    std::int32_t glAnimSpeed = 0;
    bool gbCopyLink = false;

    // Opponents' routine: 0 Easy, 1 Medium, 2 Hard, 3 Expert.
    std::int16_t giSkillLevel = 0;

    // Money of each seat after each finished hand of this game, as decimal text; index = hand.
    std::array<std::vector<std::string>, 4> gsMoneyHistory;
    std::string gsHandWinner;
    std::string gsHandPot;

    // The hint the rule dialog shows, and the card it names.
    std::string gsMessageCode;
    std::string gsPlayableCard;

    bool gbUserWonGame = false;
    // The game that just ended was coached (a suggestion, or the computer playing the user's
    // cards): the game-over dialog says why it stays out of the top ten.
    bool gbGameCoached = false;
    std::int16_t giTopTenPos = kNoTopTenRow;

    UserRecord gUser;
    // The statistics window zeroed gUser's totals; the user's row is zeroed with them when the
    // next game's result is added to it, and not before.
    bool gbTotalsReset = false;
    std::array<PlayerStanding, 4> gStandings;
    // While people play at this table over the network: the names the left, top and right seats
    // show, a person's own or the computer's. Empty otherwise: the user's opponents sit there,
    // and their names stay the user's own choice, stored with the user.
    std::array<std::string, 3> gsTableNames;
};

// The name a seat shows at the table and in the standings: seat 3 is the user.
inline const std::string& SeatName(const MGlobal& g, int seat)
{
    if (seat >= 0 && seat < 3 && !g.gsTableNames[static_cast<std::size_t>(seat)].empty()) {
        return g.gsTableNames[static_cast<std::size_t>(seat)];
    }
    static constexpr std::array<const std::string UserRecord::*, 4> kNames{
        &UserRecord::player1, &UserRecord::player2, &UserRecord::player3, &UserRecord::name};
    return g.gUser.*kNames[seat >= 0 && seat < 3 ? static_cast<std::size_t>(seat) : 3];
}
