#include "shell/Coach.h"

#include "engine/CardNames.h"
#include "engine/PlayRule.h"
#include "engine/SevensGame.h"
#include "table/SevensTable.h"
#include "translations/ShownText.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

// Between the played cards' lowest row and the user's hand, in twips.
constexpr int kLineLeft = 1900, kLineTop = 4620, kLineWidth = 5830, kLineHeight = 420;
// The line's border and padding on either side, in pixels, as its style sheet draws them.
constexpr int kLineInset = 7;

QString CardName(CardIndex card) { return CardNameText(card); }

} // namespace

Coach::Coach(SevensGame& game, SevensTable& table, int pauseMs, QObject* parent)
    : QObject(parent), mGame(game), mTable(table), mLine(new QLabel(&table))
{
    mLine->setObjectName(QStringLiteral("lblSuggestion"));
    mLine->setAlignment(Qt::AlignCenter);
    mLine->setStyleSheet(QStringLiteral("QLabel { background: #fffde0; color: #202020; border: 1px solid #404040; "
                                        "padding: 0 6px; }"));
    mLine->hide();
    const auto place = [this] {
        const TableScale scale = mTable.Scale();
        mLine->setGeometry(scale.Rect(kLineLeft, kLineTop, kLineWidth, kLineHeight));
        mLinePixels = std::max(8, scale.Rect(0, 0, 0, 220).height());
        FitLine();
    };
    place();
    connect(&mTable, &SevensTable::scaleChanged, this, place);
    connect(&mWatcher, &QFutureWatcher<ExpertAdvice>::finished, this, &Coach::Answered);
    mPlayPause.setSingleShot(true);
    mPlayPause.setInterval(pauseMs);
    connect(&mPlayPause, &QTimer::timeout, this, &Coach::PlayAnswer);
}

Coach::~Coach() { Withdraw(); }

std::uint64_t Coach::TurnKey() const
{
    return (mGame.DealGeneration() << 16) ^ mGame.State().mvTurns.size();
}

void Coach::UserTurn(bool theirs)
{
    Withdraw();
    mLine->hide();
    if (theirs && mPlayMyHand) {
        Ask(true);
    }
}

void Coach::Suggest()
{
    if (!mGame.State().mbUserTurn) {
        return;
    }
    mGame.MarkCoached();
    // While the computer plays the hand, the suggestion is the card it is about to lay.
    Ask(mPlayMyHand);
}

void Coach::SetPlayMyHand(bool on)
{
    if (on == mPlayMyHand) {
        return;
    }
    mPlayMyHand = on;
    if (!on) {
        mPlayPause.stop();
        mToPlay = false;
    } else if (mGame.State().mbUserTurn) {
        Ask(true);
    }
    emit playMyHandChanged(on);
}

void Coach::Ask(bool toPlay)
{
    const GameState& s = mGame.State();
    if (!s.mbUserTurn) {
        return;
    }
    Withdraw();
    mToPlay = toPlay;
    mAskedFor = TurnKey();
    if (!s.mbUserCanPlay) {
        ExpertAdvice pay;
        Show(Summary(pay));
        if (toPlay) {
            mCardToPlay = -1;
            mPlayPause.start();
        }
        return;
    }
    PlayCandidates candidates;
    if (!s.mbSevenHeartsPlayed) {
        // The user holds the Seven of Hearts and must open with it.
        candidates.low[0] = kSevenOfHearts;
        candidates.nLowCount = 1;
    } else {
        BuildCandidateLists(s.miHeld[kUserSeat], s.mPlayed, candidates);
    }
    mCancel = std::make_shared<std::atomic<bool>>(false);
    Show(tr("Thinking..."));
    mPending = true;
    // The worker gets its own copies: the game goes on changing while it thinks.
    mWatcher.setFuture(QtConcurrent::run([held = s.miHeld[kUserSeat], candidates, turns = s.mvTurns,
                                          levels = mGame.TableLevelsNow(), cancel = mCancel] {
        const HandRecord record{turns.data(), turns.size(), kUserSeat, levels};
        return AdviseCard(held, candidates, record, kAdviceDeals, cancel.get());
    }));
}

void Coach::Withdraw()
{
    if (mCancel) {
        mCancel->store(true);
        mCancel.reset();
    }
    mPlayPause.stop();
    // An answer still on its way is for a turn that is gone.
    mAskedFor = ~std::uint64_t{0};
}

void Coach::Answered()
{
    mPending = false;
    const ExpertAdvice advice = mWatcher.result();
    if (advice.cancelled || mAskedFor != TurnKey() || !mGame.State().mbUserTurn) {
        return;
    }
    mCancel.reset();
    if (IsCard(advice.card)) {
        mGame.HighlightCard(advice.card);
    }
    Show(Summary(advice));
    if (mToPlay) {
        mCardToPlay = advice.card;
        mPlayPause.start();
    }
}

void Coach::PlayAnswer()
{
    if (!mPlayMyHand || mAskedFor != TurnKey() || !mGame.State().mbUserTurn) {
        return;
    }
    mGame.MarkCoached();
    if (IsCard(mCardToPlay)) {
        mGame.HighlightCard(mCardToPlay);
        mGame.KeyPress(SevensGame::HandKey::Play);
    } else {
        mGame.KeyPress(SevensGame::HandKey::PayPot);
    }
}

void Coach::FitLine()
{
    // A language may say the line longer than the English it was sized for: its letters get a
    // little smaller, and if that is not enough the least of the cards named are left out. A
    // screen reader still hears the whole line.
    const QString separator = QStringLiteral(" \u00b7 ");
    QString text = mLineText;
    QFont font = mLine->font();
    font.setPixelSize(mLinePixels);
    const int room = mLine->width() - 2 * kLineInset;
    const int smallest = std::max(8, mLinePixels * 4 / 5);
    const auto width = [&] { return QFontMetrics(font).horizontalAdvance(text); };
    while (width() > room && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    while (width() > room && text.contains(separator)) {
        text.truncate(text.lastIndexOf(separator));
    }
    mLine->setFont(font);
    mLine->setText(text);
}

void Coach::Show(const QString& text)
{
    mLineText = text;
    FitLine();
    mLine->setAccessibleName(text);
    mLine->show();
    mLine->raise();
    // A screen reader speaks the line as it changes.
    QAccessibleEvent event(mLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString Coach::Summary(const ExpertAdvice& advice)
{
    if (!IsCard(advice.card)) {
        return tr("No card to lay: pay the pot.");
    }
    if (advice.shares.size() <= 1) {
        return tr("%1: your only card.").arg(CardName(advice.card));
    }
    QStringList parts;
    for (std::size_t i = 0; i < advice.shares.size() && i < 3; ++i) {
        const CardShare& share = advice.shares[i];
        const int percent = static_cast<int>(std::lround(100 * share.wins));
        parts << (i == 0 ? tr("%1: wins %2%").arg(CardName(share.card)).arg(percent)
                         : tr("%1: %2%").arg(CardName(share.card)).arg(percent));
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}
