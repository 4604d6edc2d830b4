// The main window's menus and help panel as a player meets them: every entry in its place with
// its shortcut, the help over the table, the Escape question, the statistics entry that follows
// the player, and the recovery after a database that went away.

#include "data/UserData.h"
#include "platform/CardLibrary.h"
#include "shell/Preferences.h"
#include "shell/HelpPanel.h"
#include "table/SevensTable.h"
#include "table/sound/SoundCues.h"
#include "tests/data/RecordingMessenger.h"
#include "tests/shell/MainWindowFixture.h"
#include "translations/Language.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Answers every message box that opens until it goes out of scope: Yes where there is one,
// else OK. The titles are noted in order.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            titles << box->windowTitle();
            QAbstractButton* button = box->button(QMessageBox::Yes);
            (button != nullptr ? button : box->button(QMessageBox::Ok))->click();
        });
        mTimer.start(0);
    }
    QStringList titles;

private:
    QTimer mTimer;
};

} // namespace

class MainWindowMenusTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;

    HelpPanel& help() { return f.window->Help(); }

    // The program's own settings store, apart from the other tests' and the user's.
    QTemporaryDir mConfig;

private slots:
    void initTestCase()
    {
        // Before the first window reads the store: Qt takes the folder once.
        QVERIFY(mConfig.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mConfig.path()));
    }
    void init()
    {
        QFile::remove(f.path(QStringLiteral("MoxBil.mdb")));
        f.createDatabase();
        f.writeSettings({});
        QVERIFY(f.open());
    }
    void cleanup()
    {
        f.window.reset();
        UseLanguage(QString());
        SetWaveSource({});
    }

    void everyEntryInItsPlace()
    {
        QStringList seen;
        for (QAction* menu : f.window->menuBar()->actions()) {
            seen << menu->text();
            for (QAction* entry : menu->menu()->actions()) {
                seen << (entry->isSeparator() ? QStringLiteral("-")
                                              : QStringLiteral("%1 %2 %3%4")
                                                    .arg(entry->objectName(), entry->text(),
                                                         entry->shortcut().toString(),
                                                         entry->isVisible() ? "" : " (hidden)"));
            }
        }
        const QStringList expected{
            "&File",
            "mnuFile0 &New Game Ctrl+N",
            "mnuSuggest Suggest a &Card H",
            "mnuPlayMyHand &Play My Hand D",
            "-",
            "mnuHost &Host a Table... ",
            "mnuJoin &Join a Table... ",
            "mnuFile1 &Exit Sevens Ctrl+X",
            "-",
            "mnuSendScore &Send Score... Ctrl+S",
            "mnuTopTen &Top Ten List... Ctrl+T",
            "&Users",
            "mnuUser0 &Edit Users... Ctrl+U",
            "mnuUser1 &Change User... Ctrl+C",
            "-",
            "mnuWinnings &Your Statistics... F9",
            "&Options",
            // Sound and animals are off in the settings: only the entries that turn them on show.
            "mnuOption0 Turn Sound &On F5",
            "mnuOption1 Turn Sound &Off F6 (hidden)",
            "mnuAnimals0 Turn &Animals On Ctrl+A",
            "mnuAnimals1 Turn A&nimals Off Ctrl+Z (hidden)",
            "-",
            "mnuAnim &Animation Speed... F7",
            "-",
            "mnuFourColour Four-&Colour Deck ",
            "mnuLanguage &Language ",
            "&Help",
            "mnuHelp0 How to &Play... F1",
            "mnuHelp2 How to &Contact Us... F3",
            "-",
            "mnuAbout &About Sevens... Ctrl+B",
            "mnuDistribute &Distributing Sevens... Ctrl+D",
        };
        QCOMPARE(seen, expected);
    }

    void shortcutsOpenTheirWindows_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("statistics") << QKeySequence(Qt::Key_F9) << "Ann's Statistics...";
        QTest::newRow("user editor") << QKeySequence(Qt::CTRL | Qt::Key_U) << "Add, Edit or Delete Users...";
        QTest::newRow("top ten") << QKeySequence(Qt::CTRL | Qt::Key_T) << "MOX BIL! Sevens - Top Ten List";
        QTest::newRow("change user") << QKeySequence(Qt::CTRL | Qt::Key_C) << "MOX BIL! Sevens";
        QTest::newRow("send score") << QKeySequence(Qt::CTRL | Qt::Key_S) << "Submitting a Top Score...";
        QTest::newRow("contact") << QKeySequence(Qt::Key_F3) << "Contacting Fennick Software";
        QTest::newRow("about") << QKeySequence(Qt::CTRL | Qt::Key_B) << "About MOX BIL! Sevens...";
        QTest::newRow("distributing") << QKeySequence(Qt::CTRL | Qt::Key_D) << "Distributing MOX BIL! Sevens";
    }

    void shortcutsOpenTheirWindows()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, title);
        f.showAndChoose(QStringLiteral("Ann"));
        // Without a window manager the table does not get the focus back from the closed dialog.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QString opened;
        AnswerNextDialog([&](QWidget* dialog) { opened = dialog->windowTitle(); });
        QTest::keySequence(f.window.get(), key);
        QTRY_COMPARE(opened, title);
    }

    void helpPanelCoversTheTable()
    {
        f.action("mnuHelp0")->trigger();
        QVERIFY(help().isVisibleTo(f.window.get()));
        QVERIFY(help().geometry().contains(f.window->Table().rect()));
        QVERIFY(help().findChild<QLabel*>(QStringLiteral("imgHelp1"))->isVisibleTo(&help()));

        const QList<QLabel*> labels = help().findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblHelp")));
        QCOMPARE(labels.size(), 12);
        const auto label = [&](int index) {
            return help().findChild<QLabel*>(QStringLiteral("lblHelp%1").arg(index));
        };
        QCOMPARE(label(23)->text(),
                 QStringLiteral("Each player starts with $200 and then \"Pays the Pot\" $5 at the beginning of each hand. "
                                "(automatic)  If you cannot play a card when it is your turn then you have to \"Pay "
                                "the Pot\" $5.  At the end of each hand, you  pay the pot an addtional $5 for each "
                                "card you have left. (automatic)"));
        // Headings bold and dark blue, texts regular and black, wrapped within their width.
        QVERIFY(label(24)->font().bold());
        QCOMPARE(label(24)->font().pointSizeF(), 13.5);
        QCOMPARE(label(24)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(!label(20)->font().bold());
        QCOMPARE(label(20)->font().pointSizeF(), 9.75);
        QVERIFY(label(20)->wordWrap());
        QCOMPARE(label(20)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void aboutAndContactTakeTheHelpAway_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("about") << "mnuAbout";
        QTest::newRow("contact") << "mnuHelp2";
    }

    void aboutAndContactTakeTheHelpAway()
    {
        QFETCH(QString, entry);
        f.action("mnuHelp0")->trigger();
        bool helpShownUnderTheWindow = true;
        AnswerNextDialog([&](QWidget*) { helpShownUnderTheWindow = help().isVisibleTo(f.window.get()); });
        f.action(entry.toLatin1().constData())->trigger();
        QVERIFY(!helpShownUnderTheWindow);
        QVERIFY(!help().isVisibleTo(f.window.get()));
    }

    void moreGamesButtonOpensTheOffer()
    {
        QString opened;
        AnswerNextDialog([&](QWidget* dialog) { opened = dialog->windowTitle(); });
        f.window->Table().cmdWantMore()->click();
        QCOMPARE(opened, QStringLiteral("Want More?..."));
    }

    void helpCloseAnswersEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void helpCloseAnswersEnterAndEscape()
    {
        QFETCH(int, key);
        f.action("mnuHelp0")->trigger();
        bool asked = false;
        WhenModal([&](QWidget* box) {
            asked = box != nullptr;
            if (box != nullptr)
                box->close();
        });
        QTest::keyClick(f.window.get(), Qt::Key(key));
        QCoreApplication::processEvents();
        QVERIFY(!help().isVisibleTo(f.window.get()));
        // Escape closes the help, without the question about leaving.
        QVERIFY(!asked);
    }

    void hoverCuesWaitWhileHelpShows()
    {
        f.writeSettings({.soundon = true});
        f.window.reset();
        QVERIFY(f.open());
        QList<int> loaded;
        SetWaveSource([&](int wave) {
            loaded << wave;
            return QByteArray(); // nothing to play, nothing to wait for
        });
        f.dealUserHearts();
        SevensTable& table = f.window->Table();
        const auto move = [&](double x, double y) { emit table.tableMouseMoved(x, y); };

        move(3000, 3000);
        move(1000, 3000); // into the pot band
        QCOMPARE(loaded.size(), 1);

        f.action("mnuHelp0")->trigger();
        move(3000, 3000);
        move(1000, 3000);
        QCOMPARE(loaded.size(), 1);

        // The place kept is the one from before the help: still inside the band, no cue.
        help().cmdHelp()->click();
        move(1000, 3100);
        QCOMPARE(loaded.size(), 1);
        move(3000, 3000);
        move(1000, 3000);
        QCOMPARE(loaded.size(), 2);
    }

    void escapeAsksBeforeLeaving_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no plays on") << false;
        QTest::newRow("yes leaves") << true;
    }

    void escapeAsksBeforeLeaving()
    {
        QFETCH(bool, yes);
        f.arrangeDeals({0, 1, 3, 2});
        f.showAndChoose(QStringLiteral("Ann"));
        const DealSnapshot before = DealSnapshot::Of(f.window->Game().State());

        Question question;
        AnswerNextBox(question, yes ? QMessageBox::Yes : QMessageBox::No);
        QTest::keyClick(f.window.get(), Qt::Key_Escape);

        QCOMPARE(question.title, QStringLiteral("Vantrel"));
        QCOMPARE(question.text, QStringLiteral("Are you sure you wish to exit Sevens?"));
        QVERIFY(question.questionIcon);
        QCOMPARE(f.window->isVisible(), !yes);
        QCOMPARE(QFile::exists(f.path(QStringLiteral("sevens.ini"))), true);
        QVERIFY(DealSnapshot::Of(f.window->Game().State()) == before);
    }

    // Diamonds turn blue and Clubs green on the table at once; Hearts and Spades stay as they
    // were; the choice is kept for the next start.
    void fourColourDeckTogglesAndIsKept()
    {
        f.arrangeDeals({0, 2, 3, 1}); // the left seat holds the Clubs, the user the Diamonds
        f.showAndChoose(QStringLiteral("Ann"));
        QAction* entry = f.action("mnuFourColour");
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        const QRgb blue = qRgb(0x1C, 0x4F, 0xD8);
        const auto bluePixels = [](const QImage& image, QRgb colour) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == colour ? 1 : 0;
            return count;
        };
        const QImage before = f.window->Table().grab().toImage();
        QCOMPARE(bluePixels(before, blue), 0);

        entry->trigger();
        QVERIFY(entry->isChecked());
        const QImage after = f.window->Table().grab().toImage();
        // The user's hand of Diamonds, across the bottom of the table.
        const QRect hand(0, f.window->Game().State().miHandY / 15, after.width(), kCardHeight);
        QVERIFY(bluePixels(after.copy(hand), blue) > 500);
        // The Hearts' and the Spades' columns: unchanged.
        for (const QRect column : {QRect(432, 0, 71, 304), QRect(336, 0, 71, 304)})
            QCOMPARE(after.copy(column), before.copy(column));
        QVERIFY(LoadPreferences().fourColourDeck);

        // The next start shows four colours; switched off, two again, and that is kept too.
        f.window.reset();
        cdtSetFourColours(false);
        QVERIFY(f.open());
        QVERIFY(f.action("mnuFourColour")->isChecked());
        QVERIFY(cdtFourColours());
        f.action("mnuFourColour")->trigger();
        QVERIFY(!cdtFourColours());
        QVERIFY(!LoadPreferences().fourColourDeck);
        QVERIFY2(PreferencesFile().startsWith(mConfig.path()), qPrintable(PreferencesFile()));
        QVERIFY(QFile::exists(PreferencesFile()));
    }

    // Options, Language: every language by its own name; a choice changes the open window at once
    // and is kept; "System default" goes back to the desktop's language.
    void languageEntrySwitchesAtOnce()
    {
        const auto entries = [this] {
            QStringList names;
            for (QAction* entry : f.window->findChild<QMenu*>(QStringLiteral("mnuLanguage"))->actions())
                names << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            return names;
        };
        QCOMPARE(entries(), QStringList({"System default", "-", "English", "Deutsch", "Français", "Español", "Italiano",
                                         "Nederlands", "Português (Brasil)", "日本語", "简体中文"}));
        QVERIFY(f.action("mnuLanguageSystem")->isChecked());
        const auto menuTitles = [this] {
            QStringList titles;
            for (QAction* menu : f.window->menuBar()->actions())
                titles << menu->text();
            return titles;
        };
        const QStringList english{"&File", "&Users", "&Options", "&Help"};
        QCOMPARE(menuTitles(), english);
        const QString caption = f.window->windowTitle();

        f.action("mnuLanguage_de")->trigger();
        QCOMPARE(LoadPreferences().language, QStringLiteral("de"));
        QVERIFY(f.action("mnuLanguage_de")->isChecked());
        // Handled as the event comes: no wait for a repaint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(menuTitles().size(), english.size());
        for (int i = 0; i < english.size(); ++i)
            QVERIFY2(menuTitles()[i] != english[i], qPrintable(menuTitles().join(QLatin1Char(' '))));
        QVERIFY(f.window->windowTitle() != caption);
        QVERIFY(help().cmdHelp()->text() != QStringLiteral("&Close"));
        // The languages' own names stay as their speakers write them.
        QCOMPARE(entries()[3], QStringLiteral("Deutsch"));

        // The desktop's language is English here: "System default" brings English back.
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "C.UTF-8");
        f.action("mnuLanguageSystem")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(menuTitles(), english);
        QCOMPARE(f.window->windowTitle(), caption);
        QCOMPARE(LoadPreferences().language, QString());
    }

    // The level chosen in the player dialog is the one played, and the user's seat tells it.
    void chosenLevelShowsOnTheUserSeat()
    {
        WhenModalOpens([](QWidget* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("cboUser"))->setEditText(QStringLiteral("Ann"));
            auto* level = dialog->findChild<QComboBox*>(QStringLiteral("cboSkillLevel"));
            level->setCurrentIndex(level->findText(QStringLiteral("Expert")));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdUserName0"))->click();
        });
        f.window->show();
        QTRY_VERIFY(f.window->Game().State().mbUserTurn);
        QCOMPARE(f.g.giSkillLevel, std::int16_t(3));
        const SeatPanel& user = f.window->Table().Seat(kUserSeat);
        QCOMPARE(user.ToolTipAt(user.lblAmt()->geometry().center()), QStringLiteral("Skill Level: Expert"));
        QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(" - Level 1 (1st Hand)")));
    }

    void renamedPlayerShowsOnTableAndMenu()
    {
        f.g.gUser = {NewPlayerRow(), "Ann", "Lefty", "Topper", "Righty", "Easy", 0, 0};
        f.g.glUserID = f.g.gUser.userid;

        BoxAnswerer boxes;
        WhenModal([](QWidget* editor) {
            auto* list = editor->findChild<QListWidget*>(QStringLiteral("lstUser"));
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text() == QStringLiteral("Ann"))
                    list->setCurrentRow(row);
            editor->findChild<QLineEdit*>(QStringLiteral("txtUser0"))->setText(QStringLiteral("Zoë & Al"));
            editor->findChild<QPushButton*>(QStringLiteral("cmdUser0"))->click();
            editor->findChild<QPushButton*>(QStringLiteral("cmdUser2"))->click();
        });
        f.action("mnuUser0")->trigger();

        QCOMPARE(boxes.titles, (QStringList{"User Name has changed...", "Saving User Information"}));
        // The name's "&" is shown as a letter, not taken as an access key.
        QCOMPARE(f.action("mnuWinnings")->text(), QStringLiteral("ZOË && AL's Stats..."));
        QCOMPARE(f.window->Table().Seat(kUserSeat).lblPlayer()->text(), QStringLiteral("Zoë & Al"));
    }

    void editorAfterTheDatabaseMovedAsksForThePlayerAgain()
    {
        // The settings point at a folder whose database went away; the program's own is there.
        f.g.gsDBPath = f.path(QStringLiteral("gone")).toStdString();
        // The player is told of the switch first, then asked who plays.
        QString switchNotice;
        QString secondButton;
        WhenModal([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (box == nullptr)
                return;
            switchNotice = box->text();
            box->button(QMessageBox::Ok)->click();
            WhenModal([&](QWidget* player) {
                if (player == nullptr)
                    return;
                auto* leave = player->findChild<QPushButton*>(QStringLiteral("cmdUserName1"));
                secondButton = leave->text();
                leave->click();
            });
        });
        f.action("mnuUser0")->trigger();
        QVERIFY2(switchNotice.contains(QStringLiteral("Switching to the default database...")), qPrintable(switchNotice));
        QCOMPARE(f.g.gsDBPath, f.g.gsAppPath);
        QVERIFY(!f.g.gbDBError);
        // The player dialog of a new start: leaving it ends the program.
        QCOMPARE(secondButton, QStringLiteral("&Exit"));
        QVERIFY(!f.window->isVisible());
    }

private:
    std::int32_t NewPlayerRow()
    {
        RecordingMessenger messenger;
        f.g.gUser = {0, "Ann", "Lefty", "Topper", "Righty", "Easy", 0, 0};
        f.g.gUser.userid = GetNextUserID(f.g, messenger);
        UpdateDatabase(f.g, messenger);
        return f.g.gUser.userid;
    }
};

QTEST_MAIN(MainWindowMenusTest)
#include "MainWindowMenus_test.moc"
