#include "dialogs/FHighScore.h"

#include <utility>

#include <QLabel>
#include <QPushButton>

#include "dialogs/MakerInfo.h"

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


QLabel* AddLine(QWidget& parent, const QString& text, int top, int height, const QFont& font,
                std::uint32_t colour)
{
    QLabel* label = AddLabel(parent, QStringLiteral("lblHighScore"), TwipsRect(kMargin, top, kLineWidth, height),
                             Qt::AlignHCenter);
    label->setText(text);
    label->setFont(font);
    SetTextColour(*label, FromVbColor(colour));
    return label;
}

} // namespace

FHighScore::FHighScore(CuePlayer playCue, QWidget* parent)
    : QDialog(parent),
      mCue(tmrHighScore, std::move(playCue), [] { return std::string("HIGHSCORE"); }),
      CmdHighScore(new QPushButton(QStringLiteral("&OK"), this))
{
    SetUpModalDialog(*this, QStringLiteral("Congratulations!"), kPointSize, kClientWidth, kClientHeight);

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

    top = kPrizeTop;
    for (const char* line : maker::kPrizeLines) {
        AddLine(*this, QString::fromLatin1(line), top, kLineHeight, SansFont(kPointSize, true), kPrizeColour);
        top += kLineStep;
    }

    CmdHighScore->setObjectName(QStringLiteral("CmdHighScore"));
    CmdHighScore->setDefault(true);
    CmdHighScore->setGeometry(
        TwipsRect((kClientWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, kButtonHeight));
    connect(CmdHighScore, &QPushButton::clicked, this, &QDialog::accept);
}

void FHighScore::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    mCue.WindowShown();
}
