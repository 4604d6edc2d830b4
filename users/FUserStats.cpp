#include "users/FUserStats.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "data/DatabaseAccess.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/QtMessenger.h"

namespace {

// Layout in twips. "&Reset" is a little narrower than the design's 1335 twips so that it does
// not overlap "&Close" on a 96-dpi screen.
constexpr int kClientWidth = 4815;
constexpr int kClientHeight = 2760;
constexpr double kPointSize = 9.75;

} // namespace

std::array<std::string, 3> UserStatsFigures(const UserRecord& user)
{
    // Whole-number division in C++ drops the fraction toward zero: -35 over 2 games is -17.
    const std::string average = user.numgames < 1 ? "$0" : "$" + std::to_string(user.winnings / user.numgames);
    return {"$" + std::to_string(user.winnings), std::to_string(user.numgames), average};
}

FUserStats::FUserStats(MGlobal& g, QWidget* parent)
    : QDialog(parent),
      mGlobal(g)
{
    //: The window's caption: %1 is the user's name.
    SetUpModalDialog(*this, tr("%1's Statistics...").arg(QString::fromStdString(TrimBlanks(g.gUser.name))), kPointSize,
                     kClientWidth, kClientHeight);

    // The last line starts with a plain "&": a label without a partner shows it as it is.
    static constexpr std::array<LabelDesign, 6> kLabels{{
        {QT_TRANSLATE_NOOP("FUserStats", "Your statistics as of today are..."), 240, 120, 2775, 255},
        {QT_TRANSLATE_NOOP("FUserStats", "Total Winnings..."), 240, 600, 2775, 255, kPurple},
        {QT_TRANSLATE_NOOP("FUserStats", "Total Games Played..."), 240, 840, 3255, 255, kPurple},
        {QT_TRANSLATE_NOOP("FUserStats", "Average Winnings per Game..."), 240, 1080, 3255, 255, kPurple},
        //: The first of two lines that make one sentence; the next begins "& Total Games Played".
        {QT_TRANSLATE_NOOP("FUserStats", "At any time you can reset your Total Winnings and  "), 240, 1560, 4335, 255},
        //: The second line of the sentence; its "&" reads as "and" (it is no access key).
        {QT_TRANSLATE_NOOP("FUserStats", "& Total Games Played to ZERO and start over."), 240, 1800, 4335, 255},
    }};
    const std::vector<QLabel*> labels =
        AddLabels(*this, QStringLiteral("lblUserStats"), "FUserStats", kLabels, SansFont(kPointSize), Qt::AlignLeft);
    std::copy(labels.begin(), labels.end(), lblUserStats.begin());
    for (std::size_t index = 0; index < lblStats.size(); ++index) {
        const int top = 600 + 240 * static_cast<int>(index);
        lblStats[index] = AddLabel(*this, QStringLiteral("lblStats%1").arg(index), TwipsRect(3120, top, 1455, 255),
                                   Qt::AlignLeft);
    }

    //: Starts the user's totals again from zero.
    cmdUserStats[0] = new QPushButton(tr("&Reset"), this);
    cmdUserStats[0]->setGeometry(TwipsRect(1080, 2205, 1305, 375));
    cmdUserStats[1] = new QPushButton(tr("&Close"), this);
    cmdUserStats[1]->setGeometry(TwipsRect(2400, 2205, 1335, 375));
    for (int index = 0; index < 2; ++index) {
        cmdUserStats[index]->setObjectName(QStringLiteral("cmdUserStats%1").arg(index));
        cmdUserStats[index]->setAutoDefault(false);
        connect(cmdUserStats[index], &QPushButton::clicked, this, [this, index] { cmdUserStatsClick(index); });
    }
    // "&Close" answers both Enter and Escape (the dialog's own reject).
    cmdUserStats[1]->setDefault(true);
    setTabOrder(cmdUserStats[0], cmdUserStats[1]);

    ShowFigures();
}

void FUserStats::ShowFigures()
{
    const std::array<std::string, 3> figures = UserStatsFigures(mGlobal.gUser);
    for (std::size_t index = 0; index < figures.size(); ++index)
        lblStats[index]->setText(QString::fromStdString(figures[index]));
}

void FUserStats::cmdUserStatsClick(int index)
{
    if (index == 1) {
        accept();
        return;
    }
    if (index != 0)
        return;
    // The box's title is the game's full edition's name, which stays as it is.
    const UiText question("FUserStats",
                          QT_TRANSLATE_NOOP("FUserStats", "Are you sure that you wish to reset your totals?"));
    if (!AskYesNo(this, question, "Vantrel"))
        return;
    // Nothing is written here: the row's totals are zeroed when the next game's result is added
    // to them, whatever other running copies have added meanwhile.
    mGlobal.gUser.winnings = 0;
    mGlobal.gUser.numgames = 0;
    mGlobal.gbTotalsReset = true;
    ShowFigures();
}
