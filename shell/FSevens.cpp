#include "shell/FSevens.h"

#include "data/DatabaseAccess.h"
#include "data/SettingsFile.h"
#include "data/Startup.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/FAnimate.h"
#include "dialogs/FGameOver.h"
#include "dialogs/FHandOver.h"
#include "dialogs/FHighScore.h"
#include "dialogs/FMessage.h"
#include "dialogs/FTopTen.h"
#include "dialogs/QtMessenger.h"
#include "opponents/RandomNumber.h"
#include "platform/CardLibrary.h"
#include "platform/Twips.h"
#include "table/HoverCues.h"
#include "table/SevensTable.h"
#include "table/sound/SoundCues.h"
#include "users/FUserName.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <random>

namespace {
// The pause after a computer seat's turn.
constexpr int kPauseMs = 330;
} // namespace

FSevens::FSevens(MGlobal& globals, QWidget* parent)
    : QMainWindow(parent), g(globals), mTable(new SevensTable(this)),
      mMessenger(std::make_unique<QtMessenger>(this))
{
    setCentralWidget(mTable);
    mGame = std::make_unique<SevensGame>(g, static_cast<TableView&>(*this), std::random_device{}());
    CreateMenus();

    connect(mTable, &SevensTable::tableMousePressed, this,
            [this](double x, double y) { mGame->Form_MouseDown(static_cast<float>(x), static_cast<float>(y)); });
    connect(mTable, &SevensTable::tableClicked, this, [this] { mGame->Form_Click(); });
    connect(mTable, &SevensTable::tableMouseMoved, this, &FSevens::OnMouseMoved);
    connect(mTable->cmdUser(), &QPushButton::clicked, this, [this] { mGame->cmdUser_Click(); });

    // Sounds play to their end while the window keeps painting; input waits until they are done.
    SetSoundPump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

FSevens::~FSevens() { SetSoundPump({}); }

bool FSevens::Load()
{
    g.gsAppTitle = "MOX BIL! SEVENS v2.2";
    SetCaption(g.gsAppTitle + " - Level 1 (1st Hand)");
    if (!cdtInit(mCardWidth, mCardHeight)) {
        QApplication::beep();
        QMessageBox::warning(this, tr("Error Loading Program"), QString());
        return false;
    }
    mGame->LoadDeck();
    LoadSettingsAtStart(g, *mMessenger);
    UpdateOptionMenus();
    if (!CheckDatabaseAtStart(g, *mMessenger)) {
        return false;
    }
    SeedRandom();
    mTable->SetTablePicture();
    adjustSize();
    PlaceDialog(*this);
    if (g.gbScreen640) {
        setWindowState(Qt::WindowMaximized);
    }
    return true;
}

void FSevens::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { mGame->NewGame(); });
    file->addAction(tr("&Exit Sevens"), QKeySequence(Qt::CTRL | Qt::Key_X), this, &QWidget::close);
    file->addSeparator();
    file->addAction(tr("&Top Ten List..."), QKeySequence(Qt::CTRL | Qt::Key_T), this, [this] {
        g.giTopTenPos = kNoTopTenRow;
        ShowTopTen();
        if (g.gbDBError) {
            RecoverDatabase();
        }
    });

    QMenu* users = menuBar()->addMenu(tr("&Users"));
    users->addAction(tr("&Change User..."), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                     [this] { mGame->ChangeUser(false); });

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    mnuOption[0] = options->addAction(tr("Turn Sound &On"), QKeySequence(Qt::Key_F5), this, [this] {
        g.gbSoundOn = true;
        PlaySoundCue("SOUNDON");
        UpdateOptionMenus();
    });
    mnuOption[1] = options->addAction(tr("Turn Sound &Off"), QKeySequence(Qt::Key_F6), this, [this] {
        PlaySoundCue("SOUNDOFF");
        g.gbSoundOn = false;
        UpdateOptionMenus();
    });
    mnuAnimals[0] = options->addAction(tr("Turn &Animals On"), QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] {
        PlaySoundCue("ANIMALSON");
        g.gbAnimalsOn = true;
        UpdateOptionMenus();
    });
    mnuAnimals[1] = options->addAction(tr("Turn A&nimals Off"), QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] {
        PlaySoundCue("ANIMALSOFF");
        g.gbAnimalsOn = false;
        UpdateOptionMenus();
    });
    options->addSeparator();
    options->addAction(tr("&Animation Speed..."), QKeySequence(Qt::Key_F7), this, [this] {
        // One speed window at a time: asking again brings the open one forward.
        if (!mAnimate) {
            mAnimate = new FAnimate(g, this);
        }
        mAnimate->show();
        mAnimate->raise();
        mAnimate->activateWindow();
    });
}

void FSevens::UpdateOptionMenus()
{
    // Of each pair only the entry that changes the current state shows.
    mnuOption[0]->setVisible(!g.gbSoundOn);
    mnuOption[1]->setVisible(g.gbSoundOn);
    mnuAnimals[0]->setVisible(!g.gbAnimalsOn);
    mnuAnimals[1]->setVisible(g.gbAnimalsOn);
}

void FSevens::ShowPlayerNames()
{
    const std::array<const std::string*, 4> names{&g.gUser.player1, &g.gUser.player2, &g.gUser.player3,
                                                  &g.gUser.name};
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mTable->Seat(seat).SetName(QString::fromStdString(*names[seat]));
    }
}

void FSevens::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!mActivated) {
        mActivated = true;
        // Ask for the player once the table is on the screen.
        QTimer::singleShot(0, this, &FSevens::FirstActivation);
    }
}

