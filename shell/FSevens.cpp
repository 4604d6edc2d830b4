#include "shell/FSevens.h"

#include "opponents/ExpertChoice.h"

#include "shell/Coach.h"
#include "shell/HelpPanel.h"
#include "shell/NetworkPlay.h"
#include "shell/Preferences.h"
#include "users/FUserEdit.h"
#include "users/FUserStats.h"

#include "data/DatabaseAccess.h"
#include "data/KeptGameFile.h"
#include "data/SettingsFile.h"
#include "data/Startup.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/DatabaseWait.h"
#include "dialogs/FAnimate.h"
#include "dialogs/FGameOver.h"
#include "dialogs/FHandOver.h"
#include "dialogs/FHighScore.h"
#include "dialogs/FInformation.h"
#include "dialogs/FMessage.h"
#include "dialogs/FSendScore.h"
#include "dialogs/FTopTen.h"
#include "dialogs/QtMessenger.h"
#include "translations/Language.h"
#include "translations/ShownText.h"
#include "engine/SkillLevel.h"
#include "opponents/RandomNumber.h"
#include "platform/CardLibrary.h"
#include "platform/Twips.h"
#include "table/HoverCues.h"
#include "table/SevensTable.h"
#include "table/TableScale.h"
#include "table/sound/SoundCues.h"
#include "users/FUserName.h"

#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <random>

namespace {
// The pause after a computer seat's turn.
constexpr int kPauseMs = 330;

// Every menu's and entry's caption, by the name of its menu or action. They are given here once,
// so that a change of language names them all again.
struct MenuCaption {
    const char* control;
    const char* caption;
};
constexpr std::array kMenuCaptions{
    MenuCaption{"mnuFileH", QT_TRANSLATE_NOOP("FSevens", "&File")},
    MenuCaption{"mnuFile0", QT_TRANSLATE_NOOP("FSevens", "&New Game")},
    MenuCaption{"mnuSuggest", QT_TRANSLATE_NOOP("FSevens", "Suggest a &Card")},
    MenuCaption{"mnuPlayMyHand", QT_TRANSLATE_NOOP("FSevens", "&Play My Hand")},
    MenuCaption{"mnuHost", QT_TRANSLATE_NOOP("FSevens", "&Host a Table...")},
    MenuCaption{"mnuJoin", QT_TRANSLATE_NOOP("FSevens", "&Join a Table...")},
    MenuCaption{"mnuFile1", QT_TRANSLATE_NOOP("FSevens", "&Exit Sevens")},
    MenuCaption{"mnuSendScore", QT_TRANSLATE_NOOP("FSevens", "&Send Score...")},
    MenuCaption{"mnuTopTen", QT_TRANSLATE_NOOP("FSevens", "&Top Ten List...")},
    MenuCaption{"mnuUserH", QT_TRANSLATE_NOOP("FSevens", "&Users")},
    MenuCaption{"mnuUser0", QT_TRANSLATE_NOOP("FSevens", "&Edit Users...")},
    MenuCaption{"mnuUser1", QT_TRANSLATE_NOOP("FSevens", "&Change User...")},
    // Until a user is known; then "NAME's Stats...".
    MenuCaption{"mnuWinnings", QT_TRANSLATE_NOOP("FSevens", "&Your Statistics...")},
    MenuCaption{"mnuOptionHdr", QT_TRANSLATE_NOOP("FSevens", "&Options")},
    MenuCaption{"mnuOption0", QT_TRANSLATE_NOOP("FSevens", "Turn Sound &On")},
    MenuCaption{"mnuOption1", QT_TRANSLATE_NOOP("FSevens", "Turn Sound &Off")},
    MenuCaption{"mnuAnimals0", QT_TRANSLATE_NOOP("FSevens", "Turn &Animals On")},
    MenuCaption{"mnuAnimals1", QT_TRANSLATE_NOOP("FSevens", "Turn A&nimals Off")},
    MenuCaption{"mnuAnim", QT_TRANSLATE_NOOP("FSevens", "&Animation Speed...")},
    MenuCaption{"mnuFourColour", QT_TRANSLATE_NOOP("FSevens", "Four-&Colour Deck")},
    //: The Options submenu that lists the languages the game can speak.
    MenuCaption{"mnuLanguage", QT_TRANSLATE_NOOP("FSevens", "&Language")},
    //: The first entry of the language menu: the language the desktop is set to.
    MenuCaption{"mnuLanguageSystem", QT_TRANSLATE_NOOP("FSevens", "System default")},
    MenuCaption{"actFullScreen", QT_TRANSLATE_NOOP("FSevens", "&Full Screen")},
    MenuCaption{"mnuHelpH", QT_TRANSLATE_NOOP("FSevens", "&Help")},
    MenuCaption{"mnuHelp0", QT_TRANSLATE_NOOP("FSevens", "How to &Play...")},
    MenuCaption{"mnuHelp2", QT_TRANSLATE_NOOP("FSevens", "How to &Contact Us...")},
    MenuCaption{"mnuAbout", QT_TRANSLATE_NOOP("FSevens", "&About Sevens...")},
    MenuCaption{"mnuDistribute", QT_TRANSLATE_NOOP("FSevens", "&Distributing Sevens...")},
};

// The program's name, as the title of its own boxes.
constexpr const char* kProgramTitle = "MOX BIL! Sevens";

UiText ErrorLoadingProgram() { return UiText("FSevens", QT_TRANSLATE_NOOP("FSevens", "Error Loading Program")); }

} // namespace

