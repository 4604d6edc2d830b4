#include "users/FUserEdit.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "data/DatabaseAccess.h"
#include "data/Messages.h"
#include "data/UserData.h"
#include "dialogs/DatabaseWait.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/QtMessenger.h"
#include "users/UserWidgets.h"
#include "users/UserInput.h"

namespace {

// Layout in twips. The text boxes are a little lower than the design's 375 twips and "&Save" a
// little narrower, so that neighbours do not overlap on a 96-dpi screen.
constexpr int kClientWidth = 5940;
constexpr int kClientHeight = 2700;
constexpr int kBoxLeft = 3840;
constexpr int kBoxWidth = 1935;
constexpr int kBoxHeight = 345;
constexpr double kPointSize = 9.75;

UiText DeleteUserTitle() { return UiText("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "Delete User")); }

} // namespace

FUserEdit::FUserEdit(MGlobal& g, Messenger& messenger, std::function<void()> currentUserChanged, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mMessenger(messenger),
      mCurrentUserChanged(std::move(currentUserChanged)),
      lstUser(new QListWidget(this))
{
    SetUpModalDialog(*this, tr("Add, Edit or Delete Users..."), kPointSize, kClientWidth, kClientHeight);

    static constexpr std::array<LabelDesign, 5> kLabels{{
        {QT_TRANSLATE_NOOP("FUserEdit", "Select User:"), 120, 0, 1815, 255, kPurple},
        {QT_TRANSLATE_NOOP("FUserEdit", "User Name:"), 2400, 675, 1335, 255, kDarkBlue},
        {QT_TRANSLATE_NOOP("FUserEdit", "1st Opponent:"), 2160, 1035, 1575, 255, kDarkBlue},
        {QT_TRANSLATE_NOOP("FUserEdit", "2nd Opponent:"), 2160, 1395, 1575, 255, kDarkBlue},
        {QT_TRANSLATE_NOOP("FUserEdit", "3rd Opponent:"), 2160, 1755, 1575, 255, kDarkBlue},
    }};
    // The names' labels end where their boxes begin, with the text against that edge.
    const std::vector<QLabel*> labels =
        AddLabels(*this, QStringLiteral("lblUserEdit"), "FUserEdit", kLabels, SansFont(kPointSize, true), Qt::AlignRight);
    labels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    std::copy(labels.begin(), labels.end(), lblUserEdit.begin());

    lstUser->setObjectName(QStringLiteral("lstUser"));
    lstUser->setGeometry(TwipsRect(120, 240, 1935, 2220));
    lstUser->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click or an arrow key that selects an entry loads it; the focus alone does not.
    connect(lstUser, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstUser->selectedItems().isEmpty())
            lstUserClick();
    });

    for (int index = 0; index < 4; ++index) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtUser%1").arg(index));
        box->setGeometry(TwipsRect(kBoxLeft, 600 + 360 * index, kBoxWidth, kBoxHeight));
        box->installEventFilter(this);
        txtUser[index] = box;
    }

    struct ButtonDesign {
        const char* text;
        int left, top, width, height;
    };
    const std::array<ButtonDesign, 3> buttons{{
        {QT_TRANSLATE_NOOP("FUserEdit", "&Save"), 3840, 120, 945, 375},
        {QT_TRANSLATE_NOOP("FUserEdit", "&Delete"), 4800, 120, 975, 375},
        {QT_TRANSLATE_NOOP("FUserEdit", "&Close"), 3840, 2160, 1935, 375},
    }};
    for (int index = 0; index < 3; ++index) {
        const ButtonDesign& design = buttons[index];
        auto* button = new QPushButton(tr(design.text), this);
        button->setObjectName(QStringLiteral("cmdUser%1").arg(index));
        button->setGeometry(TwipsRect(design.left, design.top, design.width, design.height));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdUserClick(index); });
        cmdUser[index] = button;
    }
    // Enter saves; Escape closes (the dialog's own reject).
    cmdUser[0]->setDefault(true);

    // Each label names its box for screen readers.
    lblUserEdit[0]->setBuddy(lstUser);
    lstUser->setAccessibleName(tr("Select User")); // lists do not read their buddy
    for (int index = 0; index < 4; ++index)
        lblUserEdit[index + 1]->setBuddy(txtUser[index]);

    QWidget* const tabOrder[] = {txtUser[0], txtUser[1], txtUser[2], txtUser[3],
                                 lstUser,    cmdUser[0], cmdUser[1], cmdUser[2]};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    LoadUserList();
    EnableUserFields(false);
}

