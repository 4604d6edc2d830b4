#pragma once
// The card table: the main window's client area. It keeps what is drawn on it in two layers:
// the retained picture (background, played cards, the user's hand), which survives repaints, and
// the direct layer the computer seats' slides are drawn on, wiped by the next clear.
// The seat panels, the pot and the two buttons sit on top as child widgets.
//
// Everything is placed in design pixels and twips and drawn through the table's one scale
// (table/TableScale.h), so the table grows with the window. Each layer keeps the cards drawn on it
// as well as their picture, so that a new size or screen draws them again, sharp, at its own
// resolution.

#include "engine/CardTypes.h"
#include "table/SeatPanel.h"
#include "table/TableScale.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QLabel;
class QPushButton;
class QTimer;

class SevensTable : public QWidget {
    Q_OBJECT
public:
    explicit SevensTable(QWidget* parent = nullptr);
    ~SevensTable() override;

    QSize sizeHint() const override;

    // --- Drawing ----------------------------------------------------------------------------
    void ClearTable();
    void SetPersistentDrawing(bool on);
    void DrawCardsPlayed(const CardList& cards);
    // Twips; card i at handX + i * spacing.
    void DrawUserHand(const CardList& hand, int handX, int handY, int spacing);
    // Sets the background picture again.
    void SetTablePicture();
    // Frames the card at `position` of the hand last drawn: the keyboard's card. -1 frames none.
    void SetHandHighlight(int position);

    // --- What lies on the table, for screen readers ------------------------------------------
    // The hand and the played cards as last drawn since the table was cleared, and where each
    // card lies on the widget.
    const CardList& HandCards() const { return mHand; }
    int HandHighlight() const { return mHighlight; }
    QRect HandCardRect(int position) const;
    // The part of that card the player sees: the strip its right-hand neighbour leaves showing,
    // the whole card for the last one. The keyboard's frame outlines it.
    QRect HandCardShownRect(int position) const;
    const CardList& PlayedCards() const { return mPlayed; }
    QRect PlayedCardRect(CardIndex card) const;
    // Whether a card of the hand can be played now, as the game that owns the table decides.
    void SetPlayableTest(std::function<bool(CardIndex)> test) { mCanPlay = std::move(test); }
    bool CanPlay(CardIndex card) const { return mCanPlay && mCanPlay(card); }

    // --- Panels ------------------------------------------------------------------------------
    SeatPanel& Seat(SeatIndex seat) { return *mSeats[seat]; }
    void SetPot(int amount);
    QLabel* lblPot() const { return mPot; }
    QPushButton* cmdUser() const { return mUserButton; }
    QPushButton* cmdWantMore() const { return mWantMore; }

    // --- Scale -------------------------------------------------------------------------------
    // The scale the table is drawn through at its present size.
    TableScale Scale() const { return TableScale::Fitting(size()); }

    // --- Waits -------------------------------------------------------------------------------
    // Slides the card from the seat's side to its place at the dialog speed value (0..80), the
    // window painting meanwhile; returns when the card lies in place or the waits are abandoned.
    void PlayFromSeat(SeatIndex seat, CardIndex card, int speedValue);
    // Waits about `milliseconds` while the window goes on handling events.
    void Pause(int milliseconds);
    // Ends every wait in progress at once (the window is closing).
    void AbandonWaits();

signals:
    // The mouse on the table, in twips.
    void tableMousePressed(double x, double y);
    void tableClicked();
    void tableMouseMoved(double x, double y);
    // The table took a new size or moved to a screen of another resolution; whatever lies over
    // it places itself again through Scale().
    void scaleChanged();

protected:
    bool event(QEvent* event) override;
    // A new language: the pictures with words and the words the table says are made again.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // A card face drawn on a layer, its top-left corner in design pixels.
    struct CardMark {
        CardIndex card;
        QPoint at;
    };
    struct Layer {
        QPixmap picture; // the table widget's size at the screen's resolution
        std::vector<CardMark> cards;
    };

    Layer& CurrentLayer() { return mPersistent ? mRetained : mDirect; }
    // Draws the cards on the layer current drawing goes to, and keeps them there.
    void DrawCards(const std::vector<CardMark>& cards);
    void PaintCards(Layer& layer, const CardMark* first, std::size_t count);
    // Draws both layers again when the table's size or resolution changed since they were drawn.
    void UpdateLayers();
    QPixmap TablePicture() const;
    // Places the panels, the pot and the buttons at the present scale.
    void PlaceParts();
    // The two buttons' pictures at the present scale, in the player's language.
    void SetButtonPictures();
    // The tooltips and the names screen readers say, in the player's language.
    void SetTexts();
    // Runs a nested event loop until it is quit; a slide passes its frame timer along.
    void RunWait(QEventLoop& loop, QTimer* slideTicker = nullptr);
    // Stops the slides in progress: a cleared table belongs to a new deal.
    void EndSlides();

    // The hand's layout as last drawn, twips, for the highlight and the screen readers.
    CardList mHand;
    int mHandX = 0, mHandY = 0, mHandSpacing = 0;
    int mHighlight = -1;
    CardList mPlayed;
    std::function<bool(CardIndex)> mCanPlay;

    QPixmap mBackground;
    Layer mRetained;
    Layer mDirect;
    // The size in device pixels the layers were drawn for; empty when they must be drawn again.
    QSize mLayerSize;
    qreal mLayerRatio = 0;
    bool mPersistent = true;
    bool mPressed = false;
    std::array<std::unique_ptr<SeatPanel>, 4> mSeats;
    QLabel* mPot;
    int mPotAmount = 0;
    QPushButton* mUserButton;
    QPushButton* mWantMore;
    struct Wait {
        QEventLoop* loop;
        QTimer* slideTicker;
    };
    std::vector<Wait> mWaits;
};