FSevens::FSevens(MGlobal& globals, QWidget* parent)
    : QMainWindow(parent), g(globals), mTable(new SevensTable(this)),
      mMessenger(std::make_unique<QtMessenger>(this)), picHelp(new HelpPanel(mTable))
{
    setCentralWidget(mTable);
    mGame = std::make_unique<SevensGame>(g, mBroadcast, mSeats, std::random_device{}());
    mBroadcast.SetGame(mGame.get());
    mCoach = new Coach(*mGame, *mTable, kPauseMs, this);
    CreateNetworkPlay();
    CreateMenus();

    // The hand's clicks go to the game of this window's own, or to the host's table it sits at.
    connect(mTable, &SevensTable::tableMousePressed, this, [this](double x, double y) {
        if (GuestTable* guest = mNetwork->SeatedGuest()) {
            guest->MouseDown(static_cast<float>(x), static_cast<float>(y));
        } else {
            mGame->Form_MouseDown(static_cast<float>(x), static_cast<float>(y));
        }
    });
    connect(mTable, &SevensTable::tableClicked, this, [this] {
        if (GuestTable* guest = mNetwork->SeatedGuest()) {
            guest->Click();
        } else {
            mGame->Form_Click();
        }
    });
    connect(mTable, &SevensTable::tableMouseMoved, this, &FSevens::OnMouseMoved);
    connect(mTable, &SevensTable::scaleChanged, picHelp, &HelpPanel::Place);
    connect(mTable->cmdUser(), &QPushButton::clicked, this, [this] {
        if (GuestTable* guest = mNetwork->SeatedGuest()) {
            guest->PayPotClick();
        } else {
            mGame->cmdUser_Click();
        }
    });
    // Screen readers hear which cards of the hand a click would lay now.
    mTable->SetPlayableTest([this](CardIndex card) {
        GuestTable* guest = mNetwork->SeatedGuest();
        return guest ? guest->CanPlayNow(card) : mGame->CanPlayNow(card);
    });
    connect(mTable->cmdWantMore(), &QPushButton::clicked, this, [this] {
        FWantMore dialog(g, [this](const std::string& cue) { PlaySoundCue(cue); }, this);
        dialog.exec();
    });

    // Sounds play to their end while the window keeps painting; input waits until they are done.
    SetSoundPump([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

FSevens::~FSevens() { SetSoundPump({}); }

bool FSevens::Load()
{
    try {
        adjustSize();
        PlaceDialog(*this);
        RestoreWindow();
        mLoaded = LoadSteps();
        return mLoaded;
    } catch (const std::exception& error) {
        QApplication::beep();
        mMessenger->MessageBox(error.what(), ErrorLoadingProgram(), MessageIcon::Exclamation);
        return false;
    }
}

bool FSevens::LoadSteps()
{
    // A relative database folder in the settings is a folder of the program's, wherever the
    // program was started from.
    if (!QDir::setCurrent(QString::fromStdString(g.gsAppPath))) {
        throw std::runtime_error("The program's folder " + g.gsAppPath + " cannot be opened.");
    }
    mnuHelp[2]->setVisible(true);
    g.gsAppTitle = "MOX BIL! SEVENS v2.2";
    SetCaption(mGame->HandCaption());
    if (!cdtInit(mCardWidth, mCardHeight)) {
        // The card library says only that it failed: the box has no text.
        QApplication::beep();
        mMessenger->MessageBox(std::string(), ErrorLoadingProgram(), MessageIcon::Exclamation);
        return false;
    }
    mGame->LoadDeck();
    LoadSettingsAtStart(g, *mMessenger);
    UpdateOptionMenus();
    ShowFourColourDeck(LoadPreferences().fourColourDeck);
    if (!CheckDatabaseAtStart(g, *mMessenger)) {
        return false;
    }
    SeedRandom();
    // The Expert's own generator: a run's Experts think differently from the last run's.
    mGame->UseExpertSeed((static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}());
    mTable->SetTablePicture();
    if (g.gbScreen640) {
        setWindowState(Qt::WindowMaximized);
    }
    if (LoadPreferences().fullScreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
    return true;
}

void FSevens::RestoreWindow()
{
    // The size and place (maximised or not) as they were before any full screen; full screen
    // itself follows once the rest has loaded.
    const QByteArray geometry = LoadPreferences().windowGeometry;
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
    RememberNormalGeometry();
}

void FSevens::RememberNormalGeometry()
{
    if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMinimized))) {
        mNormalGeometry = saveGeometry();
    }
}

void FSevens::SaveWindow()
{
    RememberNormalGeometry();
    Preferences preferences = LoadPreferences();
    preferences.windowGeometry = mNormalGeometry;
    preferences.fullScreen = isFullScreen();
    SavePreferences(preferences);
}

void FSevens::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void FSevens::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        RememberNormalGeometry();
    } else if (event->type() == QEvent::LanguageChange) {
        // The player chose another language: everything the window says, at once.
        NameMenus();
        setWindowTitle(ShownText(mCaption));
        if (mLoaded) {
            ShowPlayerNames();
        }
        picHelp->NameTexts();
    }
}