FUserEdit::~FUserEdit()
{
    // The boxes outlive this part of the window for a moment; their focus changes while they go
    // must not reach the handler.
    for (QLineEdit* box : txtUser)
        box->removeEventFilter(this);
}

void FUserEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The list could not be read because the database could not be opened: nothing to edit.
    if (mGlobal.gbDBError)
        QTimer::singleShot(0, this, [this] { UnloadAfterDatabaseFailure(); });
}

void FUserEdit::UnloadAfterDatabaseFailure() { done(QDialog::Rejected); }

void FUserEdit::LoadUserList()
{
    const PlayerData users = ::LoadUserList(mGlobal, mMessenger);
    if (mGlobal.gbDBError)
        return;
    for (const UserRecord& user : users.mUsers)
        AddUserItem(ToQString(TrimBlanks(user.name)), user.userid);
    AddUserItem(NewUserText(), kNewUserItem);
}

void FUserEdit::AddUserItem(const QString& text, std::int32_t itemNumber)
{
    const int position = SortedPosition(lstUser->count(), [this](int at) { return lstUser->item(at)->text(); }, text);
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, itemNumber);
    lstUser->insertItem(position, item);
}

void FUserEdit::EnableUserFields(bool bEnabled)
{
    for (QLineEdit* box : txtUser)
        box->setEnabled(bEnabled);
    cmdUser[0]->setEnabled(bEnabled);
    cmdUser[1]->setEnabled(bEnabled);
}

void FUserEdit::ClearUserFields()
{
    for (QLineEdit* box : txtUser)
        box->clear();
    // Each edit starts from a new selection, even of the same entry.
    const QSignalBlocker quiet(lstUser);
    lstUser->clearSelection();
}

void FUserEdit::lstUserClick()
{
    const QListWidgetItem* item = lstUser->selectedItems().constFirst();
    mCurUser = UserRecord{};
    mCurUser.name = item->text().toStdString();
    mCurUser.userid = item->data(Qt::UserRole).toInt();

    EnableUserFields(true);
    // Neither "<New User>" nor the user playing can be deleted.
    if (mCurUser.userid == kNewUserItem || mCurUser.userid == mGlobal.glUserID)
        cmdUser[1]->setEnabled(false);

    LoadUserForm();
    if (mGlobal.gbDBError) {
        UnloadAfterDatabaseFailure();
        return;
    }
    // The box taking the focus has its text selected, ready to be typed over, even when the
    // window itself is not the active one yet.
    QLineEdit* box = txtUser[mCurUser.userid == kNewUserItem ? 0 : 1];
    box->setFocus();
    box->selectAll();
}

void FUserEdit::LoadUserForm()
{
    // "<New User>" never has a row: the boxes show what is to be typed over.
    const std::optional<UserRecord> row = mCurUser.userid == kNewUserItem
                                              ? std::nullopt
                                              : ::LoadUserForm(mGlobal, mCurUser.userid, mMessenger);
    const std::array<std::string, 3> opponents = NewOpponentNames();
    const UserRecord shown =
        row ? *row
            : UserRecord{0, NewUserText().toStdString(), opponents[0], opponents[1], opponents[2], std::string(), 0, 0};
    txtUser[0]->setText(ToQString(shown.name));
    txtUser[1]->setText(ToQString(shown.player1));
    txtUser[2]->setText(ToQString(shown.player2));
    txtUser[3]->setText(ToQString(shown.player3));
}

bool FUserEdit::ValidateUserInput()
{
    mNewUser = UserRecord{};
    mNewUser.userid = mCurUser.userid;
    mNewUser.name = Trimmed(txtUser[0]->text());
    mNewUser.player1 = Trimmed(txtUser[1]->text());
    mNewUser.player2 = Trimmed(txtUser[2]->text());
    mNewUser.player3 = Trimmed(txtUser[3]->text());

    const std::optional<UserInputProblem> problem = CheckUserInput(mNewUser, false);
    if (!problem)
        return true;
    mMessenger.MessageBox(problem->message, problem->title, MessageIcon::Exclamation);
    txtUser[static_cast<std::size_t>(problem->field)]->setFocus();
    return false;
}

