// The end of a game: the game-over dialog, the top-ten list for a won game, and the answer:
// another game, the end of the program, or another player.

#include "engine/SevensGame.h"
#include "engine/UiText.h"

void SevensGame::ResetGameProgress()
{
    m.mbGameOver = false;
    m.miHandNo = 0;
    for (auto& history : g.gsMoneyHistory) {
        history.clear();
    }
}

void SevensGame::StartFreshGame()
{
    if (const auto kept = mTable.KeptGameToContinue()) {
        ContinueGame(*kept);
        return;
    }
    ResetGameProgress();
    mTable.SetTablePicture();
    mTable.SetCaption(HandCaption());
    StartHand(true);
}

void SevensGame::EndOfGame()
{
    mTable.DropKeptGame();
    std::string answer;
    g.gbGameCoached = m.mbCoached;
    Await([&] { answer = mTable.ShowGameOver(m.miMoney); });
    // Each database step stops the flow when it failed; recovery asks for the player again.
    if (g.gbDBError) {
        mTable.RecoverDatabase();
        return;
    }
    // A coached game counts in the user's totals but stays out of the top ten.
    if (g.gbUserWonGame && !m.mbCoached) {
        bool databaseFailed = false;
        Await([&] { databaseFailed = !EnterTopTen(g, mTable); });
        if (databaseFailed) {
            mTable.RecoverDatabase();
            return;
        }
    }

    if (answer == "YES") {
        ResetGameProgress();
        if (g.gbUserWonGame) {
            mTable.SetTablePicture();
        }
        mTable.SetCaption(HandCaption());
        StartHand(true);
    } else if (answer == "NO") {
        mTable.CloseMainWindow();
    } else if (answer == "CHANGE") {
        mTable.SaveSettings();
        std::string chosen;
        // The player dialog's second button: its caption is passed in English and shown there in
        // the player's language.
        Await([&] { chosen = mTable.ShowUserName(QT_TRANSLATE_NOOP("FUserName", "E&xit")); });
        if (g.gbDBError) {
            mTable.RecoverDatabase();
        } else if (chosen == "X") {
            mTable.CloseMainWindow();
        } else {
            StartFreshGame();
        }
    }
    // Any other answer leaves the finished table on the screen.
}

void SevensGame::ChangeUser(bool bNewStart)
{
    Guarded([&] {
        mTable.SaveSettings();
        std::string chosen;
        Await([&] {
            chosen = mTable.ShowUserName(bNewStart ? QT_TRANSLATE_NOOP("FUserName", "&Exit")
                                                   : QT_TRANSLATE_NOOP("FUserName", "&Cancel"));
        });
        if (g.gbDBError) {
            mTable.RecoverDatabase();
            return;
        }
        if (chosen == "X") {
            if (bNewStart) {
                mTable.CloseMainWindow();
            }
            return; // a cancelled change leaves the running game as it was
        }
        StartFreshGame();
    });
}

bool EnterTopTen(const MGlobal& g, TableView& table)
{
    // Only a database that could not be opened stops the flow. A list that could not be read is
    // not written back with the new score alone, and one that could not be stored is not shown
    // marked at the new score's row; the routine has told the user, and the game goes on.
    const bool loaded = table.TopTenLoad();
    if (g.gbDBError) {
        return false;
    }
    if (loaded && table.CheckTopTen()) {
        const bool saved = table.TopTenSave();
        if (g.gbDBError) {
            return false;
        }
        if (saved) {
            table.ShowTopTen();
        }
    }
    return !g.gbDBError;
}