void FSevens::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    RememberNormalGeometry();
}

void FSevens::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    RememberNormalGeometry();
}

QAction* FSevens::AddMenuEntry(QMenu& menu, const char* control, const QKeySequence& shortcut)
{
    QAction* entry = menu.addAction(QString());
    entry->setObjectName(QString::fromLatin1(control));
    entry->setShortcut(shortcut);
    return entry;
}

void FSevens::CreateMenus()
{
    const auto menu = [this](const char* control) {
        QMenu* created = menuBar()->addMenu(QString());
        created->setObjectName(QString::fromLatin1(control));
        return created;
    };
    const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };

    QMenu& file = *menu("mnuFileH");
    mnuOwnGame[0] = AddMenuEntry(file, "mnuFile0", key(Qt::CTRL | Qt::Key_N));
    connect(mnuOwnGame[0], &QAction::triggered, this,
            [this] {
                mCoach->SetPlayMyHand(false);
                mGame->NewGame();
            });
    // The coach: the Expert's card for the user's turn, or the Expert playing the user's cards.
    mnuSuggest = AddMenuEntry(file, "mnuSuggest", key(QKeyCombination(Qt::Key_H)));
    mnuSuggest->setEnabled(false);
    connect(mnuSuggest, &QAction::triggered, mCoach, &Coach::Suggest);
    mnuPlayMyHand = AddMenuEntry(file, "mnuPlayMyHand", key(QKeyCombination(Qt::Key_D)));
    mnuPlayMyHand->setCheckable(true);
    mnuOwnGame[2] = mnuPlayMyHand;
    connect(mnuPlayMyHand, &QAction::toggled, mCoach, &Coach::SetPlayMyHand);
    connect(mCoach, &Coach::playMyHandChanged, mnuPlayMyHand, &QAction::setChecked);
    file.addSeparator()->setObjectName(QStringLiteral("mnuSepNetwork"));
    connect(AddMenuEntry(file, "mnuHost", QKeySequence()), &QAction::triggered, mNetwork, &NetworkPlay::ShowHostWindow);
    connect(AddMenuEntry(file, "mnuJoin", QKeySequence()), &QAction::triggered, mNetwork, &NetworkPlay::AskAndJoin);
    connect(AddMenuEntry(file, "mnuFile1", key(Qt::CTRL | Qt::Key_X)), &QAction::triggered,
            this, &QWidget::close);
    file.addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    connect(AddMenuEntry(file, "mnuSendScore", key(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] {
                FSendScore dialog(g, *mMessenger, this);
                dialog.exec();
            });
    connect(AddMenuEntry(file, "mnuTopTen", key(Qt::CTRL | Qt::Key_T)), &QAction::triggered,
            this, &FSevens::mnuTopTenClick);

    QMenu& users = *menu("mnuUserH");
    connect(AddMenuEntry(users, "mnuUser0", key(Qt::CTRL | Qt::Key_U)), &QAction::triggered,
            this, &FSevens::mnuEditUsersClick);
    mnuOwnGame[1] = AddMenuEntry(users, "mnuUser1", key(Qt::CTRL | Qt::Key_C));
    connect(mnuOwnGame[1], &QAction::triggered,
            this, [this] { mGame->ChangeUser(false); });
    users.addSeparator()->setObjectName(QStringLiteral("mnuSep4"));
    mnuWinnings = AddMenuEntry(users, "mnuWinnings", key(QKeyCombination(Qt::Key_F9)));
    connect(mnuWinnings, &QAction::triggered, this, &FSevens::mnuWinningsClick);

    QMenu& options = *menu("mnuOptionHdr");
    mnuOption[0] = AddMenuEntry(options, "mnuOption0", key(QKeyCombination(Qt::Key_F5)));
    connect(mnuOption[0], &QAction::triggered, this, [this] {
        g.gbSoundOn = true;
        UpdateOptionMenus();
        PlaySoundCue("SOUNDON");
    });
    mnuOption[1] = AddMenuEntry(options, "mnuOption1", key(QKeyCombination(Qt::Key_F6)));
    connect(mnuOption[1], &QAction::triggered, this, [this] {
        // The setting changes before its sound, which is still heard: a close during the sound
        // keeps the new setting.
        g.gbSoundOn = false;
        UpdateOptionMenus();
        ::PlaySoundCue(true, "SOUNDOFF");
    });
    mnuAnimals[0] = AddMenuEntry(options, "mnuAnimals0", key(Qt::CTRL | Qt::Key_A));
    connect(mnuAnimals[0], &QAction::triggered, this, [this] {
        g.gbAnimalsOn = true;
        UpdateOptionMenus();
        PlaySoundCue("ANIMALSON");
    });
    mnuAnimals[1] = AddMenuEntry(options, "mnuAnimals1", key(Qt::CTRL | Qt::Key_Z));
    connect(mnuAnimals[1], &QAction::triggered, this, [this] {
        g.gbAnimalsOn = false;
        UpdateOptionMenus();
        PlaySoundCue("ANIMALSOFF");
    });
    options.addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    connect(AddMenuEntry(options, "mnuAnim", key(QKeyCombination(Qt::Key_F7))), &QAction::triggered, this,
            [this] {
                // One speed window at a time: asking again brings the open one forward.
                if (!mAnimate) {
                    mAnimate = new FAnimate(g, this);
                }
                mAnimate->show();
                mAnimate->raise();
                mAnimate->activateWindow();
            });
    options.addSeparator()->setObjectName(QStringLiteral("mnuSep5"));
    mnuFourColour = AddMenuEntry(options, "mnuFourColour", QKeySequence());
    mnuFourColour->setCheckable(true);
    connect(mnuFourColour, &QAction::triggered, this, [this](bool on) {
        ShowFourColourDeck(on);
        Preferences preferences = LoadPreferences();
        preferences.fourColourDeck = on;
        SavePreferences(preferences);
    });
    CreateLanguageMenu(options);

    // Full screen has no menu entry of its own: F11 anywhere in the window.
    auto* fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("actFullScreen"));
    fullScreen->setShortcut(key(QKeyCombination(Qt::Key_F11)));
    addAction(fullScreen);
    connect(fullScreen, &QAction::triggered, this, &FSevens::ToggleFullScreen);

    QMenu& help = *menu("mnuHelpH");
    mnuHelp[0] = AddMenuEntry(help, "mnuHelp0", key(QKeyCombination(Qt::Key_F1)));
    connect(mnuHelp[0], &QAction::triggered, picHelp, &HelpPanel::ShowPanel);
    // The contact entry shows once the window has loaded. It and "About" take the help away
    // first, so the table is there again when their window closes.
    mnuHelp[2] = AddMenuEntry(help, "mnuHelp2", key(QKeyCombination(Qt::Key_F3)));
    mnuHelp[2]->setVisible(false);
    connect(mnuHelp[2], &QAction::triggered, this, [this] {
        picHelp->hide();
        FContact dialog(this);
        dialog.exec();
    });
    help.addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    connect(AddMenuEntry(help, "mnuAbout", key(Qt::CTRL | Qt::Key_B)), &QAction::triggered,
            this, [this] {
                picHelp->hide();
                FAbout dialog(this);
                dialog.exec();
            });
    connect(AddMenuEntry(help, "mnuDistribute", key(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, [this] {
                FDistribute dialog(this);
                dialog.exec();
            });
    NameMenus();
}

void FSevens::CreateLanguageMenu(QMenu& options)
{
    QMenu* languages = options.addMenu(QString());
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    languages->menuAction()->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(languages);
    const QString chosen = LoadPreferences().language;
    const auto add = [&](const QString& control, const QString& code, const QString& caption) {
        QAction* entry = languages->addAction(caption);
        entry->setObjectName(control);
        entry->setCheckable(true);
        entry->setChecked(code == chosen);
        entry->setData(code);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [code] {
            Preferences preferences = LoadPreferences();
            preferences.language = code;
            SavePreferences(preferences);
            UseLanguage(LanguageForChoice(code));
        });
    };
    add(QStringLiteral("mnuLanguageSystem"), QString(), QString());
    languages->addSeparator();
    // Each language by its own name, as its speakers look for it; English among them.
    add(QStringLiteral("mnuLanguage_en"), QStringLiteral("en"), QStringLiteral("English"));
    for (const Language& language : Languages()) {
        add(QStringLiteral("mnuLanguage_") + language.code, language.code, language.ownName);
    }
}

