#include "table/SevensTable.h"

#include "dialogs/DialogSupport.h"
#include "engine/CardNames.h"
#include "platform/CardLibrary.h"
#include "platform/Twips.h"
#include "resources/Resources.h"
#include "table/AnimationPath.h"
#include "table/TableAccessible.h"
#include "table/TableLayout.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

QPushButton* MakePictureButton(const layout::Box& box, const QString& picture, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(TwipsRect(box.left, box.top, box.width, box.height));
    const QPixmap pixmap(picture);
    button->setIcon(pixmap);
    button->setIconSize(pixmap.size());
    // Reached with Tab, but a click leaves the keyboard with the table's hand.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QPoint CardPlace(CardIndex card)
{
    return {TwipsToPixels(GetCardLeft(card)), TwipsToPixels(GetCardTop(card))};
}

// The keyboard's frame around a card of the hand: a colour that stands out on the felt, on the
// white faces and on the yellow turn marker.
const QColor kHighlightColour(0, 90, 220);
constexpr int kHighlightWidth = 3;

// Frames are drawn as their time comes; the screen is refreshed at about 60 a second.
constexpr int kFrameIntervalMs = 16;

} // namespace

SevensTable::SevensTable(QWidget* parent) : QWidget(parent)
{
    setFixedSize(TwipsToPixels(layout::kTableWidth), TwipsToPixels(layout::kTableHeight));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The table takes the keys of the hand; Tab goes on to the two buttons.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Card table"));
    InstallTableAccessibility();
    mDirect = QPixmap(size());
    mDirect.fill(Qt::transparent);
    SetTablePicture();

    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mSeats[seat] = std::make_unique<SeatPanel>(seat, this);
    }
    mPot = new QLabel(QStringLiteral("$0"), this);
    mPot->setGeometry(TwipsRect(layout::kPot.left, layout::kPot.top, layout::kPot.width, layout::kPot.height));
    mPot->setAlignment(Qt::AlignCenter);
    mPot->setFont(SansFont(13.5));
    mPot->setFrameShape(QFrame::Box);
    mPot->setAutoFillBackground(true);
    QPalette palette = mPot->palette();
    palette.setColor(QPalette::Window, FromVbColor(layout::kBoxColour));
    palette.setColor(QPalette::WindowText, FromVbColor(layout::kPotColour));
    mPot->setPalette(palette);
    mPot->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetPot(0);

    mWantMore = MakePictureButton(layout::kWantMore, kWantMorePicturePath, this);
    mUserButton = MakePictureButton(layout::kUserButton, kPayPotPicturePath, this);
    mUserButton->setFont(DisplayFont(14.25));
    mUserButton->setToolTip(tr("Pay the pot when you have no card to play"));
    mUserButton->setAccessibleName(tr("Pay Pot"));
    mWantMore->setAccessibleName(tr("Want More?"));
    setTabOrder(this, mUserButton);
    setTabOrder(mUserButton, mWantMore);
}

SevensTable::~SevensTable() = default;

void SevensTable::SetTablePicture()
{
    mBackground = QPixmap(kTableBitmapPath).scaled(size());
    ClearTable();
}

void SevensTable::ClearTable()
{
    EndSlides();
    mRetained = mBackground;
    mDirect.fill(Qt::transparent);
    mHand.clear();
    mPlayed.clear();
    update();
}

void SevensTable::SetPersistentDrawing(bool on) { mPersistent = on; }

void SevensTable::DrawCard(CardIndex card, QPoint at)
{
    QPainter painter(&CurrentLayer());
    cdtDraw(painter, at.x(), at.y(), card, kCardModeFace, 0);
}

void SevensTable::DrawCardsPlayed(const CardList& cards)
{
    mPlayed = cards;
    {
        QPainter painter(&CurrentLayer());
        for (CardIndex card : cards) {
            const QPoint at = CardPlace(card);
            cdtDraw(painter, at.x(), at.y(), card, kCardModeFace, 0);
        }
    }
    update();
}

void SevensTable::DrawUserHand(const CardList& hand, int handX, int handY, int spacing)
{
    const int x0 = TwipsToPixels(handX);
    const int step = TwipsToPixels(spacing);
    const int y = TwipsToPixels(handY);
    mHand = hand;
    mHandX = handX;
    mHandY = handY;
    mHandSpacing = spacing;
    {
        QPainter painter(&CurrentLayer());
        for (std::size_t i = 0; i < hand.size(); ++i) {
            cdtDraw(painter, static_cast<int>(i) * step + x0, y, hand[i], kCardModeFace, 0);
        }
    }
    update();
}

