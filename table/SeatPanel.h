#pragma once
// One seat's corner of the table: its frame, its turn marker behind its name, the rank and suit of
// its last play (or the sad face after paying the pot), its money and its count of cards.

#include "engine/CardTypes.h"
#include "table/TableScale.h"

#include <QPoint>
#include <QString>

class QLabel;
class QWidget;
class ShapeWidget;

class SeatPanel {
public:
    SeatPanel(SeatIndex seat, QWidget* table);

    // Places the panel at the table's scale, its pictures drawn for a screen of `ratio` device
    // pixels to a pixel.
    void Place(const TableScale& scale, qreal ratio);

    void SetName(const QString& name);
    QString Name() const;
    void SetTurnMarker(bool theirTurn);
    void ShowLastPlay(CardIndex card);
    void ShowPaidPot();
    void Reset();
    void SetCardsLeft(int count);
    void SetMoney(int amount);
    // Draws the last play's suit in the four-colour deck's colours (Diamonds blue, Clubs green).
    void SetFourColours(bool on);
    // A note on the seat for the pointer resting over its panel; empty for none. The panel lets
    // the mouse through to the table, so the table asks for the note under the pointer.
    void SetToolTip(const QString& text);
    QString ToolTipAt(QPoint tablePixel) const;
    // Says again in the player's language, after it changed, what the panel tells screen readers.
    // The note is its setter's to set again.
    void Retranslate();

    // For tests: the controls as a player sees them.
    QLabel* lblPlayer() const { return mName; }
    QLabel* lblCardNo() const { return mCardNo; }
    QLabel* imgSuit() const { return mSuit; }
    QLabel* imgSad() const { return mSad; }
    QLabel* lblAmt() const { return mMoney; }
    QLabel* lblCardsLeft() const { return mCardsLeft; }
    ShapeWidget* shpPlayer() const { return mMarker; }

private:
    // Says in words what the panel shows, for screen readers: whose panel, their money, their
    // cards left and their last play.
    void Describe();

    bool mTheirTurn = false;

    // Sets the name's font at the present scale, small enough for the whole name to show.
    void FitName();

    // The last play's suit, or the sad face, in the picture boxes at the present scale.
    void ShowPictures();

    SeatIndex mSeat;
    TableScale mScale;
    qreal mRatio = 1.0;
    ShapeWidget* mFrame;
    ShapeWidget* mMarker;
    QLabel* mName;
    QLabel* mCardNo;
    QLabel* mSuit;
    QLabel* mSad;
    QLabel* mMoney;
    QLabel* mCardsLeft;
    CardIndex mLastPlay = -1; // the card whose suit shows; -1 for none
    bool mFourColours = false;
};
