#include "dialogs/FGameOver.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QPushButton>

#include "data/Standings.h"
#include "data/UserData.h"
#include "dialogs/DatabaseWait.h"
#include "dialogs/MakerInfo.h"
#include "engine/MGlobal.h"

namespace {

// Layout in twips: the four places in three columns (heading, name, money), the question under
// them and the three answers in a row.
constexpr int kClientWidth = 4800;
constexpr int kMargin = 360;
constexpr int kHeadingWidth = 1200;
constexpr int kNameLeft = kMargin + kHeadingWidth + 120;
constexpr int kNameWidth = 1920;
constexpr int kAmtWidth = 840;
constexpr int kAmtLeft = kClientWidth - kMargin - kAmtWidth;
constexpr int kFirstPlaceTop = 300;
constexpr int kPlaceStep = 330;
constexpr int kLineHeight = 285;
constexpr int kQuestionTop = 1770;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 180;
constexpr int kButtonTop = 2220;
constexpr int kButtonsLeft = (kClientWidth - 3 * kButtonWidth - 2 * kButtonGap) / 2;
constexpr int kClientHeight = kButtonTop + kButtonHeight + 300;

constexpr double kPointSize = 9.75;
constexpr std::int16_t kStartingMoney = 200;

const char* const kAnswers[3] = {"YES", "NO", "CHANGE"};

// True when the standings are this game's: the four seats, each with its own money, in some
// order. A GetStandings that reported a failure leaves the last game's standings behind.
bool StandingsOfThisGame(const MGlobal& g, const std::array<std::int16_t, 4>& money)
{
    std::array<PlayerStanding, 4> seats = {
        PlayerStanding{SeatName(g, 0), money[0]}, PlayerStanding{SeatName(g, 1), money[1]},
        PlayerStanding{SeatName(g, 2), money[2]}, PlayerStanding{SeatName(g, 3), money[3]}};
    std::array<PlayerStanding, 4> places = g.gStandings;
    const auto before = [](const PlayerStanding& a, const PlayerStanding& b) {
        return std::pair(a.Name, a.Funds) < std::pair(b.Name, b.Funds);
    };
    std::sort(seats.begin(), seats.end(), before);
    std::sort(places.begin(), places.end(), before);
    return std::equal(seats.begin(), seats.end(), places.begin(),
                      [](const auto& a, const auto& b) { return a.Name == b.Name && a.Funds == b.Funds; });
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& geometry, const QFont& font,
                 Qt::Alignment alignment)
{
    QLabel* label = ::AddLabel(parent, name, geometry, alignment);
    label->setFont(font);
    return label;
}

} // namespace

