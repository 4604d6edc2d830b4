#include "table/SevensTable.h"

#include "engine/CardNames.h"
#include "platform/CardLibrary.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/TablePictures.h"
#include "platform/VbColour.h"
#include "resources/Resources.h"
#include "table/AnimationPath.h"
#include "table/TableAccessible.h"
#include "table/TableLayout.h"
#include "translations/Language.h"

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

QPushButton* MakePictureButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Reached with Tab, but a click leaves the keyboard with the table's hand.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The button's picture at the table's scale: the resource at the design size in English, else
// drawn again at the screen's resolution, with its words in the player's language. The icon is
// never smaller than its picture, so the picture is never stretched.
void SetButtonPicture(QPushButton& button, const char* resource, QImage (*draw)(double), const TableScale& scale,
                      qreal ratio)
{
    QPixmap picture;
    if (scale.Factor() == 1.0 && ratio == 1.0 && LanguageInUse().isEmpty()) {
        picture = QPixmap(QString::fromLatin1(resource));
    } else {
        picture = QPixmap::fromImage(draw(scale.Factor() * ratio));
        picture.setDevicePixelRatio(ratio);
    }
    button.setIcon(picture);
    button.setIconSize(QSize(static_cast<int>(std::ceil(picture.width() / ratio)),
                             static_cast<int>(std::ceil(picture.height() / ratio))));
}

// The keyboard's frame around a card of the hand: a colour that stands out on the felt, on the
// white faces and on the yellow turn marker.
const QColor kHighlightColour(0, 90, 220);
constexpr int kHighlightWidth = 3;

QPoint CardPlace(CardIndex card) { return {TwipsToPixels(GetCardLeft(card)), TwipsToPixels(GetCardTop(card))}; }

// Frames are drawn as their time comes; the screen is refreshed at about 60 a second.
constexpr int kFrameIntervalMs = 16;

} // namespace

SevensTable::SevensTable(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(TableScale::kDesignSize);
    resize(TableScale::kDesignSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The table takes the keys of the hand; Tab goes on to the two buttons.
    setFocusPolicy(Qt::StrongFocus);
    InstallTableAccessibility();

    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mSeats[seat] = std::make_unique<SeatPanel>(seat, this);
    }
    mPot = new QLabel(QStringLiteral("$0"), this);
    mPot->setAlignment(Qt::AlignCenter);
    mPot->setFrameShape(QFrame::Box);
    mPot->setAutoFillBackground(true);
    QPalette palette = mPot->palette();
    palette.setColor(QPalette::Window, FromVbColor(layout::kBoxColour));
    palette.setColor(QPalette::WindowText, FromVbColor(layout::kPotColour));
    mPot->setPalette(palette);
    mPot->setAttribute(Qt::WA_TransparentForMouseEvents);

    mWantMore = MakePictureButton(this);
    mUserButton = MakePictureButton(this);
    setTabOrder(this, mUserButton);
    setTabOrder(mUserButton, mWantMore);
    SetTexts();
    PlaceParts();
    SetTablePicture();
}

void SevensTable::SetTexts()
{
    setAccessibleName(tr("Card table"));
    mUserButton->setToolTip(tr("Pay the pot when you have no card to play"));
    // The names a screen reader says are the ones written on the buttons' pictures.
    mUserButton->setAccessibleName(PayPotText());
    mWantMore->setAccessibleName(WantMoreText());
    SetPot(mPotAmount);
    for (const auto& seat : mSeats) {
        seat->Retranslate();
    }
}

void SevensTable::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        SetButtonPictures();
    }
}

SevensTable::~SevensTable() = default;

QSize SevensTable::sizeHint() const { return TableScale::kDesignSize; }

void SevensTable::PlaceParts()
{
    const qreal ratio = devicePixelRatioF();
    const TableScale scale = Scale();
    for (const auto& seat : mSeats) {
        seat->Place(scale, ratio);
    }
    mPot->setGeometry(scale.Rect(layout::kPot));
    mPot->setFont(scale.Font(SansFont(13.5)));
    mPot->setLineWidth(scale.LineWidth(1));
    mWantMore->setGeometry(scale.Rect(layout::kWantMore));
    mUserButton->setGeometry(scale.Rect(layout::kUserButton));
    mUserButton->setFont(scale.Font(DisplayFont(14.25)));
    SetButtonPictures();
    emit scaleChanged();
}

void SevensTable::SetButtonPictures()
{
    const qreal ratio = devicePixelRatioF();
    const TableScale scale = Scale();
    SetButtonPicture(*mWantMore, kWantMorePicturePath, WantMorePicture, scale, ratio);
    SetButtonPicture(*mUserButton, kPayPotPicturePath, PayPotPicture, scale, ratio);
}

void SevensTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceParts();
}


