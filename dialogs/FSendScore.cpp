#include "dialogs/FSendScore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "data/DatabaseAccess.h"
#include "data/Messages.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/MakerInfo.h"
#include "platform/FixedPaths.h"
#include "resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Layout in twips: the invitation, what to send, the copy button, the web page and "&Close".
constexpr int kClientWidth = 5280;
constexpr int kClientHeight = 5520;
constexpr int kMargin = 240;
constexpr int kLineWidth = kClientWidth - 2 * kMargin;
constexpr int kLineHeight = 255;
constexpr double kPointSize = 9.75;

// Writes "prefix folder" on the button, the folder shortened in its middle as far as the button's
// width asks: its start and its end say where the file goes. The whole text stays in the button's
// tooltip and in its name for screen readers.
void ShowFolderOnButton(QPushButton& button, const QString& prefix, const QString& folder)
{
    const QString whole = prefix + folder;
    button.setText(whole);
    button.setToolTip(whole);
    button.setAccessibleName(whole);
    const QFontMetrics metrics(button.font());
    int room = metrics.horizontalAdvance(folder);
    // The button's own wish says how much of the text it cannot show; a second look catches what
    // the shortening itself added.
    for (int look = 0; look < 2 && button.sizeHint().width() > button.width(); ++look) {
        room -= button.sizeHint().width() - button.width();
        button.setText(prefix + metrics.elidedText(folder, Qt::ElideMiddle, std::max(room, 0)));
    }
}

} // namespace

bool CopyScoreDatabase(const std::string& sDBPath, const std::string& sTargetFolder, Messenger& messenger)
{
    const std::string source = DisplayPath(DatabaseFilePath(sDBPath));
    const fs::path target = fs::path(sTargetFolder) / kDatabaseFileName;
    std::error_code error;
    bool copied = false;
    if (fs::is_regular_file(DatabaseFilePath(sDBPath), error)) {
        if (fs::exists(target, error))
            fs::remove(target, error);
        else if (!error)
            // The whole folder, not only its last part: a mail folder without its outgoing
            // folder is no reason to fail.
            fs::create_directories(sTargetFolder, error);
        if (!error)
            fs::copy_file(DatabaseFilePath(sDBPath), target, error);
        copied = !error && fs::is_regular_file(target, error);
    }
    if (copied) {
        messenger.MessageBox(
            //: The copy of the game's database for e-mailing is made. %1 is the file's name, MoxBil.mdb; %2
            //: the folder it was copied to.
            UiText("FSendScore",
                   QT_TRANSLATE_NOOP("FSendScore", "%1 copied to %2.\r\n\r\nSend as attachment to your email."),
                   {kDatabaseFileName, sTargetFolder}),
            UiText("FSendScore", QT_TRANSLATE_NOOP("FSendScore", "File Successfully Copied")),
            MessageIcon::Information);
        return true;
    }
    messenger.MessageBox(
        //: The copy of the game's database for e-mailing failed. %1 is the database file's path; %2 the
        //: folder it was to be copied to.
        UiText("FSendScore",
               QT_TRANSLATE_NOOP("FSendScore",
                                 "Unable to copy database file...\r\n%1\r\n\r\nTo destination directory...\r\n%2"),
               {source, sTargetFolder}),
        UiText("FSendScore", QT_TRANSLATE_NOOP("FSendScore", "Copy Database File")), MessageIcon::Exclamation);
    return false;
}

