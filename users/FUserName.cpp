#include "users/FUserName.h"

#include <utility>

#include <QComboBox>
#include <QEvent>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "data/DatabaseAccess.h"
#include "data/Messages.h"
#include "data/UserData.h"
#include "dialogs/DatabaseWait.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/QtMessenger.h"
#include "engine/SkillLevel.h"
#include "translations/ShownText.h"
#include "users/UserWidgets.h"
#include "users/UserInput.h"

namespace {

// Layout in twips. The boxes are a little lower than the design's 360 twips and the buttons a
// little further apart, so that neither touches its neighbour on a 96-dpi screen.
constexpr int kClientWidth = 3915;
constexpr int kClientHeight = 2760;
constexpr int kBoxLeft = 1920;
constexpr int kBoxWidth = 1815;
constexpr int kBoxHeight = 330;
constexpr int kButtonTop = 2190;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kOKLeft = 780;
constexpr int kExitLeft = 2100;
constexpr double kPointSize = 9.75;

} // namespace

FUserName::FUserName(MGlobal& g, Messenger& messenger, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mMessenger(messenger),
      cboUser(new QComboBox(this)),
      txtPlayer{nullptr, new QLineEdit(this), new QLineEdit(this), new QLineEdit(this)},
      cboSkillLevel(new QComboBox(this)),
      cmdUserName{new QPushButton(tr("&OK"), this), new QPushButton(tr("E&xit"), this)}
{
    SetUpModalDialog(*this, QStringLiteral("MOX BIL! Sevens"), kPointSize, kClientWidth, kClientHeight);

    static constexpr std::array<LabelDesign, 5> kLabels{{
        {QT_TRANSLATE_NOOP("FUserName", "Your first name:"), 0, 180, 1815, 375, kDarkBlue},
        {QT_TRANSLATE_NOOP("FUserName", "1st Opponent:"), 120, 530, 1695, 375, kDarkBlue},
        {QT_TRANSLATE_NOOP("FUserName", "2nd Opponent:"), 0, 880, 1815, 375, kDarkBlue},
        {QT_TRANSLATE_NOOP("FUserName", "3rd Opponent:"), 0, 1230, 1815, 375, kDarkBlue},
        //: The level the opponents play: Easy, Medium, Hard or Expert.
        {QT_TRANSLATE_NOOP("FUserName", "Skill Level:"), 0, 1710, 1815, 255, kPurple},
    }};
    // The labels end where the boxes begin, with their text against that edge.
    const std::vector<QLabel*> labels =
        AddLabels(*this, QStringLiteral("lblPName"), "FUserName", kLabels, SansFont(kPointSize, true), Qt::AlignRight);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        labels[index]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        lblPName[index] = labels[index];
    }

    cboUser->setObjectName(QStringLiteral("cboUser"));
    cboUser->setGeometry(TwipsRect(kBoxLeft, 150, kBoxWidth, kBoxHeight));
    cboUser->setEditable(true);
    // The typed text is a name to accept, never an entry to add, and nothing completes it.
    cboUser->setInsertPolicy(QComboBox::NoInsert);
    cboUser->setDuplicatesEnabled(true);
    cboUser->setCompleter(nullptr);
    connect(cboUser, &QComboBox::activated, this, [this] { cboUserClick(); });
    cboUser->installEventFilter(this);
    cboUser->lineEdit()->installEventFilter(this);

    for (int index = 1; index <= 3; ++index) {
        QLineEdit& box = *txtPlayer[index];
        box.setObjectName(QStringLiteral("txtPlayer%1").arg(index));
        box.setGeometry(TwipsRect(kBoxLeft, 150 + 350 * index, kBoxWidth, kBoxHeight));
        box.installEventFilter(this);
    }

    cboSkillLevel->setObjectName(QStringLiteral("cboSkillLevel"));
    cboSkillLevel->setGeometry(TwipsRect(kBoxLeft, 1680, kBoxWidth, kBoxHeight));
    // The levels read in the player's language; each keeps the English the database stores as its
    // item data, in the order of the levels' numbers.
    for (const std::string_view level : kSkillLevelTexts)
        cboSkillLevel->addItem(SkillLevelName(level),
                               QString::fromLatin1(level.data(), static_cast<qsizetype>(level.size())));

    cmdUserName[0]->setObjectName(QStringLiteral("cmdUserName0"));
    cmdUserName[0]->setGeometry(TwipsRect(kOKLeft, kButtonTop, kButtonWidth, kButtonHeight));
    cmdUserName[0]->setDefault(true);
    cmdUserName[1]->setObjectName(QStringLiteral("cmdUserName1"));
    cmdUserName[1]->setGeometry(TwipsRect(kExitLeft, kButtonTop, kButtonWidth, kButtonHeight));
    for (int index = 0; index < 2; ++index)
        connect(cmdUserName[index], &QPushButton::clicked, this, [this, index] { cmdUserNameClick(index); });

    // Each label names its box for screen readers.
    lblPName[0]->setBuddy(cboUser);
    for (int index = 1; index <= 3; ++index)
        lblPName[index]->setBuddy(txtPlayer[index]);
    lblPName[4]->setBuddy(cboSkillLevel);

    QWidget* tabOrder[] = {cboUser,       txtPlayer[1],   txtPlayer[2],  txtPlayer[3],
                           cboSkillLevel, cmdUserName[0], cmdUserName[1]};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    FormLoad();
}

