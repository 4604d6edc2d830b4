#pragma once
// Who is playing: the user picks a name from the list of users (or "<New User>" and types a new
// one), may rename the three opponents, and chooses the opponents' level: Easy, Medium, Hard or
// Expert. On acceptance the choice becomes the current user, its level the one the opponents play
// (giSkillLevel), and it is written to the database.

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

#include "engine/MGlobal.h"
#include "users/UserInput.h"

class Messenger;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class UserNameResult {
    Accepted,        // "&OK": gUser and glUserID hold the choice once it is stored; with
                     // gbDBError set the database could not be opened and they are unchanged
    Left,            // the second button, Escape or the window's close box: nothing changed
    DatabaseFailure, // closed itself with gbDBError set (no id for a new user)
    EndProgram,      // the database could not be opened at all; the program must end now
};

class FUserName : public QDialog {
    Q_OBJECT

public:
    // The load: reads the users (GetPlayerData), retrying once on the program folder's database
    // when the failed open prepared that switch, and fills the list.
    FUserName(MGlobal& g, Messenger& messenger, QWidget* parent = nullptr);
    ~FUserName() override;

    // The load found no usable database: the window must not be shown.
    bool endProgram() const { return mbEndProgram; }
    // "O" accepted, "X" left, "" closed itself after a database failure.
    const std::string& tag() const { return msTag; }

    // The second button's caption: "E&xit" (the design's), "&Exit" or "&Cancel", given in English
    // and shown in the player's language.
    void setSecondButtonCaption(const std::string& caption);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void FormActivate();
    void cboUserClick();
    void LoadSelectedUser();
    bool ValidateUserInput();
    void cmdUserNameClick(int index);
    void AddUserItem(const QString& text, std::int32_t itemNumber);

    MGlobal& mGlobal;
    Messenger& mMessenger;
    std::vector<UserRecord> mUsers;
    bool mbNoUsers = true;
    UserRecord mCurUser;
    UserRecord mNewUser;
    bool mbEndProgram = false;
    bool mbActivated = false;
    std::string msTag;

    QLabel* lblPName[5];
    QComboBox* cboUser;
    QLineEdit* txtPlayer[4]; // 1..3 are the opponents; 0 is unused
    QComboBox* cboSkillLevel;
    QPushButton* cmdUserName[2];
};

// Shows the player dialog modally. secondButtonCaption is "E&xit", "&Exit" or "&Cancel".
UserNameResult ShowUserName(MGlobal& g, Messenger& messenger, const std::string& secondButtonCaption,
                            QWidget* parent);
