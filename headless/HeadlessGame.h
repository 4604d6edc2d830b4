#pragma once
// Whole games with no window: the real game through a table whose waits return at once, with the
// user's seat choosing its cards like a computer seat of a given level and playing them by
// clicking where they lie. The tests check the game's invariants with it and the benchmark
// measures how fast hands are played.

#include "engine/MGlobal.h"
#include "engine/SevensGame.h"
#include "opponents/SinglePlayerSeats.h"

#include <cstdint>
#include <memory>

// Told about what happens at the table, for checks.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    // A seat shows its play; the game has not recorded the card yet.
    virtual void OnPlay(const SevensGame& game, SeatIndex seat, CardIndex card) = 0;
    // A hand has been settled (reported once per hand).
    virtual void OnHandSettled(const SevensGame& game) = 0;
    // The game is over and its dialog opens.
    virtual void OnGameOver(const SevensGame& game) = 0;
    // A new hand has been dealt and the user's first turn is ready to be taken.
    virtual void OnUserTurn(const SevensGame& game) = 0;
};

class HeadlessGame {
public:
    // Every seat at one level.
    HeadlessGame(std::int16_t skillLevel, std::uint32_t seed, TableObserver* observer = nullptr);
    // The user's seat at its own level against computer seats at another.
    HeadlessGame(std::int16_t userLevel, std::int16_t opponentsLevel, std::uint32_t seed,
                 TableObserver* observer = nullptr);
    ~HeadlessGame();

    // Plays `games` complete games, answering "YES" to every game-over question but the last.
    void PlayGames(long games);

    long HandsPlayed() const;
    long GamesPlayed() const;
    const SevensGame& Game() const;
    MGlobal& Globals();

private:
    class Table;
    void TakeUserTurn();

    std::int16_t mSkillLevel;
    MGlobal mGlobals;
    // The three computer seats at the opponents' level; the user's seat is played by clicks.
    SinglePlayerSeats mSeats{mGlobals.giSkillLevel};
    std::unique_ptr<Table> mTable;
    std::unique_ptr<SevensGame> mGame;
    TableObserver* mObserver;
};