FUserName::~FUserName()
{
    // The boxes outlive this part of the window for a moment; their focus changes while they go
    // must not reach the handlers.
    cboUser->removeEventFilter(this);
    cboUser->lineEdit()->removeEventFilter(this);
    for (int index = 1; index <= 3; ++index)
        txtPlayer[index]->removeEventFilter(this);
}

void FUserName::FormLoad()
{
    PlayerData players = GetPlayerData(mGlobal, mMessenger);
    if (mGlobal.gbDBError) {
        // A failed open may have found the program folder's database instead: try that once.
        if (!RecoverDatabase(mGlobal)) {
            mbEndProgram = true;
            return;
        }
        players = GetPlayerData(mGlobal, mMessenger);
        if (mGlobal.gbDBError) {
            mbEndProgram = true;
            return;
        }
    }
    mUsers = std::move(players.mUsers);
    mbNoUsers = players.mbNoUsers;

    if (!mbNoUsers)
        for (const UserRecord& user : mUsers)
            AddUserItem(ToQString(TrimBlanks(user.name)), user.userid);
    AddUserItem(NewUserText(), kNewUserItem);
}

void FUserName::AddUserItem(const QString& text, std::int32_t itemNumber)
{
    const int position =
        SortedPosition(cboUser->count(), [this](int at) { return cboUser->itemText(at); }, text);
    cboUser->insertItem(position, text, QVariant(itemNumber));
}

void FUserName::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!mbActivated) {
        mbActivated = true;
        FormActivate();
    }
}

void FUserName::FormActivate()
{
    int remembered = -1;
    int newUser = -1;
    for (int position = 0; position < cboUser->count(); ++position) {
        const std::int32_t item = cboUser->itemData(position).toInt();
        if (item == mGlobal.glUserID)
            remembered = position;
        if (item == kNewUserItem)
            newUser = position;
    }
    cboUser->setCurrentIndex(remembered >= 0 ? remembered : newUser);
    cboUserClick();
}

void FUserName::cboUserClick()
{
    const int position = cboUser->currentIndex();
    if (position < 0)
        return;
    mCurUser.name = cboUser->itemText(position).toStdString();
    mCurUser.userid = cboUser->itemData(position).toInt();
    LoadSelectedUser();
    if (mCurUser.userid != kNewUserItem) {
        txtPlayer[1]->setFocus();
    } else {
        // The new name is typed over "<New User>".
        cboUser->setFocus();
        cboUser->lineEdit()->selectAll();
    }
}

void FUserName::LoadSelectedUser()
{
    bool found = false;
    if (!mbNoUsers) {
        for (const UserRecord& user : mUsers) {
            if (user.userid != mCurUser.userid)
                continue;
            mCurUser.player1 = TrimBlanks(user.player1);
            mCurUser.player2 = TrimBlanks(user.player2);
            mCurUser.player3 = TrimBlanks(user.player3);
            mCurUser.skilllevel = TrimBlanks(user.skilllevel);
            mCurUser.numgames = user.numgames;
            mCurUser.winnings = user.winnings;
            found = true;
        }
    }
    if (!found) {
        const std::array<std::string, 3> opponents = NewOpponentNames();
        mCurUser.player1 = opponents[0];
        mCurUser.player2 = opponents[1];
        mCurUser.player3 = opponents[2];
        mCurUser.skilllevel = "Easy";
        mCurUser.numgames = 0;
        mCurUser.winnings = 0;
    }
    txtPlayer[1]->setText(ToQString(mCurUser.player1));
    txtPlayer[2]->setText(ToQString(mCurUser.player2));
    txtPlayer[3]->setText(ToQString(mCurUser.player3));
    // The level the user last played; a row with a level of another kind shows, and plays, Easy.
    cboSkillLevel->setCurrentIndex(SkillLevelFromText(mCurUser.skilllevel));
}