FSendScore::FSendScore(MGlobal& g, Messenger& messenger, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mMessenger(messenger)
{
    //: The title of the window that says how to send a top score to the maker.
    SetUpModalDialog(*this, tr("Submitting a Top Score..."), kPointSize, kClientWidth, kClientHeight);
    SetDialogBackground(*this);

    // Two frames set the invitation and the list of what to send apart.
    const std::array<QRect, 2> shapes{TwipsRect(120, 120, kClientWidth - 240, 1200),
                                      TwipsRect(120, 1440, kClientWidth - 240, 2400)};
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        auto* shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(index + 1));
        shape->setFrameShape(QFrame::Box);
        shape->setGeometry(shapes[index]);
    }

    struct Line {
        int index;
        QString text;
        int top;
        bool bold;
        std::uint32_t colour;
    };
    // The addresses and the file's name are the same in every language.
    const QString scoreEmail = QString::fromLatin1(maker::kScoreEmail);
    const QString fileName = QString::fromLatin1(kDatabaseFileName);
    const std::array<Line, 12> lines{{
        //: %1 is the maker's name, Fennick Software.
        {0, tr("Email your score to %1.").arg(QString::fromLatin1(maker::kName)), 240, true, kNavy},
        //: Three lines that read as one sentence: "If you are in the Top Ten scores received / for that
        //: month, you will be listed in our / International Top Ten List."
        {1, tr("If you are in the Top Ten scores received"), 540, false, 0},
        //: The second of three lines: "If you are in the Top Ten scores received / for that month, you will
        //: be listed in our / International Top Ten List."
        {2, tr("for that month, you will be listed in our"), 780, false, 0},
        //: The last of three lines: "If you are in the Top Ten scores received / for that month, you will
        //: be listed in our / International Top Ten List."
        {3, tr("International Top Ten List."), 1020, false, 0},
        //: Followed by the maker's e-mail address for scores.
        {5, tr("Send your email to:"), 1560, true, kNavy},
        {6, scoreEmail, 1800, true, kPurple},
        //: Under the e-mail address: what the e-mail is to say, a numbered list.
        {7, tr("and include the following:"), 2100, false, 0},
        //: An item of what the e-mail is to say: the player's real name.
        {8, tr("1) Your name"), 2340, false, 0},
        //: An item of what the e-mail is to say: where the player lives.
        {9, tr("2) City / State / Country"), 2580, false, 0},
        //: An item of what the e-mail is to say: the name the player plays under in the game. Batman is
        //: only an example of such a name.
        {10, tr("3) Your player name (eg. Batman)"), 2820, false, 0},
        //: An item of what the e-mail is to say.
        {11, tr("4) Your score"), 3060, false, 0},
        //: %1 is the game's database file, MoxBil.mdb, which the e-mail is to carry.
        {12, tr("please attach the file \"%1\" to verify score.").arg(fileName), 3420, false, 0},
    }};
    for (const Line& line : lines) {
        QLabel* label = AddLabel(*this, QStringLiteral("lblSendScore%1").arg(line.index),
                                 TwipsRect(kMargin, line.top, kLineWidth, kLineHeight), Qt::AlignHCenter);
        label->setText(line.text);
        label->setFont(SansFont(kPointSize, line.bold));
        SetTextColour(*label, FromVbColor(line.colour));
    }
    QLabel* prize = AddLabel(*this, QStringLiteral("lblHighScore6"), TwipsRect(kMargin, 3960, kLineWidth, kLineHeight),
                             Qt::AlignHCenter);
    prize->setText(QCoreApplication::translate("MakerInfo", maker::kPrizeLine));
    prize->setFont(SansFont(kPointSize, true));
    SetTextColour(*prize, FromVbColor(kPurple));

    auto* cmdCopyScore = new QPushButton(this);
    cmdCopyScore->setObjectName(QStringLiteral("cmdCopyScore"));
    cmdCopyScore->setIcon(QPixmap(QString::fromLatin1(kCopyScorePicturePath)));
    cmdCopyScore->setGeometry(TwipsRect(kMargin, 4320, kLineWidth, 420));
    //: The start of a button's text: the folder the file is copied to follows it. %1 is the game's
    //: database file, MoxBil.mdb.
    ShowFolderOnButton(*cmdCopyScore, tr("Copy %1 to... ").arg(fileName), QString::fromStdString(OutgoingMailFolder()));
    connect(cmdCopyScore, &QPushButton::clicked, this,
            [this] { CopyScoreDatabase(mGlobal.gsDBPath, OutgoingMailFolder(), mMessenger); });

    AddWebPageLabel(*this, QStringLiteral("lblOpenWebPage"), TwipsRect(kMargin, 4800, 2880, kLineHeight),
                    &OpenWebPage);

    auto* cmdSendScore = new QPushButton(tr("&Close"), this);
    cmdSendScore->setObjectName(QStringLiteral("cmdSendScore"));
    cmdSendScore->setGeometry(TwipsRect(kClientWidth - kMargin - 1335, 4740, 1335, 375));
    cmdSendScore->setDefault(true);
    connect(cmdSendScore, &QPushButton::clicked, this, &QDialog::accept);
}
