#include "dialogs/FSendScore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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
        messenger.MessageBox("MoxBil.mdb copied to " + sTargetFolder + ".\r\n\r\nSend as attachment to your email.",
                             "File Successfully Copied", MessageIcon::Information);
        return true;
    }
    messenger.MessageBox("Unable to copy database file...\r\n" + source + "\r\n\r\nTo destination directory...\r\n" +
                             sTargetFolder,
                         "Copy Database File", MessageIcon::Exclamation);
    return false;
}

FSendScore::FSendScore(MGlobal& g, Messenger& messenger, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mMessenger(messenger)
{
    SetUpModalDialog(*this, QStringLiteral("Submitting a Top Score..."), kPointSize, kClientWidth, kClientHeight);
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
    const QString scoreEmail = QString::fromLatin1(maker::kScoreEmail);
    const std::array<Line, 12> lines{{
        {0, QStringLiteral("Email your score to Fennick Software."), 240, true, kNavy},
        {1, QStringLiteral("If you are in the Top Ten scores received"), 540, false, 0},
        {2, QStringLiteral("for that month, you will be listed in our"), 780, false, 0},
        {3, QStringLiteral("International Top Ten List."), 1020, false, 0},
        {5, QStringLiteral("Send your email to:"), 1560, true, kNavy},
        {6, scoreEmail, 1800, true, kPurple},
        {7, QStringLiteral("and include the following:"), 2100, false, 0},
        {8, QStringLiteral("1) Your name"), 2340, false, 0},
        {9, QStringLiteral("2) City / State / Country"), 2580, false, 0},
        {10, QStringLiteral("3) Your player name (eg. Batman)"), 2820, false, 0},
        {11, QStringLiteral("4) Your score"), 3060, false, 0},
        {12, QStringLiteral("please attach the file \"MoxBil.mdb\" to verify score."), 3420, false, 0},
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
    prize->setText(QString::fromLatin1(maker::kPrizeLine));
    prize->setFont(SansFont(kPointSize, true));
    SetTextColour(*prize, FromVbColor(kPurple));

    auto* cmdCopyScore = new QPushButton(this);
    cmdCopyScore->setObjectName(QStringLiteral("cmdCopyScore"));
    cmdCopyScore->setIcon(QPixmap(QString::fromLatin1(kCopyScorePicturePath)));
    cmdCopyScore->setGeometry(TwipsRect(kMargin, 4320, kLineWidth, 420));
    ShowFolderOnButton(*cmdCopyScore, QStringLiteral("Copy MoxBil.mdb to... "),
                       QString::fromStdString(OutgoingMailFolder()));
    connect(cmdCopyScore, &QPushButton::clicked, this,
            [this] { CopyScoreDatabase(mGlobal.gsDBPath, OutgoingMailFolder(), mMessenger); });

    AddWebPageLabel(*this, QStringLiteral("lblOpenWebPage"), TwipsRect(kMargin, 4800, 2880, kLineHeight),
                    &OpenWebPage);

    auto* cmdSendScore = new QPushButton(QStringLiteral("&Close"), this);
    cmdSendScore->setObjectName(QStringLiteral("cmdSendScore"));
    cmdSendScore->setGeometry(TwipsRect(kClientWidth - kMargin - 1335, 4740, 1335, 375));
    cmdSendScore->setDefault(true);
    connect(cmdSendScore, &QPushButton::clicked, this, &QDialog::accept);
}