void FSevens::NameMenus()
{
    for (const MenuCaption& entry : kMenuCaptions) {
        const QString name = QString::fromLatin1(entry.control);
        const QString caption = tr(entry.caption);
        if (QMenu* menu = findChild<QMenu*>(name))
            menu->setTitle(caption);
        else if (QAction* action = findChild<QAction*>(name))
            action->setText(caption);
    }
}

void FSevens::UpdateOptionMenus()
{
    // Of each pair only the entry that changes the current state shows.
    mnuOption[0]->setVisible(!g.gbSoundOn);
    mnuOption[1]->setVisible(g.gbSoundOn);
    mnuAnimals[0]->setVisible(!g.gbAnimalsOn);
    mnuAnimals[1]->setVisible(g.gbAnimalsOn);
}

void FSevens::ShowFourColourDeck(bool on)
{
    mnuFourColour->setChecked(on);
    cdtSetFourColours(on);
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mTable->Seat(seat).SetFourColours(on);
    }
    if (GuestTable* guest = mNetwork->SeatedGuest()) {
        guest->Redraw();
    } else {
        mGame->RedrawCards();
    }
}

void FSevens::ShowPlayerNames()
{
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mTable->Seat(seat).SetName(QString::fromStdString(SeatName(g, seat)));
    }
    mNetwork->UserChanged();
    // The caption keeps "Level 1"; the level the opponents play is on the user's own seat.
    mTable->Seat(kUserSeat).SetToolTip(tr("Skill Level: %1").arg(SkillLevelName(SkillLevelText(g.giSkillLevel))));
    // The name's own "&" is a letter, not an access key.
    QString name = QString::fromStdString(TrimBlanks(g.gUser.name)).toUpper();
    //: The Users menu's entry that shows the statistics of the user %1 (the name in capitals).
    mnuWinnings->setText(tr("%1's Stats...").arg(name.replace(QLatin1Char('&'), QStringLiteral("&&"))));
}

