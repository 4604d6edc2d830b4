#pragma once
// The main window: the card table with its menus. It owns the game and shows what the game asks
// for; it holds no rule of its own.

#include "data/TopTen.h"
#include "engine/MGlobal.h"
#include "engine/SevensGame.h"
#include "engine/TableView.h"
#include "network/host/HostBroadcast.h"
#include "network/host/HostedSeats.h"
#include "shell/CommandLine.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <tuple>

class Coach;
class FAnimate;
class HelpPanel;
class NetworkPlay;
class QAction;
class QMenu;
class QtMessenger;
class SevensTable;

class FSevens final : public QMainWindow, private TableView {
    Q_OBJECT
public:
    explicit FSevens(MGlobal& globals, QWidget* parent = nullptr);
    ~FSevens() override;

    // Loads the window as the program starts: card library, deck, settings, database, opponents'
    // generator. False when the program cannot run; the user has been told why.
    bool Load();
    // True once Load has succeeded: from then on the window's close keeps the settings.
    bool IsLoaded() const { return mLoaded; }
    // After the event loop has ended: the settings save that a close had to leave until the
    // database work it came during was done.
    void FinishClose();

    SevensTable& Table() { return *mTable; }
    SevensGame& Game() { return *mGame; }
    HelpPanel& Help() { return *picHelp; }
    Coach& TableCoach() { return *mCoach; }
    NetworkPlay& Network() { return *mNetwork; }
    // Hosting or joining a table from the command line, once the first game is dealt.
    void StartNetworkPlay(const CommandLineAnswer& answer) { mNetworkStart = answer; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The load's steps after placing the window; throws what stops the program from loading.
    bool LoadSteps();
    void CreateMenus();
    // The window's size and place, and full screen, as the player left them last time.
    void RestoreWindow();
    void SaveWindow();
    // Keeps the place and size of the window (maximised or not) while it is not full screen.
    void RememberNormalGeometry();
    void ToggleFullScreen();
    QAction* AddMenuEntry(QMenu& menu, const char* control, const QKeySequence& shortcut);
    // Options, Language: "System default" and each language the program speaks; a choice is kept
    // in the desktop's settings and takes effect at once.
    void CreateLanguageMenu(QMenu& options);
    // Every menu and entry's caption, in the language in use.
    void NameMenus();
    void UpdateOptionMenus();
    // Diamonds blue and Clubs green, or the usual red and black, on every card and suit icon.
    void ShowFourColourDeck(bool on);
    // The four names on the table and the statistics entry, after the user or the names changed.
    void ShowPlayerNames();
    void FirstActivation();
    // The window's part in network play: what it does when a table is entered and left.
    void CreateNetworkPlay();
    void EnableOwnGame(bool on);
    void OnMouseMoved(double x, double y);
    // The menu entries that open a window about the database, and recover when it failed.
    void mnuTopTenClick();
    void mnuEditUsersClick();
    void mnuWinningsClick();
    // Ends the program at once, saving nothing (a fatal database failure); the exit status says
    // it failed.
    void EndProgram();
    // The settings and the window's place, as the window closes.
    void SaveOnClose();

    // TableView
    void ClearTable() override;
    void SetPersistentDrawing(bool on) override;
    void DrawCardsPlayed(const CardList& cards) override;
    void DrawUserHand(const CardList& hand, int handX, int handY, int spacing) override;
    void ShowHandHighlight(int position) override;
    int OuterWidthTwips() const override;
    void SetTablePicture() override;
    void SetCaption(const UiText& caption) override;
    void SetTurnMarker(SeatIndex seat, bool theirTurn) override;
    void ShowLastPlay(SeatIndex seat, CardIndex card) override;
    void ShowPaidPot(SeatIndex seat) override;
    void ResetSeatPanel(SeatIndex seat) override;
    void SetCardsLeft(SeatIndex seat, int count) override;
    void SetMoney(SeatIndex seat, int amount) override;
    void SetPot(int amount) override;
    void AnimatePlay(SeatIndex seat, CardIndex card) override;
    void PlaySoundCue(std::string_view cue) override;
    void Pause() override;
    void ShowMessage(const std::string& cue) override;
    void ShowHandOver() override;
    std::string ShowGameOver(const std::array<std::int16_t, 4>& money) override;
    std::string ShowUserName(const std::string& secondButtonCaption) override;
    bool TopTenLoad() override;
    bool CheckTopTen() override;
    bool TopTenSave() override;
    void ShowTopTen() override;
    void RecoverDatabase() override;
    void SaveSettings() override;
    void CloseMainWindow() override;
    bool KeepsGames() const override { return true; }
    void KeepGame(const KeptGame& game) override;
    void DropKeptGame() override;
    std::optional<KeptGame> KeptGameToContinue() override;

    MGlobal& g;
    SevensTable* mTable;
    std::unique_ptr<QtMessenger> mMessenger;
    // Who sits at the table: the user here and three computer seats, or guests from other
    // computers in their place. Made before the game, which asks them for their moves.
    HostedSeats mSeats{g.giSkillLevel};
    // Between the game and this window: tells the guests, when there are any, what the table shows.
    HostBroadcast mBroadcast{static_cast<TableView&>(*this)};
    std::unique_ptr<SevensGame> mGame;
    NetworkPlay* mNetwork = nullptr;
    CommandLineAnswer mNetworkStart;
    // Menu entries a guest at another's table has no use for: they belong to a game of one's own.
    std::array<QAction*, 3> mnuOwnGame{};
    TopTenList mTopTen{};
    bool mActivated = false;
    bool mEnding = false;
    int mCardWidth = 0, mCardHeight = 0;
    // The last mouse position seen by the hover cues, twips, rounded.
    double miMoveX = 0, miMoveY = 0;

    HelpPanel* picHelp;
    // The window's caption as the game last gave it, for a change of language.
    UiText mCaption;
    Coach* mCoach;
    QAction* mnuSuggest = nullptr;
    QAction* mnuPlayMyHand = nullptr;
    // A kept game that could not be written is reported once a run.
    bool mKeepFailureShown = false;
    // The turn last kept: its deal, the turns taken in the hand, and who was to act.
    std::tuple<std::uint64_t, std::size_t, int> mLastKeptTurn{};
    // Set once the window has started to close: it closes only once.
    bool mClosed = false;
    bool mLoaded = false;
    // The close came while database work was under way; FinishClose saves the settings.
    bool mSavePostponed = false;

    QPointer<FAnimate> mAnimate; // the speed window while it is open
    std::array<QAction*, 2> mnuOption{};
    std::array<QAction*, 2> mnuAnimals{};
    std::array<QAction*, 3> mnuHelp{}; // 0 and 2; there is no entry 1
    QAction* mnuWinnings = nullptr;
    QAction* mnuFourColour = nullptr;
    // QWidget::saveGeometry() from the last time the window was not full screen.
    QByteArray mNormalGeometry;
};
