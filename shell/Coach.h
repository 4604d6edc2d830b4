#pragma once
// The coach at the table: at the user's turn the Expert suggests a card from the user's seat,
// knowing only what the user knows, and on request plays the user's cards itself. It thinks on a
// worker thread, so the window answers every click and key meanwhile; a turn taken or a deal
// abandoned withdraws a question still under way.

#include "engine/CardTypes.h"
#include "opponents/ExpertAdvice.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>

class QLabel;
class SevensGame;
class SevensTable;

class Coach final : public QObject {
    Q_OBJECT
public:
    Coach(SevensGame& game, SevensTable& table, int pauseMs, QObject* parent = nullptr);
    ~Coach() override;

    // The game reached the user's turn (true) or left it: a turn was taken, a hand settled.
    void UserTurn(bool theirs);
    // Suggests a card for the user's turn: frames it and shows the best cards with their shares.
    void Suggest();
    // The computer plays the user's cards until the hand ends or this is turned off.
    void SetPlayMyHand(bool on);
    bool PlayingMyHand() const { return mPlayMyHand; }

    // The line beside the hand that says what the coach suggests.
    QLabel* Line() const { return mLine; }
    // A question is under way on the worker, or its answer has not come back yet.
    bool Thinking() const { return mPending; }

    // The line's text for an answer: the Expert's card and up to two more, each with its share of
    // hands won; the only card; or that the user must pay.
    static QString Summary(const ExpertAdvice& advice);

signals:
    // Play My Hand went on or off (the hand ended, or a key of the hand took over).
    void playMyHandChanged(bool on);

private:
    // Asks the Expert for the user's turn; with `toPlay` the answer is played after the usual pause.
    void Ask(bool toPlay);
    void Answered();
    void Withdraw();
    void Show(const QString& text);
    // Sets the line's text at the table's size, fitted to the line's width.
    void FitLine();
    void PlayAnswer();
    // The turn a question belongs to: the deal and the number of turns taken in it.
    std::uint64_t TurnKey() const;

    SevensGame& mGame;
    SevensTable& mTable;
    QLabel* mLine;
    QString mLineText;    // the whole line, as a screen reader hears it
    int mLinePixels = 8;  // the letters' height at the table's size
    QFutureWatcher<ExpertAdvice> mWatcher;
    std::shared_ptr<std::atomic<bool>> mCancel;
    std::uint64_t mAskedFor = 0;
    bool mToPlay = false;
    bool mPending = false;
    bool mPlayMyHand = false;
    // The card the computer lays for the user after the pause; -1 pays the pot.
    CardIndex mCardToPlay = -1;
    QTimer mPlayPause;
};