void FSevens::mnuTopTenClick()
{
    g.giTopTenPos = kNoTopTenRow;
    ShowTopTen();
    if (g.gbDBError) {
        RecoverDatabase();
    }
}

void FSevens::mnuEditUsersClick()
{
    ShowUserEdit(g, *mMessenger, [this] { ShowPlayerNames(); }, this);
    if (g.gbDBError) {
        RecoverDatabase();
    }
}

void FSevens::mnuWinningsClick()
{
    FUserStats dialog(g, this);
    dialog.exec();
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
    // A close while the dialog's work went on (a signal, say) ends the program, not this start.
    if (mClosed && result != UserNameResult::EndProgram && !g.gbDBError) {
        return;
    }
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
    if (mClosed) {
        return;
    }
    if (result != UserNameResult::Accepted) {
        close();
        return;
    }
    ShowPlayerNames();
    // The keys of the hand work from the first deal on.
    mTable->setFocus(Qt::OtherFocusReason);
    if (mNetworkStart.hostPort != 0 || !mNetworkStart.joinHost.isEmpty()) {
        // Once the first deal is on the table and the user's turn is ready.
        QTimer::singleShot(0, this, [this] {
            if (mNetworkStart.hostPort != 0) {
                mNetwork->Host(mNetworkStart.hostPort, mNetworkStart.tableCode);
            } else {
                mNetwork->Join(TableAddress{mNetworkStart.joinHost, mNetworkStart.joinPort, mNetworkStart.tableCode});
            }
        });
    }
    if (const auto kept = KeptGameToContinue()) {
        mGame->ContinueGame(*kept);
    } else {
        mGame->StartGame(true);
    }
}

