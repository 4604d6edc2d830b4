#pragma once
// A main window over its own program folder: a fresh database, a settings file as the test wants
// it, and the user Ann already chosen. Deals can be arranged so that a seat gets a whole suit.

#include "data/DatabasePassword.h"
#include "data/Schema.h"
#include "engine/SevensGame.h"
#include "tests/engine/ArrangedDeck.h"
#include "shell/FSevens.h"
#include "tests/support/WidgetTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <memory>

struct Settings {
    int animspd = 0;
    bool soundon = false;
    bool animals = false;
    const char* dbPath = "APPPATH";
};

class MainWindowFixture {
public:
    QTemporaryDir folder;
    MGlobal g;
    std::unique_ptr<FSevens> window;

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void writeSettings(const Settings& settings) const
    {
        QFile ini(path(QStringLiteral("sevens.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return;
        const auto flag = [](bool on) { return on ? "TRUE" : "FALSE"; };
        ini.write(QStringLiteral("[Options]\r\nuser_id=0\r\ndb_path=%1\r\nmaxform=0\r\nsoundon=%2\r\nanimspd=%3\r\n"
                                 "copylnk=FALSE\r\nanimals=%4\r\n")
                      .arg(QString::fromLatin1(settings.dbPath), QString::fromLatin1(flag(settings.soundon)))
                      .arg(settings.animspd)
                      .arg(QString::fromLatin1(flag(settings.animals)))
                      .toLatin1());
    }

    // A fresh database in the program folder, or in a folder of it.
    void createDatabase(const QString& subfolder = QString()) const
    {
        const QString where = subfolder.isEmpty() ? folder.path() : path(subfolder);
        QDir().mkpath(where);
        CreateGameDatabase(QDir(where).filePath(QStringLiteral("MoxBil.mdb")).toStdString(), GameDatabasePassword());
    }

    // Loads a window over the folder as the program does; Ann is playing. A game the last window
    // kept is forgotten, unless the test means to continue it.
    bool open(bool keepKeptGames = false)
    {
        if (!keepKeptGames) {
            for (const QString& kept : QDir(folder.path()).entryList({QStringLiteral("kept-game-*")}, QDir::Files))
                QFile::remove(path(kept));
        }
        g = MGlobal{};
        g.gsAppPath = QDir::toNativeSeparators(folder.path()).toStdString();
        window = std::make_unique<FSevens>(g);
        if (!window->Load())
            return false;
        g.gUser = {1, "Ann", "Lefty", "Topper", "Righty", "Easy", 0, 0};
        return true;
    }

    // A fresh database and the default settings in the program folder, and a window over them.
    bool openFresh()
    {
        if (!folder.isValid())
            return false;
        QFile::remove(path(QStringLiteral("MoxBil.mdb")));
        createDatabase();
        writeSettings({});
        return open();
    }

    void arrangeDeals(std::array<int, 4> suitOfSeat)
    {
        window->Game().SetShuffle([suitOfSeat](CardList& deck) { deck = DeckGiving(suitOfSeat); });
    }

    // A new game in which the user holds every Heart and each other seat a whole suit of its own.
    void dealUserHearts()
    {
        arrangeDeals({0, 1, 3, 2});
        window->Game().StartGame(true);
    }

    // Shows the window as the program does and chooses `name` in the first player dialog, as a
    // new user. Returns once the first hand waits for the user.
    void showAndChoose(const QString& name)
    {
        WhenModalOpens([name](QWidget* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("cboUser"))->setEditText(name);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdUserName0"))->click();
        });
        window->show();
        QTRY_VERIFY(window->Game().State().mbUserTurn);
    }

    QAction* action(const char* control) const { return window->findChild<QAction*>(QString::fromLatin1(control)); }
};

// What a deal looks like at one moment: enough to tell whether anything touched it since.
struct DealSnapshot {
    std::array<CardList, 4> hands;
    CardList played;
    std::array<std::int16_t, 4> money{};
    std::int16_t pot = 0;
    std::array<std::int16_t, 4> cardsLeft{};
    bool userTurn = false;

    static DealSnapshot Of(GameState& s)
    {
        DealSnapshot snapshot;
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat)
            snapshot.hands[seat] = s.Hand(seat);
        snapshot.played = s.mvCardsPlayed;
        snapshot.money = s.miMoney;
        snapshot.pot = s.miPot;
        snapshot.cardsLeft = s.miCardsLeft;
        snapshot.userTurn = s.mbUserTurn;
        return snapshot;
    }

    bool operator==(const DealSnapshot&) const = default;

    // Every card once, in a hand or on the table, and no dollar made or lost.
    bool consistent() const
    {
        CardList all = played;
        for (const CardList& hand : hands)
            all.insert(all.end(), hand.begin(), hand.end());
        std::sort(all.begin(), all.end());
        CardList expected(52);
        for (int card = 0; card < 52; ++card)
            expected[card] = card;
        int total = pot;
        for (std::int16_t amount : money)
            total += amount;
        return all == expected && total == 800;
    }
};