void FUserEdit::cmdUserClick(int index)
{
    switch (index) {
    case 0:
        SaveUser();
        break;
    case 1:
        DeleteSelectedUser();
        break;
    case 2:
        reject();
        break;
    default:
        break;
    }
}

void FUserEdit::SaveUser()
{
    if (!ValidateUserInput())
        return;

    if (mCurUser.userid != kNewUserItem && mNewUser.name != mCurUser.name) {
        if (!AskYesNo(this, RenameQuestion(mCurUser.name, mNewUser.name), RenameQuestionTitle())) {
            txtUser[0]->setText(ToQString(mCurUser.name));
            txtUser[0]->setFocus();
            return;
        }
    }

    if (mCurUser.userid == kNewUserItem) {
        mNewUser.userid = NewUserID(mGlobal, mMessenger);
        if (mGlobal.gbDBError) {
            UnloadAfterDatabaseFailure();
            return;
        }
        if (mNewUser.userid == 0) {
            txtUser[0]->setFocus();
            return;
        }
    }

    CountingMessenger counted(mMessenger);
    if (AwaitDatabase([&] { return SaveEditedUser(mGlobal, mNewUser, counted); })) {
        if (mCurUser.userid != kNewUserItem && mNewUser.name != mCurUser.name) {
            const QString oldName = ToQString(mCurUser.name);
            for (int row = 0; row < lstUser->count(); ++row)
                if (lstUser->item(row)->text() == oldName)
                    lstUser->item(row)->setText(ToQString(mNewUser.name));
        }
        if (mNewUser.userid == mGlobal.glUserID) {
            // The user playing: the table shows the new names once they are stored, and only
            // then; a rename the database did not take must not show as if it had.
            mGlobal.gUser.name = mNewUser.name;
            mGlobal.gUser.player1 = mNewUser.player1;
            mGlobal.gUser.player2 = mNewUser.player2;
            mGlobal.gUser.player3 = mNewUser.player3;
            if (mCurrentUserChanged)
                mCurrentUserChanged();
        }
        mMessenger.MessageBox(UiText("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "User record saved!")),
                              UiText("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "Saving User Information")),
                              MessageIcon::Exclamation);
        if (mCurUser.userid == kNewUserItem)
            AddUserItem(ToQString(mNewUser.name), mNewUser.userid);
    } else if (mGlobal.gbDBError) {
        UnloadAfterDatabaseFailure();
        return;
    } else if (counted.shown == 0) {
        // The row was opened but could not be stored; saying nothing would pass for success.
        mMessenger.MessageBox(UiText("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "The user record could not be saved!")),
                              UiText("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "Update Database")),
                              MessageIcon::Exclamation);
    }
    ClearUserFields();
    EnableUserFields(false);
}

void FUserEdit::DeleteSelectedUser()
{
    if (mCurUser.userid == mGlobal.glUserID) {
        mMessenger.MessageBox(UiText("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "You cannot delete yourself\r\n"
                                                                                 "since you are the current user!")),
                              DeleteUserTitle(), MessageIcon::Exclamation);
        return;
    }
    //: %1 is the user's name.
    const UiText question("FUserEdit", QT_TRANSLATE_NOOP("FUserEdit", "Do you wish to delete\r\n%1 as a user?"),
                          {mCurUser.name});
    if (!AskYesNo(this, question, DeleteUserTitle()))
        return;

    const bool deleted = AwaitDatabase([&] { return ::DeleteUser(mGlobal, mCurUser.userid, mMessenger); });
    if (mGlobal.gbDBError) {
        UnloadAfterDatabaseFailure();
        return;
    }
    // A user whose row is still there stays in the list.
    if (deleted) {
        for (int row = 0; row < lstUser->count(); ++row) {
            if (lstUser->item(row)->data(Qt::UserRole).toInt() == mCurUser.userid) {
                const QSignalBlocker quiet(lstUser);
                delete lstUser->takeItem(row);
                break;
            }
        }
    }
    ClearUserFields();
    EnableUserFields(false);
}

bool FUserEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit* box : txtUser)
            if (watched == box)
                box->selectAll();
    return QDialog::eventFilter(watched, event);
}

void ShowUserEdit(MGlobal& g, Messenger& messenger, std::function<void()> currentUserChanged, QWidget* parent)
{
    FUserEdit dialog(g, messenger, std::move(currentUserChanged), parent);
    if (g.gbDBError)
        return; // the database could not be opened: the dialog unloads before it shows
    dialog.exec();
}
