#pragma once
// The seats of a table the user hosts: the user at the bottom, and on the left, at the top and on
// the right either a computer seat at the opponents' level, exactly as in a game on its own (the
// same seats, the same generators), or a guest playing from another computer. A guest's seat
// answers later: its move comes over the network and through SevensGame::SubmitMove. When a guest
// leaves, the computer takes the seat back, and if the game was waiting for that seat's move the
// computer makes it from the turn the guest was asked. Plain C++: the table host seats and unseats
// the guests.

#include "engine/Seats.h"
#include "opponents/SinglePlayerSeats.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HostedSeats final : public Seats {
public:
    // `level` is the opponents' level, read at every computer turn.
    explicit HostedSeats(const std::int16_t& level);

    Seat& At(SeatIndex seat) override;
    std::int32_t OpponentsSeed() const override;
    void SetOpponentsSeed(std::int32_t seed) override;
    void SetExpertSeed(std::uint64_t seed) override;
    SeatLevels Levels(std::int16_t computerLevel) const override;

    // The name a guest gave, for the seat's label; nothing at a computer seat or the user's.
    std::optional<std::string> GuestName(SeatIndex seat) const;
    // The level the computer seats play at.
    std::int16_t Level() const { return mLevel; }

    // The seat a guest of this name would sit at: its own again when it left this game and the
    // seat is still free, otherwise the first free one; nothing when every seat is taken.
    std::optional<SeatIndex> SeatFor(const std::string& name) const;
    // A guest sits down at a free seat (0..2); its turns wait for its moves from now on.
    void SeatGuest(SeatIndex seat, std::string name);
    // The guest leaves; the computer plays the seat from now on, and the name is remembered for
    // a comeback during this game.
    void Unseat(SeatIndex seat);
    // The game is over: who left during it no longer has a seat to come back to.
    void ForgetLeavers();

    // The computer's move at a seat a guest left while the game waited for it, chosen from the
    // turn the guest was last asked; nothing when a guest sits there or no turn is kept. Each
    // kept turn is answered once.
    std::optional<Move> ComputerMoveFor(SeatIndex seat);

private:
    // A guest's place: asked for its move, it keeps a copy of the turn (the game's record of the
    // hand it points into changes) and answers later.
    class GuestSeat final : public Seat {
    public:
        std::optional<Move> TakeTurn(const SeatTurn& turn) override;
        // The last turn asked, with its record pointing into the copy; nothing when none is kept.
        std::optional<SeatTurn> KeptTurn() const;
        void Forget() { mKept = false; }

    private:
        SeatTurn mTurn;
        std::vector<TurnRecord> mRecord;
        bool mKept = false;
    };

    static bool IsOtherSeat(SeatIndex seat) { return seat >= kLeftSeat && seat <= kRightSeat; }

    const std::int16_t& mLevel;
    // The table as it is when nobody has joined: the user and the three computer seats.
    SinglePlayerSeats mOwn;
    std::array<GuestSeat, 3> mGuests;
    // The guest seated at each place, and the guest who last left it this game.
    std::array<std::optional<std::string>, 3> mNames;
    std::array<std::optional<std::string>, 3> mLeavers;
};
