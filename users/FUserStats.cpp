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
    SetUpModalDialog(*this, QString::fromStdString(TrimBlanks(g.gUser.name) + "'s Statistics..."), kPointSize,
                     kClientWidth, kClientHeight);

    // The last line starts with a plain "&": a label without a partner shows it as it is.
    static constexpr std::array<LabelDesign, 6> kLabels{{
        {"Your statistics as of today are...", 240, 120, 2775, 255},
        {"Total Winnings...", 240, 600, 2775, 255, kPurple},
        {"Total Games Played...", 240, 840, 3255, 255, kPurple},
        {"Average Winnings per Game...", 240, 1080, 3255, 255, kPurple},
        {"At any time you can reset your Total Winnings and  ", 240, 1560, 4335, 255},
        {"& Total Games Played to ZERO and start over.", 240, 1800, 4335, 255},
    }};
    const std::vector<QLabel*> labels =
        AddLabels(*this, QStringLiteral("lblUserStats"), "FUserStats", kLabels, SansFont(kPointSize), Qt::AlignLeft);
    std::copy(labels.begin(), labels.end(), lblUserStats.begin());
    for (std::size_t index = 0; index < lblStats.size(); ++index) {
        const int top = 600 + 240 * static_cast<int>(index);
        lblStats[index] = AddLabel(*this, QStringLiteral("lblStats%1").arg(index), TwipsRect(3120, top, 1455, 255),
                                   Qt::AlignLeft);
    }

    cmdUserStats[0] = new QPushButton(QStringLiteral("&Reset"), this);
    cmdUserStats[0]->setGeometry(TwipsRect(1080, 2205, 1305, 375));
    cmdUserStats[1] = new QPushButton(QStringLiteral("&Close"), this);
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
    if (index != 0 || !AskYesNo(this, "Are you sure that you wish to reset your totals?", "Vantrel"))
        return;
    // Nothing is written here: the row's totals are zeroed when the next game's result is added
    // to them, whatever other running copies have added meanwhile.
    mGlobal.gUser.winnings = 0;
    mGlobal.gUser.numgames = 0;
    mGlobal.gbTotalsReset = true;
    ShowFigures();
}
