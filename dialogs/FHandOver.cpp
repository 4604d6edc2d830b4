#include "dialogs/FHandOver.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include <QLabel>
#include <QPushButton>

#include "engine/MGlobal.h"

namespace {

// Layout in twips. The four money columns sit under the winner and the pot; a row per hand.
constexpr int kClientWidth = 5880;
constexpr int kClientHeight = 3120;
constexpr int kMargin = 240;
constexpr int kHeadingWidth = 1080;
constexpr int kValueLeft = kMargin + kHeadingWidth;
constexpr int kValueWidth = kClientWidth - kValueLeft - kMargin;
constexpr int kLineHeight = 225;
constexpr int kWinnerTop = 240;
constexpr int kPotTop = 510;
constexpr int kColumnLeft = 240;
constexpr int kColumnStep = 1380;
constexpr int kColumnWidth = 1320;
constexpr int kHeadingTop = 960;
constexpr int kFirstRowTop = 1260;
constexpr int kRowStep = 220;
constexpr int kRowHeight = 210;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonTop = 2520;

constexpr double kPointSize = 8.0;

const QColor kLeaderColour = FromVbColor(0xFF0000);

const char* const kColumnNames[kSeatCount] = {"lblScoreOne", "lblScoreTwo", "lblScoreThree", "lblScoreUser"};

// The leading whole number of a money text: blanks, a sign and digits; anything else ends it.
std::int16_t LeadingMoney(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 100000) // far outside 16 bits; the clamp below settles it
            break;
    }
    if (negative)
        value = -value;
    value = std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                             std::numeric_limits<std::int16_t>::max());
    return static_cast<std::int16_t>(value);
}

const std::string& HistoryEntry(const std::vector<std::string>& history, std::size_t hand)
{
    static const std::string empty;
    return hand < history.size() ? history[hand] : empty;
}

} // namespace

SeatIndex GetHighScore(const std::array<std::vector<std::string>, 4>& moneyHistory)
{
    if (moneyHistory[kLeftSeat].empty())
        return kLeftSeat;
    const std::size_t latest = moneyHistory[kLeftSeat].size() - 1;
    std::int16_t best = 0;
    SeatIndex leader = kLeftSeat;
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        const std::int16_t money = LeadingMoney(HistoryEntry(moneyHistory[seat], latest));
        if (money >= best) {
            leader = seat;
            best = money;
        }
    }
    return leader;
}

FHandOver::FHandOver(const MGlobal& global, CuePlayer playCue, QWidget* parent)
    : QDialog(parent),
      // Only the exact name counts as the user's win: "bob" did not win a hand that "Bob" won.
      mCue(tmrScore, std::move(playCue),
           [cue = std::string(global.gUser.name == global.gsHandWinner ? "USERWON" : "OTHWON")] {
               return cue;
           }),
      lblWinner(new QLabel(this)),
      lblTotPot(new QLabel(this)),
      lblPlayer{new QLabel(this), new QLabel(this), new QLabel(this), new QLabel(this)},
      cmdOK(new QPushButton(tr("&OK"), this))
{
    //: The title of the window shown after each hand: who won it and everybody's money so far.
    SetUpModalDialog(*this, tr("Hand Over - Current Standings"), kPointSize, kClientWidth, kClientHeight);

    const QFont headingFont = SansFont(kPointSize, true);
    //: Followed by the name of the player who won the hand just played.
    auto* winnerHeading = new QLabel(tr("Winner:"), this);
    winnerHeading->setFont(headingFont);
    winnerHeading->setGeometry(TwipsRect(kMargin, kWinnerTop, kHeadingWidth, kLineHeight));
    //: Followed by the money the hand's winner takes. The pot is the money in the middle of the table.
    auto* potHeading = new QLabel(tr("Total Pot:"), this);
    potHeading->setFont(headingFont);
    potHeading->setGeometry(TwipsRect(kMargin, kPotTop, kHeadingWidth, kLineHeight));

    lblWinner->setObjectName(QStringLiteral("lblWinner"));
    lblWinner->setGeometry(TwipsRect(kValueLeft, kWinnerTop, kValueWidth, kLineHeight));
    // The winner's name and the money are data.
    lblWinner->setText(QString::fromStdString(global.gsHandWinner));
    lblTotPot->setObjectName(QStringLiteral("lblTotPot"));
    lblTotPot->setGeometry(TwipsRect(kValueLeft, kPotTop, kValueWidth, kLineHeight));
    lblTotPot->setText(QString::fromStdString(global.gsHandPot));

    const SeatIndex leader = GetHighScore(global.gsMoneyHistory);

    // Every column has at least the first row's label, even before the first hand is recorded.
    const std::size_t rows = std::max<std::size_t>(global.gsMoneyHistory[kLeftSeat].size(), 1);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int left = kColumnLeft + seat * kColumnStep;
        QLabel& heading = *lblPlayer[seat];
        heading.setObjectName(QStringLiteral("lblPlayer%1").arg(seat));
        heading.setFont(headingFont);
        heading.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        heading.setGeometry(TwipsRect(left, kHeadingTop, kColumnWidth, kLineHeight));
        heading.setText(QString::fromStdString(SeatName(global, seat)));
        if (seat == leader)
            SetTextColour(heading, kLeaderColour);

        for (std::size_t row = 0; row < rows; ++row) {
            auto* score = new QLabel(this);
            score->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kColumnNames[seat])).arg(row));
            score->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            score->setGeometry(TwipsRect(left, kFirstRowTop + static_cast<int>(row) * kRowStep, kColumnWidth,
                                         kRowHeight));
            score->setText(QString::fromStdString(HistoryEntry(global.gsMoneyHistory[seat], row)));
            // Only the hand just finished stands plain; the earlier ones are history.
            QFont font = score->font();
            font.setStrikeOut(row + 1 != rows);
            score->setFont(font);
            if (seat == leader)
                SetTextColour(*score, kLeaderColour);
            lblScores[seat].push_back(score);
        }
    }

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setGeometry(
        TwipsRect((kClientWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void FHandOver::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    mCue.WindowShown();
}
