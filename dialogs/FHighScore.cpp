#include "dialogs/FHighScore.h"

#include <utility>

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// Layout in twips: the greeting, the lines about the international list, the prize, the button.
constexpr int kClientWidth = 4560;
constexpr int kClientHeight = 4080;
constexpr int kMargin = 240;
constexpr int kLineWidth = kClientWidth - 2 * kMargin;
constexpr int kLineStep = 255;
constexpr int kLineHeight = 240;
constexpr int kGreetingTop = 240;
constexpr int kGreetingHeight = 480;
constexpr int kListTop = 840;
constexpr int kPrizeTop = 2460;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonTop = 3465;

constexpr double kGreetingPointSize = 16.0;
constexpr double kPointSize = 9.75;
constexpr std::uint32_t kGreetingColour = 0x800000; // navy
constexpr std::uint32_t kPrizeColour = 0x800080;    // purple

constexpr int kCueDelayMs = 500;

QLabel* AddLine(QWidget& parent, const QString& text, int top, int height, const QFont& font,
                std::uint32_t colour)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QStringLiteral("lblHighScore"));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setGeometry(TwipsRect(kMargin, top, kLineWidth, height));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, FromVbColor(colour));
    label->setPalette(palette);
    return label;
}

} // namespace

FHighScore::FHighScore(CuePlayer playCue, QWidget* parent)
    : QDialog(parent),
      mPlayCue(std::move(playCue)),
      CmdHighScore(new QPushButton(QStringLiteral("&OK"), this))
{
    setWindowTitle(QStringLiteral("Congratulations!"));
    setModal(true);
    setFont(SansFont(kPointSize));
    setFixedSize(TwipsRect(0, 0, kClientWidth, kClientHeight).size());
    PlaceDialog(*this);

    AddLine(*this, QStringLiteral("Well Done!!!"), kGreetingTop, kGreetingHeight,
            DisplayFont(kGreetingPointSize), kGreetingColour);

    const QString listLines[] = {
        QStringLiteral("You have an excellent score!"),
        QStringLiteral("You should email it to us and"),
        QStringLiteral("you may be on our next month's"),
        QStringLiteral("International TopTen List."),
        QStringLiteral("See \"File | Send Score\" for info."),
    };
    int top = kListTop;
    for (const QString& line : listLines) {
        AddLine(*this, line, top, kLineHeight, SansFont(kPointSize, line == listLines[0]), 0x000000);
        top += kLineStep;
    }

    const QString prizeLines[] = {
        QStringLiteral("Each month the top score"),
        QStringLiteral("wins a MOX BIL! prize."),
        QStringLiteral("Good luck!"),
    };
    top = kPrizeTop;
    for (const QString& line : prizeLines) {
        AddLine(*this, line, top, kLineHeight, SansFont(kPointSize, true), kPrizeColour);
        top += kLineStep;
    }

    CmdHighScore->setObjectName(QStringLiteral("CmdHighScore"));
    CmdHighScore->setDefault(true);
    CmdHighScore->setGeometry(
        TwipsRect((kClientWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight));
    connect(CmdHighScore, &QPushButton::clicked, this, &QDialog::accept);

    tmrHighScore.setSingleShot(true);
    tmrHighScore.setInterval(kCueDelayMs);
    connect(&tmrHighScore, &QTimer::timeout, this, &FHighScore::tmrHighScoreTimer);
}

void FHighScore::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!mbTicked && !tmrHighScore.isActive())
        tmrHighScore.start();
}

void FHighScore::tmrHighScoreTimer()
{
    if (mbTicked)
        return;
    mbTicked = true;
    if (mPlayCue)
        mPlayCue("HIGHSCORE");
}
