#pragma once
// Everything the game shows or asks goes through this interface. The main window implements it
// with Qt; the tests and the headless simulation implement it with fakes whose waits return at once.
//
// The waits (AnimatePlay, PlaySoundCue, Pause and the dialogs) let the window process events. A new
// game started from the menu during such a wait deals afresh; the game notices when the wait
// returns and abandons the interrupted turn.

#include "engine/UiText.h"
#include "engine/CardTypes.h"
#include "engine/KeptGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TableView {
public:
    virtual ~TableView() = default;

    // --- The table's drawing -------------------------------------------------------------------
    // Clears the table to its background picture, wiping whatever was drawn on it.
    virtual void ClearTable() = 0;
    // With persistent drawing on, what is drawn survives repaints; with it off (during the
    // computer seats' plays) it lies over the table until the next clear or repaint.
    virtual void SetPersistentDrawing(bool on) = 0;
    // Draws the played cards in the given order, each at its place in its suit's column.
    virtual void DrawCardsPlayed(const CardList& cards) = 0;
    // Draws the user's hand face up: card i at handX + i * spacing, top handY (all twips).
    virtual void DrawUserHand(const CardList& hand, int handX, int handY, int spacing) = 0;
    // Marks the card at `position` of the hand last drawn as the keyboard's; -1 marks none.
    virtual void ShowHandHighlight(int /*position*/) {}
    // The main window's outer width in twips; the hand is centred on it.
    virtual int OuterWidthTwips() const = 0;
    // Sets the table's background picture again (a new game after a won game or a change of user).
    virtual void SetTablePicture() = 0;
    virtual void SetCaption(const UiText& caption) = 0;

    // --- Seat panels ---------------------------------------------------------------------------
    // Turn marker: yellow while it is the seat's turn, pink otherwise; repainted at once.
    virtual void SetTurnMarker(SeatIndex seat, bool theirTurn) = 0;
    // The seat has just played `card`: its rank and suit show, the sad face goes.
    virtual void ShowLastPlay(SeatIndex seat, CardIndex card) = 0;
    // The seat has paid the pot: the sad face shows instead of the last card.
    virtual void ShowPaidPot(SeatIndex seat) = 0;
    // A new hand: idle marker, no sad face, an empty card box, no suit picture.
    virtual void ResetSeatPanel(SeatIndex seat) = 0;
    virtual void SetCardsLeft(SeatIndex seat, int count) = 0;
    virtual void SetMoney(SeatIndex seat, int amount) = 0;
    virtual void SetPot(int amount) = 0;

    // --- Waits ---------------------------------------------------------------------------------
    // Slides a computer seat's card from its side of the table to its place.
    virtual void AnimatePlay(SeatIndex seat, CardIndex card) = 0;
    // Plays a named cue to its end (nothing when sound is off or the name is no cue).
    virtual void PlaySoundCue(std::string_view cue) = 0;
    // The short pause after a computer seat's turn.
    virtual void Pause() = 0;

    // --- Dialogs -------------------------------------------------------------------------------
    // The rule hint; the code and the card it names are in the shared state. The cue sounds as
    // the hint opens.
    virtual void ShowMessage(const std::string& cue) = 0;
    // The standings after a hand.
    virtual void ShowHandOver() = 0;
    // The game-over dialog: saves the user's record and the standings, decides whether the user
    // won, and returns the answer "YES", "NO" or "CHANGE" (empty when it closed otherwise).
    virtual std::string ShowGameOver(const std::array<std::int16_t, 4>& money) = 0;
    // The player dialog with the given caption on its second button; returns "O" when a user was
    // accepted, "X" when the user left with the second button, empty after a database failure.
    virtual std::string ShowUserName(const std::string& secondButtonCaption) = 0;
    // The top-ten list: load it, enter the winning score (true when it entered), save it, show it.
    // Loading and saving say whether they succeeded.
    virtual bool TopTenLoad() = 0;
    virtual bool CheckTopTen() = 0;
    virtual bool TopTenSave() = 0;
    virtual void ShowTopTen() = 0;
    // After a database failure: switch to the program folder's database and ask for the player
    // again, or end the program.
    virtual void RecoverDatabase() = 0;
    // Writes the settings file.
    virtual void SaveSettings() = 0;
    // Closes the main window; the program ends.
    virtual void CloseMainWindow() = 0;

    // --- The kept game -------------------------------------------------------------------------
    // Whether this table keeps games at all: a headless table does not, and the game then spares
    // itself the snapshot after every turn.
    virtual bool KeepsGames() const { return false; }
    // A turn has been decided (or a hand settled): the game as it stands now replaces the kept one.
    virtual void KeepGame(const KeptGame& /*game*/) {}
    // The game has ended: nothing is kept any longer.
    virtual void DropKeptGame() {}
    // A user has just been chosen: the game kept for them, when they choose to continue it.
    virtual std::optional<KeptGame> KeptGameToContinue() { return std::nullopt; }
};
