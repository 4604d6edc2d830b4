#include "table/SeatPanel.h"

#include "dialogs/DialogSupport.h"
#include "engine/CardNames.h"
#include "resources/Resources.h"
#include "table/ShapeWidget.h"
#include "table/TableLayout.h"

#include <QIcon>
#include <QLabel>

namespace {

QRect Place(const layout::Box& box) { return TwipsRect(box.left, box.top, box.width, box.height); }

// The white boxes with a single border and centred text: card rank, money, cards left.
QLabel* MakeBox(const layout::Box& box, const QString& text, QWidget* parent, std::uint32_t textColour = 0)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(Place(box));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(SansFont(13.5));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, FromVbColor(layout::kBoxColour));
    palette.setColor(QPalette::WindowText, FromVbColor(textColour));
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* MakePicture(const layout::Box& box, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setGeometry(Place(box));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPixmap IconPicture(const QString& path) { return QIcon(path).pixmap(32, 32); }

QPixmap SuitPicture(CardIndex card, bool fourColours)
{
    return IsCard(card) ? IconPicture(SuitIconResourcePath(kFirstSuitIcon + CardSuit(card), fourColours)) : QPixmap();
}

} // namespace

SeatPanel::SeatPanel(SeatIndex seat, QWidget* table)
{
    mFrame = new ShapeWidget(Qt::black, layout::kFrameBorder, table);
    mFrame->setGeometry(Place(layout::kFrame[seat]));

    mMarker = new ShapeWidget(FromVbColor(layout::kMarkerBorderColour), layout::kMarkerBorder, table);
    mMarker->setGeometry(Place(layout::kTurnMarker[seat]));
    mMarker->SetFill(FromVbColor(layout::kMarkerIdle));

    mName = new QLabel(table);
    mName->setGeometry(Place(layout::kPlayerName[seat]));
    mName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mName->setFont(SansFont(12, true));
    QPalette palette = mName->palette();
    palette.setColor(QPalette::WindowText, FromVbColor(layout::kNameColour));
    mName->setPalette(palette);
    mName->setAttribute(Qt::WA_TransparentForMouseEvents);

    mCardNo = MakeBox(layout::kCardNo[seat], QString(), table);
    mSuit = MakePicture(layout::kSuit[seat], table);
    mSad = MakePicture(layout::kSad[seat], table);
    mSad->setPixmap(IconPicture(kSadIconPath));
    mSad->hide();
    mMoney = MakeBox(layout::kMoney[seat], QStringLiteral("200"), table);
    mCardsLeft = MakeBox(layout::kCardsLeft[seat], QStringLiteral("13"), table);
    Describe();
}

void SeatPanel::Describe()
{
    const QString name = mName->text();
    mName->setAccessibleName(name);
    mName->setAccessibleDescription(mTheirTurn ? QObject::tr("To play") : QString());
    mMoney->setAccessibleName(QObject::tr("%1's money: $%2").arg(name, mMoney->text()));
    mCardsLeft->setAccessibleName(QObject::tr("%1's cards left: %2").arg(name, mCardsLeft->text()));
    const QString play = mSad->isVisibleTo(mSad->parentWidget()) ? QObject::tr("%1 paid the pot").arg(name)
                         : !IsCard(mLastPlay) ? QObject::tr("%1 has not played yet").arg(name)
                                              : QObject::tr("%1 played the %2").arg(name, QString::fromStdString(GetCardName(mLastPlay)));
    mCardNo->setAccessibleName(play);
    mSad->setAccessibleName(play);
    mSuit->setAccessibleName(play);
}

void SeatPanel::SetName(const QString& name)
{
    mName->setText(name);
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
    mSuit->setPixmap(SuitPicture(card, mFourColours));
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
    if (IsCard(mLastPlay))
        mSuit->setPixmap(SuitPicture(mLastPlay, on));
}

void SeatPanel::SetToolTip(const QString& text) { mFrame->setToolTip(text); }

QString SeatPanel::ToolTipAt(QPoint tablePixel) const
{
    return mFrame->geometry().contains(tablePixel) ? mFrame->toolTip() : QString();
}