void FSevens::FirstActivation()
{
    UserNameResult result = ::ShowUserName(g, *mMessenger, "E&xit", this);
    if (result == UserNameResult::EndProgram) {
        EndProgram();
        return;
    }
    if (g.gbDBError) {
        // The database went missing: the program folder's copy is tried once.
        if (!::RecoverDatabase(g)) {
            EndProgram();
            return;
        }
        result = ::ShowUserName(g, *mMessenger, "E&xit", this);
        if (g.gbDBError || result == UserNameResult::EndProgram) {
            EndProgram();
            return;
        }
    }
    if (result != UserNameResult::Accepted) {
        close();
        return;
    }
    ShowPlayerNames();
    mGame->StartGame(true);
}

void FSevens::closeEvent(QCloseEvent* event)
{
    // Whatever turn is waiting gives up; the settings are kept unless the program is ending on a
    // fatal error.
    mGame->AbandonDeal();
    mTable->AbandonWaits();
    if (!mEnding) {
        cdtTerm();
        Ini_Save(g, isMaximized(), *mMessenger);
    }
    event->accept();
}

void FSevens::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (QMessageBox::question(this, tr("Vantrel"), tr("Are you sure you wish to exit Sevens?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        close();
    }
}

void FSevens::EndProgram()
{
    mEnding = true;
    close();
    QCoreApplication::exit(0);
}

void FSevens::OnMouseMoved(double x, double y)
{
    if (!mGame->State().mbUserTurn) {
        return;
    }
    const std::string_view cue = HoverCue(x, y, miMoveX, miMoveY, g.gbAnimalsOn);
    miMoveX = std::nearbyint(x);
    miMoveY = std::nearbyint(y);
    if (!cue.empty()) {
        PlaySoundCue(cue);
    }
}

// --- TableView ----------------------------------------------------------------------------------

void FSevens::ClearTable() { mTable->ClearTable(); }
void FSevens::SetPersistentDrawing(bool on) { mTable->SetPersistentDrawing(on); }
void FSevens::DrawCardsPlayed(const CardList& cards) { mTable->DrawCardsPlayed(cards); }
void FSevens::DrawUserHand(const CardList& hand, int handX, int handY, int spacing)
{
    mTable->DrawUserHand(hand, handX, handY, spacing);
}
int FSevens::OuterWidthTwips() const { return static_cast<int>(PixelsToTwips(frameGeometry().width())); }
void FSevens::SetTablePicture()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mTable->SetTablePicture();
    QApplication::restoreOverrideCursor();
}
void FSevens::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
void FSevens::SetTurnMarker(SeatIndex seat, bool theirTurn) { mTable->Seat(seat).SetTurnMarker(theirTurn); }
void FSevens::ShowLastPlay(SeatIndex seat, CardIndex card) { mTable->Seat(seat).ShowLastPlay(card); }
void FSevens::ShowPaidPot(SeatIndex seat) { mTable->Seat(seat).ShowPaidPot(); }
void FSevens::ResetSeatPanel(SeatIndex seat) { mTable->Seat(seat).Reset(); }
void FSevens::SetCardsLeft(SeatIndex seat, int count) { mTable->Seat(seat).SetCardsLeft(count); }
void FSevens::SetMoney(SeatIndex seat, int amount) { mTable->Seat(seat).SetMoney(amount); }
void FSevens::SetPot(int amount) { mTable->SetPot(amount); }

void FSevens::AnimatePlay(SeatIndex seat, CardIndex card)
{
    mTable->PlayFromSeat(seat, card, g.glAnimSpeed / 1000);
}

void FSevens::PlaySoundCue(std::string_view cue) { ::PlaySoundCue(g.gbSoundOn, std::string(cue)); }

void FSevens::Pause() { mTable->Pause(kPauseMs); }

void FSevens::ShowMessage(const std::string& cue)
{
    FMessage dialog(g, this);
    // The hint opens at once; its sound plays as it shows.
    QTimer::singleShot(0, &dialog, [this, cue] { PlaySoundCue(cue); });
    dialog.exec();
}

void FSevens::ShowHandOver()
{
    FHandOver dialog(g, [this](const std::string& cue) { PlaySoundCue(cue); }, this);
    dialog.exec();
}

std::string FSevens::ShowGameOver(const std::array<std::int16_t, 4>& money)
{
    return ::ShowGameOver(g, money, [this](const std::string& cue) { PlaySoundCue(cue); }, *mMessenger, this);
}

std::string FSevens::ShowUserName(const std::string& secondButtonCaption)
{
    const UserNameResult result = ::ShowUserName(g, *mMessenger, secondButtonCaption, this);
    switch (result) {
    case UserNameResult::Accepted:
        ShowPlayerNames();
        return "O";
    case UserNameResult::Left:
        return "X";
    case UserNameResult::EndProgram:
        EndProgram();
        return "X";
    case UserNameResult::DatabaseFailure:
        break;
    }
    return {};
}

void FSevens::TopTenLoad() { ::TopTenLoad(g, mTopTen, *mMessenger); }

bool FSevens::CheckTopTen()
{
    return ::CheckTopTen(g, mTopTen, [this] {
        FHighScore dialog([this](const std::string& cue) { PlaySoundCue(cue); }, this);
        dialog.exec();
    });
}

void FSevens::TopTenSave() { ::TopTenSave(g, mTopTen, *mMessenger); }

void FSevens::ShowTopTen() { ::ShowTopTen(g, *mMessenger, this); }

void FSevens::RecoverDatabase()
{
    if (::RecoverDatabase(g)) {
        mGame->ChangeUser(true);
    } else {
        EndProgram();
    }
}

void FSevens::SaveSettings() { Ini_Save(g, isMaximized(), *mMessenger); }

void FSevens::CloseMainWindow() { close(); }
