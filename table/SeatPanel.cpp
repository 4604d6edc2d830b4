#include "table/SeatPanel.h"

#include "engine/CardNames.h"
#include "platform/Fonts.h"
#include "platform/TablePictures.h"
#include "platform/VbColour.h"
#include "resources/Resources.h"
#include "table/ShapeWidget.h"
#include "table/TableAccessible.h"
#include "table/TableLayout.h"
#include "table/TableScale.h"
#include "translations/ShownText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// The white boxes with a single border and centred text: card rank, money, cards left.
QLabel* MakeBox(const QString& text, QWidget* parent, std::uint32_t textColour = 0)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, FromVbColor(layout::kBoxColour));
    palette.setColor(QPalette::WindowText, FromVbColor(textColour));
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* MakePicture(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

constexpr int kIconSize = 32;

// An icon of the panel: the resource's own 32 x 32 picture at the design size, else drawn again at
// the screen's resolution.
QPixmap IconPicture(const QString& path, const std::function<QImage(double)>& draw, const TableScale& scale,
                    qreal ratio)
{
    if (scale.Factor() == 1.0 && ratio == 1.0) {
        return QIcon(path).pixmap(kIconSize, kIconSize);
    }
    QPixmap picture = QPixmap::fromImage(draw(scale.Factor() * ratio));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// The seat's name in the layout's font, made smaller as far as it must be for the whole name to
// show in `width` pixels: a name is never cut, whatever its letters.
QFont FittingFont(QFont font, const QString& text, int width)
{
    const double smallest = font.pointSizeF() / 4;
    while (font.pointSizeF() > smallest && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPointSizeF(font.pointSizeF() * 0.95);
    }
    return font;
}

} // namespace

SeatPanel::SeatPanel(SeatIndex seat, QWidget* table) : mSeat(seat)
{
    mFrame = new ShapeWidget(Qt::black, layout::kFrameBorder, table);
    mMarker = new ShapeWidget(FromVbColor(layout::kMarkerBorderColour), layout::kMarkerBorder, table);
    mMarker->SetFill(FromVbColor(layout::kMarkerIdle));

    mName = new QLabel(table);
    mName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = mName->palette();
    palette.setColor(QPalette::WindowText, FromVbColor(layout::kNameColour));
    mName->setPalette(palette);
    mName->setAttribute(Qt::WA_TransparentForMouseEvents);

    mCardNo = MakeBox(QString(), table);
    mSuit = MakePicture(table);
    mSad = MakePicture(table);
    mSad->hide();
    mMoney = MakeBox(QStringLiteral("200"), table);
    mCardsLeft = MakeBox(QStringLiteral("13"), table);
    // The frames only draw, and the suit repeats the rank box's words.
    for (QWidget* part : {static_cast<QWidget*>(mFrame), static_cast<QWidget*>(mMarker), static_cast<QWidget*>(mSuit)}) {
        HideFromScreenReaders(*part);
    }
    Place(TableScale(), 1.0);
    Describe();
}

void SeatPanel::Place(const TableScale& scale, qreal ratio)
{
    mScale = scale;
    mRatio = ratio;
    mFrame->setGeometry(scale.Rect(layout::kFrame[mSeat]));
    mFrame->SetBorderWidth(scale.LineWidth(layout::kFrameBorder));
    mMarker->setGeometry(scale.Rect(layout::kTurnMarker[mSeat]));
    mMarker->SetBorderWidth(scale.LineWidth(layout::kMarkerBorder));
    mName->setGeometry(scale.Rect(layout::kPlayerName[mSeat]));
    FitName();
    const std::array<std::pair<QLabel*, layout::Box>, 3> boxes{
        {{mCardNo, layout::kCardNo[mSeat]}, {mMoney, layout::kMoney[mSeat]}, {mCardsLeft, layout::kCardsLeft[mSeat]}}};
    for (const auto& [label, box] : boxes) {
        label->setGeometry(scale.Rect(box));
        label->setFont(scale.Font(SansFont(13.5)));
        label->setLineWidth(scale.LineWidth(1));
    }
    mSuit->setGeometry(scale.Rect(layout::kSuit[mSeat]));
    mSad->setGeometry(scale.Rect(layout::kSad[mSeat]));
    ShowPictures();
}

void SeatPanel::ShowPictures()
{
    mSad->setPixmap(IconPicture(QString::fromLatin1(kSadIconPath),
                                [](double s) { return SadFacePicture(kIconSize, s); }, mScale, mRatio));
    if (!IsCard(mLastPlay)) {
        mSuit->clear();
        return;
    }
    const int suit = CardSuit(mLastPlay);
    const bool four = mFourColours;
    const auto draw = [suit, four](double s) {
        return SuitIconPicture(suit, static_cast<int>(std::lround(kIconSize * s)), four);
    };
    mSuit->setPixmap(IconPicture(SuitIconResourcePath(kFirstSuitIcon + suit, four), draw, mScale, mRatio));
}

void SeatPanel::Describe()
{
    const QString name = mName->text();
    mName->setAccessibleName(name);
    //: Said of the seat whose turn it is.
    mName->setAccessibleDescription(mTheirTurn ? QCoreApplication::translate("SeatPanel", "To play") : QString());
    //: %1 is a player's name, %2 their money in dollars.
    mMoney->setAccessibleName(QCoreApplication::translate("SeatPanel", "%1's money: $%2").arg(name, mMoney->text()));
    mCardsLeft->setAccessibleName(
        QCoreApplication::translate("SeatPanel", "%1's cards left: %2").arg(name, mCardsLeft->text()));
    const bool paid = mSad->isVisibleTo(mSad->parentWidget());
    QString play;
    if (paid) {
        //: %1 is a player's name: they had no card to play and paid into the pot.
        play = QCoreApplication::translate("SeatPanel", "%1 paid the pot").arg(name);
    } else if (!IsCard(mLastPlay)) {
        play = QCoreApplication::translate("SeatPanel", "%1 has not played yet").arg(name);
    } else {
        //: %1 is a player's name, %2 a card's name ("Seven of Hearts").
        play = QCoreApplication::translate("SeatPanel", "%1 played the %2").arg(name, CardNameText(mLastPlay));
    }
    // The last play is said once, by whichever of the rank box and the sad face shows; the hidden
    // one says nothing.
    mCardNo->setAccessibleName(paid ? QString() : play);
    mSad->setAccessibleName(paid ? play : QString());
}

void SeatPanel::FitName()
{
    // A few pixels are left at each end: the label's own margin and a little air to the marker's
    // border.
    const int room = mName->width() - 2 * mScale.LineWidth(layout::kMarkerBorder + 1);
    const QFont full = mScale.Font(SansFont(12, true));
    const QFont fitting = FittingFont(full, mName->text(), room);
    mName->setFont(fitting);
    // A smaller name keeps the middle line of a name in the full size, on the marker's middle.
    mName->setContentsMargins(0, (QFontMetrics(full).height() - QFontMetrics(fitting).height()) / 2, 0, 0);
}

void SeatPanel::SetName(const QString& name)
{
    mName->setText(name);
    FitName();
    Describe();
}
QString SeatPanel::Name() const { return mName->text(); }

void SeatPanel::SetTurnMarker(bool theirTurn)
{
    mMarker->SetFill(FromVbColor(theirTurn ? layout::kMarkerTurn : layout::kMarkerIdle));
    mMarker->repaint();
    mTheirTurn = theirTurn;
    Describe();
}

void SeatPanel::ShowLastPlay(CardIndex card)
{
    mSad->hide();
    mCardNo->setText(QString::fromStdString(GetRankText(card)));
    mCardNo->show();
    mLastPlay = card;
    ShowPictures();
    Describe();
}

void SeatPanel::ShowPaidPot()
{
    mCardNo->clear();
    mSuit->clear();
    mLastPlay = -1;
    mSad->show();
    mCardNo->hide();
    Describe();
}

void SeatPanel::Reset()
{
    mMarker->SetFill(FromVbColor(layout::kMarkerIdle));
    mSad->hide();
    mCardNo->clear();
    mCardNo->show();
    mSuit->clear();
    mLastPlay = -1;
    mTheirTurn = false;
    Describe();
}

void SeatPanel::SetCardsLeft(int count)
{
    mCardsLeft->setText(QString::number(count));
    Describe();
}

void SeatPanel::SetMoney(int amount)
{
    mMoney->setText(QString::number(amount));
    Describe();
}

void SeatPanel::SetFourColours(bool on)
{
    mFourColours = on;
    ShowPictures();
}

void SeatPanel::SetToolTip(const QString& text) { mFrame->setToolTip(text); }

void SeatPanel::Retranslate() { Describe(); }

QString SeatPanel::ToolTipAt(QPoint tablePixel) const
{
    return mFrame->geometry().contains(tablePixel) ? mFrame->toolTip() : QString();
}