void FSevens::CreateNetworkPlay()
{
    NetworkPlay::Window window;
    window.showNames = [this] {
        if (mLoaded) {
            ShowPlayerNames();
        }
    };
    window.enterTable = [this] { EnableOwnGame(false); };
    window.ownGameAgain = [this] {
        EnableOwnGame(true);
        // The game left for the table waits, kept as it was; otherwise a fresh one.
        if (const auto kept = KeptGameToContinue()) {
            mGame->ContinueGame(*kept);
        } else {
            mGame->NewGame();
        }
    };
    window.quit = [this] { close(); };
    window.changeUser = [this] {
        EnableOwnGame(true);
        mGame->ChangeUser(false);
    };
    window.tell = [this](const UiText& text) { mMessenger->MessageBox(text, kProgramTitle, MessageIcon::Information); };
    mNetwork = new NetworkPlay(g, *mGame, mSeats, mBroadcast, static_cast<TableView&>(*this), std::move(window), this);
}

void FSevens::EnableOwnGame(bool on)
{
    mCoach->SetPlayMyHand(false);
    mCoach->UserTurn(false);
    mnuSuggest->setEnabled(false);
    for (QAction* entry : mnuOwnGame) {
        entry->setEnabled(on);
    }
}

void FSevens::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (mClosed) {
        return;
    }
    mClosed = true;
    picHelp->hide();
    // The guests hear at once that the table is closed; a guest says goodbye to its host.
    mNetwork->Close();
    // Whatever turn is waiting gives up, and so does any window or sound it waits on.
    mGame->AbandonDeal();
    mTable->AbandonWaits();
    StopSoundCue();
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            dialog->reject();
        }
    }
    cdtTerm();
    // Database work under way (a new user's id, say) decides what the settings must hold: they
    // are saved once it is done and the event loop has ended.
    if (DatabaseWorkRunning()) {
        mSavePostponed = true;
        return;
    }
    SaveOnClose();
}