QPixmap SevensTable::TablePicture() const
{
    const qreal ratio = devicePixelRatioF();
    if (size() == TableScale::kDesignSize && ratio == 1.0) {
        return QPixmap(QString::fromLatin1(kTableBitmapPath)).scaled(size());
    }
    // Larger, the felt is drawn again at the screen's resolution rather than stretched; it fills
    // the whole window, round the design too.
    const QSize device(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    QPixmap picture = QPixmap::fromImage(FeltPicture(device, QPointF(Scale().Offset()) * ratio, Scale().Factor() * ratio));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void SevensTable::SetTablePicture()
{
    mLayerSize = QSize();
    ClearTable();
}

void SevensTable::UpdateLayers()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (device == mLayerSize && ratio == mLayerRatio) {
        return;
    }
    mLayerSize = device;
    mLayerRatio = ratio;
    mBackground = TablePicture();
    mRetained.picture = mBackground;
    PaintCards(mRetained, mRetained.cards.data(), mRetained.cards.size());
    mDirect.picture = QPixmap(device);
    mDirect.picture.setDevicePixelRatio(ratio);
    mDirect.picture.fill(Qt::transparent);
    PaintCards(mDirect, mDirect.cards.data(), mDirect.cards.size());
}

void SevensTable::ClearTable()
{
    EndSlides();
    mRetained.cards.clear();
    mDirect.cards.clear();
    UpdateLayers();
    mRetained.picture = mBackground;
    mDirect.picture.fill(Qt::transparent);
    mHand.clear();
    mPlayed.clear();
    update();
}

void SevensTable::SetPersistentDrawing(bool on) { mPersistent = on; }

void SevensTable::PaintCards(Layer& layer, const CardMark* first, std::size_t count)
{
    if (count == 0) {
        return;
    }
    QPainter painter(&layer.picture);
    painter.setTransform(Scale().DesignToTable());
    for (const CardMark* mark = first; mark != first + count; ++mark) {
        cdtDraw(painter, mark->at.x(), mark->at.y(), mark->card, kCardModeFace, 0);
    }
}

void SevensTable::DrawCards(const std::vector<CardMark>& cards)
{
    UpdateLayers();
    Layer& layer = CurrentLayer();
    layer.cards.insert(layer.cards.end(), cards.begin(), cards.end());
    PaintCards(layer, cards.data(), cards.size());
}

void SevensTable::DrawCardsPlayed(const CardList& cards)
{
    mPlayed = cards;
    std::vector<CardMark> marks;
    for (CardIndex card : cards) {
        marks.push_back({card, CardPlace(card)});
    }
    DrawCards(marks);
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
    std::vector<CardMark> marks;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        marks.push_back({hand[i], QPoint(static_cast<int>(i) * step + x0, y)});
    }
    DrawCards(marks);
    update();
}

void SevensTable::SetPot(int amount)
{
    mPotAmount = amount;
    mPot->setText(QStringLiteral("$%1").arg(amount));
    //: What a screen reader says of the money in the middle of the table: %1 is the amount in dollars.
    mPot->setAccessibleName(tr("Pot: $%1").arg(amount));
}

void SevensTable::SetHandHighlight(int position)
{
    if (position == mHighlight) {
        return;
    }
    const int previous = mHighlight;
    mHighlight = position;
    update();
    AnnounceHandHighlight(*this, previous);
}

QRect SevensTable::HandCardRect(int position) const
{
    const QRect design(TwipsToPixels(mHandX + position * mHandSpacing), TwipsToPixels(mHandY), kCardWidth, kCardHeight);
    return Scale().DesignToTable().mapRect(design);
}

QRect SevensTable::HandCardShownRect(int position) const
{
    // Up to the neighbour's edge as the table draws it, so that the two meet at every scale.
    QRect shown = HandCardRect(position);
    if (position + 1 < static_cast<int>(mHand.size()))
        shown.setRight(std::min(shown.right(), HandCardRect(position + 1).left() - 1));
    return shown;
}

QRect SevensTable::PlayedCardRect(CardIndex card) const
{
    return Scale().DesignToTable().mapRect(QRect(CardPlace(card), QSize(kCardWidth, kCardHeight)));
}

bool SevensTable::event(QEvent* event)
{
    // On a screen of another resolution the pictures are drawn again at its resolution.
    if (event->type() == QEvent::ScreenChangeInternal) {
        PlaceParts();
        update();
    }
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

void SevensTable::paintEvent(QPaintEvent*)
{
    UpdateLayers();
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), mRetained.picture);
    painter.drawPixmap(QPoint(0, 0), mDirect.picture);
    if (mHighlight >= 0 && mHighlight < static_cast<int>(mHand.size())) {
        painter.setRenderHint(QPainter::Antialiasing);
        const int width = Scale().LineWidth(kHighlightWidth);
        painter.setPen(QPen(kHighlightColour, width));
        painter.setBrush(Qt::NoBrush);
        // Drawn inside the strip the card shows, so that it encloses one corner index: the card's
        // own. Its neighbours keep theirs in sight.
        const qreal in = width / 2.0;
        const qreal radius = 4 * Scale().Factor();
        painter.drawRoundedRect(QRectF(HandCardShownRect(mHighlight)).adjusted(in, in, -in, -in), radius, radius);
    }
}

void SevensTable::mousePressEvent(QMouseEvent* event)
{
    mPressed = true;
    const QPointF at = Scale().ToTwips(event->position());
    emit tableMousePressed(at.x(), at.y());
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
    const QPointF at = Scale().ToTwips(event->position());
    emit tableMouseMoved(at.x(), at.y());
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
    // The right seat's card enters from the right edge of the screen, beyond the window; the path
    // runs in design pixels, so it takes as many frames at every scale.
    const double screenRight = screen() ? mapFromGlobal(QPoint(screen()->geometry().right() + 1, 0)).x() : width();
    const int designRight = static_cast<int>(std::lround(Scale().ToDesign(QPointF(screenRight, 0)).x()));
    const std::vector<QPoint> frames = AnimationPath(seat, CardPlace(card), designRight);
    const double perFrame = AnimationMillisecondsPerFrame(speedValue);

    std::size_t drawn = 0;
    const auto drawUpTo = [&](std::size_t due) {
        std::vector<CardMark> marks;
        for (; drawn < due; ++drawn) {
            marks.push_back({card, frames[drawn]});
        }
        DrawCards(marks);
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
