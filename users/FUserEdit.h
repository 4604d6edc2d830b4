#pragma once
// The user editor: adds users, renames any user and their opponents, and deletes users other
// than the one playing. It works on table `user` directly; when the user playing is edited, the
// main window is told at once so that its names follow.

#include <array>
#include <cstdint>
#include <functional>

#include <QDialog>

#include "engine/MGlobal.h"

class Messenger;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FUserEdit : public QDialog {
    Q_OBJECT

public:
    // currentUserChanged runs after gUser took new names, for the main window's labels.
    FUserEdit(MGlobal& g, Messenger& messenger, std::function<void()> currentUserChanged,
              QWidget* parent = nullptr);
    ~FUserEdit() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadUserList();
    void LoadUserForm();
    void ClearUserFields();
    void EnableUserFields(bool bEnabled);
    bool ValidateUserInput();
    void lstUserClick();
    void cmdUserClick(int index);
    void SaveUser();
    void DeleteSelectedUser();
    void AddUserItem(const QString& text, std::int32_t itemNumber);
    // Ends the dialog after a failed open of the database; the caller recovers.
    void UnloadAfterDatabaseFailure();

    MGlobal& mGlobal;
    Messenger& mMessenger;
    std::function<void()> mCurrentUserChanged;
    UserRecord mCurUser;
    UserRecord mNewUser;

    std::array<QLabel*, 5> lblUserEdit{};
    QListWidget* lstUser;
    std::array<QLineEdit*, 4> txtUser{};
    std::array<QPushButton*, 3> cmdUser{};
};

// Shows the user editor modally. Check gbDBError afterwards: a failed open closes it early.
void ShowUserEdit(MGlobal& g, Messenger& messenger, std::function<void()> currentUserChanged, QWidget* parent);