void FSevens::SaveOnClose()
{
    // The settings are kept unless the program is ending on a fatal error, or never loaded them.
    if (!mEnding && mLoaded) {
        Ini_Save(g, isMaximized(), *mMessenger);
        SaveWindow();
    }
}

void FSevens::FinishClose()
{
    if (mSavePostponed) {
        mSavePostponed = false;
        SaveOnClose();
    }
}

namespace {

// The keys of the user's hand; none with Ctrl, Alt or Meta, which belong to the menus.
std::optional<SevensGame::HandKey> HandKeyOf(const QKeyEvent& event)
{
    using Key = SevensGame::HandKey;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    // A held arrow walks on; a held Enter must not go on playing the cards that slide under it.
    switch (event.key()) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return event.isAutoRepeat() ? std::nullopt : std::optional(Key::Play);
    case Qt::Key_P:
        return event.isAutoRepeat() ? std::nullopt : std::optional(Key::PayPot);
    default:
        return std::nullopt;
    }
}

} // namespace

void FSevens::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (picHelp->isVisibleTo(this) && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // While the help shows, its "&Close" answers both Enter and Escape.
        picHelp->cmdHelp()->click();
        return;
    }
    // The hand's keys reach here from the table, or from a button that did not want them; the
    // help panel lies over the hand and keeps them from it.
    if (const auto handKey = HandKeyOf(*event); handKey && !picHelp->isVisibleTo(this)) {
        // A key of the hand takes the hand back from the computer.
        mCoach->SetPlayMyHand(false);
        if (*handKey == SevensGame::HandKey::PayPot) {
            mTable->cmdUser()->click();
        } else if (GuestTable* guest = mNetwork->SeatedGuest()) {
            guest->KeyPress(*handKey);
        } else {
            mGame->KeyPress(*handKey);
        }
        return;
    }
    if (key != Qt::Key_Escape) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The box's title is a name, the same in every language.
    if (AskYesNo(this, UiText("FSevens", QT_TRANSLATE_NOOP("FSevens", "Are you sure you wish to exit Sevens?")),
                 "Vantrel")) {
        close();
    }
}

void FSevens::EndProgram()
{
    mEnding = true;
    close();
    QCoreApplication::exit(1);
}