FGameOver::FGameOver(MGlobal& g, const std::array<std::int16_t, 4>& money, CuePlayer playCue,
                     Messenger& messenger, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mCue(tmrScore, std::move(playCue),
           [this] { return std::string(mGlobal.gbUserWonGame ? "USERWON" : "OTHWON"); })
{
    // A coached game says why it stays out of the top ten, on a line of its own above the question.
    const int shift = g.gbGameCoached ? kPlaceStep : 0;
    //: The title of the window at the end of a game; %1 is the program's name, MOX BIL! Sevens.
    SetUpModalDialog(*this, tr("%1 - Game Over").arg(QString::fromLatin1(maker::kProgramName)), kPointSize,
                     kClientWidth, kClientHeight + shift);

    const QFont headingFont = SansFont(kPointSize, true);
    const QString headings[4] = {
        //: The places at the end of a game, each followed by a player's name and money: the first place.
        tr("Winner:"),
        //: The places at the end of a game, each followed by a player's name and money.
        tr("2nd Place:"),
        //: The places at the end of a game, each followed by a player's name and money.
        tr("3rd Place:"),
        //: The places at the end of a game, each followed by a player's name and money.
        tr("4th Place:"),
    };
    for (int place = 0; place < 4; ++place) {
        const int top = kFirstPlaceTop + place * kPlaceStep;
        lblGO[place] =
            AddLabel(*this, QStringLiteral("lblGO%1").arg(place),
                     TwipsRect(kMargin, top, kHeadingWidth, kLineHeight), headingFont, Qt::AlignLeft);
        lblGO[place]->setText(headings[place]);
        lblPlayer[place] =
            AddLabel(*this, QStringLiteral("lblPlayer%1").arg(place),
                     TwipsRect(kNameLeft, top, kNameWidth, kLineHeight), font(), Qt::AlignLeft);
        lblAmt[place] = AddLabel(*this, QStringLiteral("lblAmt%1").arg(place),
                                 TwipsRect(kAmtLeft, top, kAmtWidth, kLineHeight), font(), Qt::AlignRight);
    }
    if (g.gbGameCoached) {
        QLabel* coached = AddLabel(*this, QStringLiteral("lblCoached"),
                                   TwipsRect(kMargin, kQuestionTop, kClientWidth - 2 * kMargin, kLineHeight), font(),
                                   Qt::AlignHCenter);
        //: Shown at the end of a game in which the player asked for suggestions: its score does not enter
        //: the top ten list.
        coached->setText(tr("You had help this game, so it stays out of the top ten."));
    }
    lblGO[4] = AddLabel(*this, QStringLiteral("lblGO4"),
                        TwipsRect(kMargin, kQuestionTop + shift, kClientWidth - 2 * kMargin, kLineHeight),
                        headingFont, Qt::AlignHCenter);
    //: Answered by the buttons Yes, No and New User...
    lblGO[4]->setText(tr("Play another game?"));

    // The answers the window gives back ("YES", "NO", "CHANGE") are codes; only the captions change.
    const QString captions[3] = {
        tr("&Yes"),
        tr("&No"),
        //: The third answer to "Play another game?": another game, played by another user.
        tr("&New User..."),
    };
    for (int index = 0; index < 3; ++index) {
        cmdYesNo[index] = new QPushButton(captions[index], this);
        cmdYesNo[index]->setObjectName(QStringLiteral("cmdYesNo%1").arg(index));
        cmdYesNo[index]->setGeometry(TwipsRect(kButtonsLeft + index * (kButtonWidth + kButtonGap), kButtonTop + shift,
                                               kButtonWidth, kButtonHeight));
        connect(cmdYesNo[index], &QPushButton::clicked, this, [this, index] { cmdYesNoClick(index); });
    }
    cmdYesNo[0]->setDefault(true);
    cmdYesNo[0]->setFocus();

    tmrScore.setObjectName(QStringLiteral("tmrScore"));

    // The load: the user's record first, then the standings. The game's result is added to the
    // totals the row holds, which gUser then holds; a save that failed has said so and leaves
    // gUser as it was.
    AwaitDatabase([&] {
        SaveUserData(g, std::int32_t{money[3]} - kStartingMoney, messenger);
        if (!g.gbDBError)
            GetStandings(g, money, messenger);
    });

    // Whether the user won is settled here, with the standings, so that an answer given before
    // the sound plays still leaves the top-ten list a winner to enter. Only the exact name
    // counts: "bob" did not win a game that "Bob" won.
    const bool standingsKnown = !g.gbDBError && StandingsOfThisGame(g, money);
    g.gbUserWonGame = standingsKnown && g.gStandings[0].Name == g.gUser.name;
    if (standingsKnown) {
        for (std::size_t place = 0; place < 4; ++place) {
            lblPlayer[place]->setText(QString::fromStdString(g.gStandings[place].Name));
            lblAmt[place]->setText(QString::number(g.gStandings[place].Funds));
        }
    }
}

void FGameOver::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    mCue.WindowShown();
}

void FGameOver::cmdYesNoClick(int index)
{
    if (index >= 0 && index < 3)
        msAnswer = kAnswers[index];
    accept();
}

std::string ShowGameOver(MGlobal& g, const std::array<std::int16_t, 4>& money, CuePlayer playCue,
                         Messenger& messenger, QWidget* parent)
{
    FGameOver dialog(g, money, std::move(playCue), messenger, parent);
    // After a database failure the window closes as it opens: the caller deals with the failure.
    if (g.gbDBError)
        return {};
    dialog.exec();
    return dialog.answer();
}
