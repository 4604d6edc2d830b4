#include "dialogs/FHighScore.h"

#include <utility>

#include <QCoreApplication>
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
      CmdHighScore(new QPushButton(tr("&OK"), this))
{
    //: The title of the window that greets a score good enough for the maker's international list.
    SetUpModalDialog(*this, tr("Congratulations!"), kPointSize, kClientWidth, kClientHeight);

    AddLine(*this, tr("Well Done!!!"), kGreetingTop, kGreetingHeight, DisplayFont(kGreetingPointSize),
            kGreetingColour);

    const QString listLines[] = {
        tr("You have an excellent score!"),
        //: Three lines that read as one sentence: "You should email it to us and / you may be on our next
        //: month's / International TopTen List."
        tr("You should email it to us and"),
        //: The second of three lines: "You should email it to us and / you may be on our next month's /
        //: International TopTen List."
        tr("you may be on our next month's"),
        //: The last of three lines: "You should email it to us and / you may be on our next month's /
        //: International TopTen List."
        tr("International TopTen List."),
        //: "File | Send Score" is the menu entry Send Score... of the main window's File menu: use the
        //: same words as those menus.
        tr("See \"File | Send Score\" for info."),
    };
    int top = kListTop;
    bool first = true;
    for (const QString& line : listLines) {
        // The first line, the praise, stands out in bold.
        AddLine(*this, line, top, kLineHeight, SansFont(kPointSize, first), 0x000000);
        first = false;
        top += kLineStep;
    }

    top = kPrizeTop;
    for (const char* line : maker::kPrizeLines) {
        AddLine(*this, QCoreApplication::translate("MakerInfo", line), top, kLineHeight, SansFont(kPointSize, true),
                kPrizeColour);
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