bool FUserName::ValidateUserInput()
{
    mNewUser.userid = mCurUser.userid;
    mNewUser.name = Trimmed(cboUser->currentText());
    mNewUser.player1 = Trimmed(txtPlayer[1]->text());
    mNewUser.player2 = Trimmed(txtPlayer[2]->text());
    mNewUser.player3 = Trimmed(txtPlayer[3]->text());
    mNewUser.skilllevel = cboSkillLevel->currentData().toString().toStdString();
    mNewUser.numgames = mCurUser.numgames;
    mNewUser.winnings = mCurUser.winnings;

    const std::optional<UserInputProblem> problem = CheckUserInput(mNewUser, true);
    if (!problem)
        return true;
    mMessenger.MessageBox(problem->message, problem->title, MessageIcon::Exclamation);
    QWidget* const controls[] = {cboUser, txtPlayer[1], txtPlayer[2], txtPlayer[3], cboSkillLevel};
    controls[static_cast<int>(problem->field)]->setFocus();
    return false;
}

void FUserName::cmdUserNameClick(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (index != 0 || !ValidateUserInput())
        return;

    if (mNewUser.userid != kNewUserItem && mNewUser.name != mCurUser.name) {
        if (!AskYesNo(this, RenameQuestion(mCurUser.name, mNewUser.name), RenameQuestionTitle())) {
            cboUser->setEditText(ToQString(mCurUser.name));
            txtPlayer[1]->setFocus();
            return;
        }
    }

    if (mNewUser.userid == kNewUserItem) {
        const std::int32_t id = NewUserID(mGlobal, mMessenger);
        if (mGlobal.gbDBError) {
            // Closed without an answer: the caller sees gbDBError.
            done(QDialog::Rejected);
            return;
        }
        if (id == 0) {
            // The user may try again or leave.
            cboUser->setFocus();
            return;
        }
        mNewUser.userid = id;
    }

    // The choice takes effect only once it is stored: a user or a rename that the database did
    // not take must not show on the table as if it had.
    const UserRecord previousUser = std::exchange(mGlobal.gUser, mNewUser);
    const bool stored = AwaitDatabase([&] { return UpdateDatabase(mGlobal, mMessenger); });
    if (!stored) {
        // Nothing names a user the database did not take, the settings written next included.
        mGlobal.gUser = previousUser;
        if (mGlobal.gbDBError) {
            // A database that could not be opened closes the dialog: the caller recovers.
            msTag = "O";
            accept();
            return;
        }
        // UpdateDatabase has said why; the dialog stays as it is, so the user may try again
        // (a new user then gets another id: ids are never handed out twice) or leave.
        return;
    }
    mGlobal.glUserID = mNewUser.userid;
    mGlobal.giSkillLevel = SkillLevelFromText(mNewUser.skilllevel);
    msTag = "O";
    accept();
}

void FUserName::setSecondButtonCaption(const std::string& caption)
{
    // The caption comes in English ("E&xit", "&Exit", "&Cancel"), marked for translation where
    // it is chosen; the button shows it in the player's language.
    cmdUserName[1]->setText(tr(caption.c_str()));
}

void FUserName::reject()
{
    // The second button, Escape and the window's close box all leave without a change.
    msTag = "X";
    QDialog::reject();
}

bool FUserName::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboUser->lineEdit() && event->type() == QEvent::KeyPress) {
        // Enter in the name box is the dialog's OK. Left to the box, it would make the typed
        // name of another user the selected entry, and so take that user without the question
        // asked before the current user is renamed.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !cboUser->view()->isVisible()) {
            cmdUserName[0]->click();
            return true;
        }
    }
    if (watched == cboUser && event->type() == QEvent::FocusOut) {
        // Opening the list or a message box over the window is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible())
            LoadSelectedUser();
    } else if (event->type() == QEvent::FocusIn) {
        for (int index = 1; index <= 3; ++index)
            if (watched == txtPlayer[index])
                txtPlayer[index]->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

UserNameResult ShowUserName(MGlobal& g, Messenger& messenger, const std::string& secondButtonCaption,
                            QWidget* parent)
{
    FUserName dialog(g, messenger, parent);
    if (dialog.endProgram())
        return UserNameResult::EndProgram;
    dialog.setSecondButtonCaption(secondButtonCaption);
    dialog.exec();
    if (dialog.tag() == "O")
        return UserNameResult::Accepted;
    if (dialog.tag() == "X")
        return UserNameResult::Left;
    return g.gbDBError ? UserNameResult::DatabaseFailure : UserNameResult::Left;
}
