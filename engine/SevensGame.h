#pragma once
// The game of Sevens at one table: the user at seat 3 against the three other seats.
//
// The game owns its state and runs every flow in order: the deal, the other seats' turns with
// their pauses, the user's clicks, the settlement of a hand, the end of a game and its answers.
// It shows and asks through a TableView and never touches a window itself; it asks each seat for
// its move through the Seats it was put together with, and never chooses a card itself.

#include "engine/CardListOps.h"
#include "engine/GameState.h"
#include "engine/HandLayout.h"
#include "engine/KeptGame.h"
#include "engine/MGlobal.h"
#include "engine/Seat.h"
#include "engine/Seats.h"
#include "engine/TableView.h"
#include "engine/UiText.h"

#include <cstdint>
#include <functional>
#include <optional>

class SevensGame {
public:
    // The hand sizes and amounts of the game.
    static constexpr std::int16_t kStartMoney = 200;
    static constexpr std::int16_t kAnte = 5;
    static constexpr std::int16_t kPayPot = 5;
    static constexpr std::int16_t kPerCardLeft = 5;
    static constexpr int kHandsPerGame = 4;

    // Turn-marker colours, 0x00BBGGRR.
    static constexpr std::uint32_t kMarkerIdle = 0xFF80FF;
    static constexpr std::uint32_t kMarkerTurn = 65535;

    // The hand's layout in twips.
    static constexpr std::int16_t kCardSpacing = hand::kCardSpacing;
    static constexpr std::int16_t kCardWidth = hand::kCardWidth;
    static constexpr std::int16_t kCardHeight = hand::kCardHeight;
    static constexpr std::int16_t kHandTop = hand::kTop;

    // `seats` answer for the four places and outlive the game.
    SevensGame(MGlobal& globals, TableView& table, Seats& seats, std::uint32_t shuffleSeed);

    // Fills the deck 0..51 and shuffles it once, as the program does when it starts.
    void LoadDeck();

    // Starts a hand; with bNewGame also a new game's money. Returns when the user's first turn of
    // the hand is ready.
    void StartGame(bool bNewGame);

    // "New Game" from the menu: a fresh game from the first hand, whatever the state of this one.
    void NewGame();

    // Puts a kept game back on the table and plays on from the turn it was kept at.
    void ContinueGame(const KeptGame& kept);
    // The game as it stands, with `next` to act.
    KeptGame Keep(KeptGame::Next next) const;
    // The Expert's seed for the run; it is kept with the game.
    void UseExpertSeed(std::uint64_t seed);
    // Marks the game as coached: the user asked for help with it. At the user's turn the game is
    // kept again at once, so the mark goes with it.
    void MarkCoached();
    // Frames this card of the user's hand with the keyboard's highlight, when the hand holds it.
    void HighlightCard(CardIndex card);

    // The mouse press that precedes a click on the table (twips, table coordinates).
    void Form_MouseDown(float x, float y);
    // A click on the table: plays the card of the user's hand under the last press.
    void Form_Click();
    // The pot button: pays the pot, or explains why the user may not pass.
    void cmdUser_Click();

    // A seat's answer to the game's question, given later: the user's click or key comes here, as
    // will a player's move from another computer. Refused (false, and nothing changes) unless it
    // is that seat's turn and the move is one the seat may make: a card it holds that the rule
    // allows, or the pot when it has no such card. An accepted move is played and the game goes
    // on until the next seat that answers later is to move.
    bool SubmitMove(SeatIndex seat, Move move);
    // The seat whose answer the game waits for, or kNoSeat while the game waits for no seat.
    static constexpr SeatIndex kNoSeat = -1;
    SeatIndex SeatToMove() const { return m.mbUserTurn ? kUserSeat : mAwaitedSeat; }

    // The keyboard at the table. Left and Right move the highlight through the user's hand, Play
    // plays the highlighted card as a click on it would, PayPot presses the pot button. Like a
    // click, a key does nothing while it is not the user's turn.
    enum class HandKey { Left, Right, Play, PayPot };
    void KeyPress(HandKey key);
    // True when a click on this card of the user's hand would lay it now: it is the user's turn
    // and the rule allows the card (the Seven of Hearts alone until it lies on the table).
    bool CanPlayNow(CardIndex card) const;

    // Asks for the player again; a fresh game follows when one was accepted. With bNewStart the
    // dialog's second button ends the program instead of going back to the running game.
    void ChangeUser(bool bNewStart);

    // Draws the played cards and the user's hand again, after their look changed. Only while the
    // user is to play: no card is on its way then, and a computer turn redraws the table as it
    // ends anyway.
    void RedrawCards();

    // The window is closing or the deal is otherwise void: any turn waiting on the table gives up.
    void AbandonDeal() { NextDeal(); }

    // Replaces the shuffle, so tests can deal a chosen deck.
    void SetShuffle(std::function<void(CardList&)> shuffle) { mShuffle = std::move(shuffle); }