void FSevens::OnMouseMoved(double x, double y)
{
    // Nothing sounds while the help lies over the table, and the pointer's place is not kept.
    GuestTable* guest = mNetwork->SeatedGuest();
    if (!(guest ? guest->IsMyTurn() : mGame->State().mbUserTurn) || picHelp->isVisibleTo(this)) {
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
void FSevens::ShowHandHighlight(int position) { mTable->SetHandHighlight(position); }
int FSevens::OuterWidthTwips() const
{
    // The window's width at the design's scale: the table at its design width and the window's
    // frame round it, so the hand keeps its place on the table at every size.
    const int frame = frameGeometry().width() - mTable->width();
    return static_cast<int>(PixelsToTwips(TableScale::kDesignSize.width() + frame));
}
void FSevens::SetTablePicture()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mTable->SetTablePicture();
    QApplication::restoreOverrideCursor();
}
void FSevens::SetCaption(const UiText& caption)
{
    mCaption = caption;
    setWindowTitle(ShownText(caption));
}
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

bool FSevens::TopTenLoad()
{
    return AwaitDatabase([this] { return ::TopTenLoad(g, mTopTen, *mMessenger); });
}

bool FSevens::CheckTopTen()
{
    return ::CheckTopTen(g, mTopTen, [this] {
        FHighScore dialog([this](const std::string& cue) { PlaySoundCue(cue); }, this);
        dialog.exec();
    });
}

bool FSevens::TopTenSave()
{
    // The entry CheckTopTen put in; it goes into the list as the table holds it now.
    const TopTenEntry entry = mTopTen[static_cast<std::size_t>(g.giTopTenPos)];
    return AwaitDatabase([this, &entry] { return ::TopTenSave(g, entry, *mMessenger); });
}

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

void FSevens::KeepGame(const KeptGame& game)
{
    const bool userTurn = game.next == KeptGame::Next::User;
    mnuSuggest->setEnabled(userTurn);
    if (game.next == KeptGame::Next::NewHand) {
        mCoach->SetPlayMyHand(false);
    }
    // The coach hears of a new turn, not of the same turn kept again (with the coached mark).
    const auto turn = std::tuple(mGame->DealGeneration(), game.turns.size(), static_cast<int>(game.next));
    if (turn != mLastKeptTurn) {
        mLastKeptTurn = turn;
        mCoach->UserTurn(userTurn);
    }
    if (mClosed || game.userId <= 0) {
        return;
    }
    try {
        WriteKeptGame(KeptGamePath(g, game.userId), game);
    } catch (const std::exception& error) {
        const UiText text("FSevens", QT_TRANSLATE_NOOP("FSevens", "The game in progress could not be kept: %1"),
                          {error.what()});
        std::fprintf(stderr, "%s\n", text.English().c_str());
        if (!mKeepFailureShown) {
            mKeepFailureShown = true;
            // Told once the turn is over, not in the middle of it.
            QTimer::singleShot(0, this, [this, text] { mMessenger->MessageBox(text, kProgramTitle, MessageIcon::Exclamation); });
        }
    }
}

void FSevens::DropKeptGame()
{
    mnuSuggest->setEnabled(false);
    mCoach->SetPlayMyHand(false);
    mCoach->UserTurn(false);
    mLastKeptTurn = {};
    if (!mClosed && g.gUser.userid > 0) {
        RemoveKeptGame(KeptGamePath(g, g.gUser.userid));
    }
}

std::optional<KeptGame> FSevens::KeptGameToContinue()
{
    if (g.gUser.userid <= 0) {
        return std::nullopt;
    }
    const std::string path = KeptGamePath(g, g.gUser.userid);
    KeptGameFound found = ReadKeptGame(path);
    if (found.game && found.game->userId != g.gUser.userid) {
        RemoveKeptGame(path);
        found = {std::nullopt, "kept for another user"};
    }
    if (!found.damage.empty()) {
        mMessenger->MessageBox(
            UiText("FSevens", QT_TRANSLATE_NOOP("FSevens", "The game you left could not be read (%1) and was discarded."),
                   {found.damage}),
            kProgramTitle, MessageIcon::Exclamation);
        return std::nullopt;
    }
    if (!found.game) {
        return std::nullopt;
    }
    const bool yes =
        AskYesNo(this, UiText("FSevens", QT_TRANSLATE_NOOP("FSevens", "Continue the game you left?")), kProgramTitle);
    if (mClosed) {
        return std::nullopt; // the program is ending: the game stays kept for the next start
    }
    if (yes) {
        return found.game;
    }
    RemoveKeptGame(path);
    return std::nullopt;
}