void SevensTable::SetPot(int amount)
{
    mPot->setText(QStringLiteral("$%1").arg(amount));
    mPot->setAccessibleName(tr("Pot: $%1").arg(amount));
}

void SevensTable::SetHandHighlight(int position)
{
    if (position == mHighlight) {
        return;
    }
    mHighlight = position;
    update();
    AnnounceHandHighlight(*this);
}

QRect SevensTable::HandCardRect(int position) const
{
    return {TwipsToPixels(mHandX + position * mHandSpacing), TwipsToPixels(mHandY), kCardWidth, kCardHeight};
}

QRect SevensTable::PlayedCardRect(CardIndex card) const { return {CardPlace(card), QSize(kCardWidth, kCardHeight)}; }

bool SevensTable::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    // The seat panels let the mouse through to the table, so the table shows their notes.
    const auto* help = static_cast<QHelpEvent*>(event);
    for (const auto& seat : mSeats) {
        const QString note = seat->ToolTipAt(help->pos());
        if (!note.isEmpty()) {
            QToolTip::showText(help->globalPos(), note, this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void SevensTable::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawPixmap(area, mRetained, area);
    painter.drawPixmap(area, mDirect, area);
    if (mHighlight >= 0 && mHighlight < static_cast<int>(mHand.size())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kHighlightColour, kHighlightWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal out = kHighlightWidth / 2.0 + 1;
        painter.drawRoundedRect(QRectF(HandCardRect(mHighlight)).adjusted(-out, -out, out, out), 4, 4);
    }
}

void SevensTable::mousePressEvent(QMouseEvent* event)
{
    mPressed = true;
    const QPointF at = event->position();
    emit tableMousePressed(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
}

void SevensTable::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the table.
    if (mPressed && rect().contains(event->position().toPoint())) {
        mPressed = false;
        emit tableClicked();
    }
    mPressed = false;
}

void SevensTable::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit tableMouseMoved(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
}

void SevensTable::RunWait(QEventLoop& loop, QTimer* slideTicker)
{
    mWaits.push_back({&loop, slideTicker});
    loop.exec();
    mWaits.erase(std::find_if(mWaits.begin(), mWaits.end(), [&](const Wait& w) { return w.loop == &loop; }));
}

void SevensTable::AbandonWaits()
{
    for (const Wait& wait : mWaits) {
        if (wait.slideTicker) {
            wait.slideTicker->stop();
        }
        wait.loop->quit();
    }
}

void SevensTable::EndSlides()
{
    // Normally no slide runs when the table is cleared; one that does was interrupted by a new
    // deal and must not go on drawing over it.
    for (const Wait& wait : mWaits) {
        if (wait.slideTicker) {
            wait.slideTicker->stop();
            wait.loop->quit();
        }
    }
}

void SevensTable::Pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    RunWait(loop);
}

void SevensTable::PlayFromSeat(SeatIndex seat, CardIndex card, int speedValue)
{
    // The right seat's card enters from the right edge of the screen, beyond the window.
    const int screenRight = screen() ? mapFromGlobal(QPoint(screen()->geometry().right() + 1, 0)).x() : width();
    const std::vector<QPoint> frames = AnimationPath(seat, CardPlace(card), screenRight);
    const double perFrame = AnimationMillisecondsPerFrame(speedValue);

    std::size_t drawn = 0;
    const auto drawUpTo = [&](std::size_t due) {
        QPainter painter(&CurrentLayer());
        for (; drawn < due; ++drawn) {
            cdtDraw(painter, frames[drawn].x(), frames[drawn].y(), card, kCardModeFace, 0);
        }
    };
    if (perFrame <= 0) {
        drawUpTo(frames.size());
        repaint();
        return;
    }

    // Nothing is erased between frames: every frame due by now is drawn, so a fast slide leaves
    // the same streak as a slow one.
    QEventLoop loop;
    QTimer ticker;
    QElapsedTimer clock;
    ticker.setInterval(kFrameIntervalMs);
    connect(&ticker, &QTimer::timeout, &loop, [&] {
        const auto due = std::min(frames.size(), static_cast<std::size_t>(static_cast<double>(clock.elapsed()) / perFrame) + 1);
        drawUpTo(due);
        update();
        if (drawn == frames.size()) {
            loop.quit();
        }
    });
    clock.start();
    drawUpTo(1);
    update();
    ticker.start();
    RunWait(loop, &ticker);
    ticker.stop();
}
