#include "dialogs/FTopTen.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/DialogSupport.h"
#include "dialogs/DatabaseWait.h"
#include "dialogs/MakerInfo.h"
#include "dialogs/QtMessenger.h"
#include "engine/MGlobal.h"

namespace {

// Layout in twips: ten rows of place, name and score, the two buttons under them.
constexpr int kRows = 10;
constexpr int kClientWidth = 4320;
constexpr int kMargin = 360;
constexpr int kNoWidth = 360;
constexpr int kPlayerLeft = kMargin + kNoWidth + 180;
constexpr int kScoreWidth = 720;
constexpr int kScoreLeft = kClientWidth - kMargin - kScoreWidth;
constexpr int kPlayerWidth = kScoreLeft - 120 - kPlayerLeft;
constexpr int kFirstRowTop = 300;
constexpr int kRowStep = 300;
constexpr int kRowHeight = 270;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 240;
constexpr int kButtonTop = kFirstRowTop + kRows * kRowStep + 240;
constexpr int kButtonsLeft = (kClientWidth - 2 * kButtonWidth - kButtonGap) / 2;
constexpr int kClientHeight = kButtonTop + kButtonHeight + 300;

constexpr double kPointSize = 9.75;
constexpr std::uint32_t kNewEntryColour = 0xFF0000; // pure blue


} // namespace

FTopTen::FTopTen(MGlobal& g, Messenger& messenger, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mMessenger(messenger)
{
    //: The title of the list of the ten best scores; %1 is the program's name, MOX BIL! Sevens.
    SetUpModalDialog(*this, tr("%1 - Top Ten List").arg(QString::fromLatin1(maker::kProgramName)), kPointSize,
                     kClientWidth, kClientHeight, DialogPlacement::Centre);

    const QFont boldFont = SansFont(kPointSize, true);
    for (int row = 0; row < kRows; ++row) {
        const int top = kFirstRowTop + row * kRowStep;
        lblNo[row] = AddLabel(*this, QStringLiteral("lblNo%1").arg(row),
                              TwipsRect(kMargin, top, kNoWidth, kRowHeight), Qt::AlignRight);
        lblNo[row]->setFont(boldFont);
        lblNo[row]->setText(QString::number(row + 1));
        lblPlayer[row] = AddLabel(*this, QStringLiteral("lblPlayer%1").arg(row),
                                  TwipsRect(kPlayerLeft, top, kPlayerWidth, kRowHeight), Qt::AlignLeft);
        lblScore[row] = AddLabel(*this, QStringLiteral("lblScore%1").arg(row),
                                 TwipsRect(kScoreLeft, top, kScoreWidth, kRowHeight), Qt::AlignRight);
    }

    const QString captions[2] = {
        tr("&OK"),
        //: The button that empties the top ten list, after asking.
        tr("&Clear", "empty the top ten list"),
    };
    for (int index = 0; index < 2; ++index) {
        cmdTopTen[index] = new QPushButton(captions[index], this);
        cmdTopTen[index]->setObjectName(QStringLiteral("cmdTopTen%1").arg(index));
        cmdTopTen[index]->setGeometry(TwipsRect(kButtonsLeft + index * (kButtonWidth + kButtonGap),
                                                kButtonTop, kButtonWidth, kButtonHeight));
        connect(cmdTopTen[index], &QPushButton::clicked, this, [this, index] { cmdTopTenClick(index); });
    }
    cmdTopTen[0]->setDefault(true);
    cmdTopTen[0]->setFocus();

    mList = LoadList(g, messenger);
    if (!g.gbDBError)
        ShowList();
    if (g.giTopTenPos >= 0 && g.giTopTenPos < kRows) {
        QLabel& marked = *lblPlayer[g.giTopTenPos];
        SetTextColour(marked, FromVbColor(kNewEntryColour));
    }
}

void FTopTen::ShowList()
{
    for (int row = 0; row < kRows; ++row) {
        const TopTenEntry& entry = mList[static_cast<std::size_t>(row)];
        // An empty place is a row with no score.
        const bool used = entry.Score != 0;
        lblPlayer[row]->setText(used ? QString::fromStdString(entry.Name) : QString());
        lblScore[row]->setText(used ? QString::number(entry.Score) : QString());
    }
}

void FTopTen::cmdTopTenClick(int index)
{
    if (index == 0) {
        accept();
        return;
    }
    if (index != 1)
        return;
    //: The question the button Clear asks before it empties the list; the line break keeps the box narrow.
    const UiText question("FTopTen",
                          QT_TRANSLATE_NOOP("FTopTen", "Are you sure that you want\r\nto clear the top ten list?"));
    //: The title of the box that asks whether to clear the list of the ten best scores.
    const UiText title("FTopTen", QT_TRANSLATE_NOOP("FTopTen", "Top Ten List"));
    if (!AskYesNo(this, question, title))
        return;
    AwaitDatabase([&] { ClearTopTen(mGlobal, mMessenger); });
    if (mGlobal.gbDBError) {
        reject();
        return;
    }
    // Read back rather than blank the rows: a list that could not be cleared must not look
    // cleared.
    mList = LoadList(mGlobal, mMessenger);
    if (mGlobal.gbDBError) {
        reject();
        return;
    }
    ShowList();
}

void ShowTopTen(MGlobal& g, Messenger& messenger, QWidget* parent)
{
    FTopTen dialog(g, messenger, parent);
    if (g.gbDBError)
        return;
    dialog.exec();
}