    GameState& State() { return m; }
    const GameState& State() const { return m; }
    // The level the three computer seats play at, which the table shows.
    std::int16_t ComputerLevel() const { return g.giSkillLevel; }
    // Each seat's level as the table shows it now: the computer seats' level, a person's unknown.
    SeatLevels TableLevelsNow() const { return mSeats.Levels(g.giSkillLevel); }
    std::uint64_t DealGeneration() const { return mDealGeneration; }
    // The shared state the game reads and writes: the names at the table, the money history.
    const MGlobal& Globals() const { return g; }

    // The caption for the hand miHandNo: title + " - Level 1" + " (1st Hand)" .. " (4th Hand)".
    UiText HandCaption() const;
    // The same caption for any game's hand, as a guest at another's table shows it.
    static UiText CaptionForHand(const std::string& title, int handNo);

private:
    struct DealAbandoned {};

    // Runs one of the table's waits and unwinds when a new deal began meanwhile.
    template <typename Wait> void Await(Wait&& wait)
    {
        const auto generation = mDealGeneration;
        wait();
        if (generation != mDealGeneration) {
            throw DealAbandoned{};
        }
    }
    // Runs an entry point, ending quietly when its deal was abandoned under it.
    template <typename Flow> void Guarded(Flow&& flow)
    {
        try {
            flow();
        } catch (const DealAbandoned&) {
        }
    }

    // Hand set-up.
    void StartHand(bool bNewGame);
    void InitializeDisplay(bool bNewGame);
    void InitializeCardArrays();
    void PlayersAnte();
    void DealCards();
    // Removes the card at `position` from the seat's hand.
    void TakeFromHand(SeatIndex seat, int position);
    // Removes the first entry equal to `card` from the seat's hand, if there is one.
    void TakeCardFromHand(SeatIndex seat, CardIndex card);

    // The table and the hand.
    void AddToCardsPlayed(CardIndex nCard);
    void SortCardsPlayed();
    bool CanUserPlay();
    void DrawUserHand();
    void RedrawTable();
    void UpdateSeatCards(SeatIndex iSeat, CardIndex nCard);
    void ShowMoney();

    // The deal changes: any turn waiting on the table gives up, and a late answer for it is refused.
    void NextDeal()
    {
        ++mDealGeneration;
        mAwaitedSeat = kNoSeat;
    }

    // The other seats' part of a cycle, left, top and right, from the seat `first` on; with
    // `answer`, the move `first` gave late. False when a seat answers later: the cycle goes on
    // from SubmitMove.
    bool PlayCards(SeatIndex first = kLeftSeat, std::optional<Move> answer = std::nullopt);
    // The table hands the game as it stands to be kept.
    void KeepNow(KeptGame::Next next)
    {
        if (mTable.KeepsGames()) {
            mTable.KeepGame(Keep(next));
        }
    }
    // What follows the computer seats' turns: the user's turn, the next hand or the game's end.
    void FinishCycle();
    // Asks one of the other seats for its move and plays it; false when the seat answers later.
    bool PlaySeatTurn(SeatIndex seat);
    // Plays a move of one of the other seats that the rule allows, and ends its turn.
    void PlaySeatMove(SeatIndex seat, Move move);
    void EndSeatTurn(SeatIndex seat);
    // What the seat may know at its turn.
    SeatTurn TurnOf(SeatIndex seat) const;
    // The cards the seat may lay now, a bit a card.
    std::uint64_t LegalCards(SeatIndex seat) const;
    bool IsLegalMove(SeatIndex seat, Move move) const;
    // A seat with no card to lay pays into the pot; its sad face shows and its turn ends.
    void PayPot(SeatIndex seat);
    void SettleComputerHand(SeatIndex winner);

    // The user's turn and the ends of hand and game.
    int HitCard() const;
    // Keeps the keyboard's highlight on a card of the hand and shows it.
    void ShowHighlight();
    void StartUserTurn();
    // The user's move, once the rule allows it: the card at `position` of the hand, or the pot.
    void LayUserCard(int position);
    void PayUserPot();
    // Settles the hand the user went out of and keeps the game for the next hand; true when the
    // game ends with it.
    bool SettleUserHand();
    void CollectPot(SeatIndex winner);
    void RecordMoneyHistory();
    void EndOfGame();
    void StartFreshGame();
    void ResetGameProgress();
    void ShowHint(const std::string& code, const std::string& cue);

    MGlobal& g;
    TableView& mTable;
    Seats& mSeats;
    GameState m;
    ShuffleGenerator mGenerator;
    std::function<void(CardList&)> mShuffle;
    std::uint64_t mDealGeneration = 0;
    // One of the other seats whose late answer the game waits for.
    SeatIndex mAwaitedSeat = kNoSeat;
    std::uint64_t mExpertSeed = 0;
};

// The rule hint for a player who would pay the pot while holding a card that may be laid: the
// opening Seven of Hearts, the one card (its name goes to MGlobal::gsPlayableCard), or several.
std::string MustPlayHint(MGlobal& g, bool sevenOfHeartsDown, const CardList& playable);

// The won game's score offered to the top ten: loaded, entered when it places, saved and shown.
// False when the database could not be opened on the way (the user has been told).
bool EnterTopTen(const MGlobal& g, TableView& table);
