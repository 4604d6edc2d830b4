#include "dialogs/FMessage.h"

#include <string>

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "dialogs/DialogSupport.h"
#include "dialogs/FitTexts.h"
#include "dialogs/MakerInfo.h"
#include "engine/MGlobal.h"
#include "translations/ShownText.h"

namespace {

// The window widths below are outer widths; the design's frame takes this much of them, which
// leaves the design's client width of 3060 for the wide hints.
constexpr int kFrameTwips = 120;
constexpr int kClientHeight = 1515;
constexpr int kWideWindow = 3180;
constexpr int kWideButtonLeft = 960;
constexpr int kNarrowWindow = 2820;
constexpr int kNarrowButtonLeft = 720;

// Layout defaults of the window: its labels and button take the system's small sans serif.
constexpr double kDefaultPointSize = 8.0;

// The second line of the hints that name a card, given the card's name in the player's language.
QString CardLine(const QString& cardName)
{
    //: The second line of a rule hint: %1 is a card's name ("Seven of Hearts"), under "You MUST play the"
    //: or "You can play the".
    return FMessage::tr("%1!", "a card's name in a rule hint").arg(cardName);
}

} // namespace

FMessage::FMessage(const MGlobal& global, QWidget* parent)
    : QDialog(parent),
      imgMessage(new QLabel(this)),
      lblMessage{new QLabel(this), new QLabel(this)},
      cmdMessage(new QPushButton(tr("&OK"), this))
{
    // The program's name, a brand: the same in every language.
    setWindowTitle(QString::fromLatin1(maker::kProgramName));
    setModal(true);
    setFont(SansFont(kDefaultPointSize));

    imgMessage->setObjectName(QStringLiteral("imgMessage"));
    imgMessage->setGeometry(TwipsRect(240, 240, 480, 480));
    // Without the picture in the resources the place stays empty; the hint reads the same.
    const QIcon warning(QStringLiteral(":/icons/message.ico"));
    imgMessage->setPixmap(warning.pixmap(imgMessage->size()));

    // The design's texts: every showing starts from them.
    lblMessage[0]->setObjectName(QStringLiteral("lblMessage0"));
    lblMessage[0]->setGeometry(TwipsRect(960, 330, 1965, 195));
    //: A rule hint shown when the card clicked may not be played; the same words as "You cannot play
    //: this card!", with the layout's trailing space.
    lblMessage[0]->setText(tr("You cannot play this card! "));
    lblMessage[1]->setObjectName(QStringLiteral("lblMessage1"));
    lblMessage[1]->setGeometry(TwipsRect(960, 570, 1965, 195));

    // One button that is both the default and the cancel button: Enter and Escape close too.
    cmdMessage->setObjectName(QStringLiteral("cmdMessage"));
    cmdMessage->setDefault(true);
    connect(cmdMessage, &QPushButton::clicked, this, &QDialog::accept);

    const std::string& code = global.gsMessageCode;
    const bool wide = code == "NOCARD" || code == "WRONGCRD";
    const int windowWidth = wide ? kWideWindow : kNarrowWindow;
    cmdMessage->setGeometry(TwipsRect(wide ? kWideButtonLeft : kNarrowButtonLeft, 1000, 1215, 375));
    setFixedSize(TwipsRect(0, 0, windowWidth - kFrameTwips, kClientHeight).size());
    PlaceDialog(*this);
    // A translation longer than the English widens the window rather than cutting its lines.
    FitTextsWhenShown(*this, PlaceDialog);

    // The codes are the game's own and stay as they are; the lines are the player's.
    if (code == "NOCARD") {
        //: A rule hint over two lines: "You do not have any cards / to play, so pay the pot!"
        lblMessage[0]->setText(tr("You do not have any cards"));
        //: The second line of "You do not have any cards / to play, so pay the pot!". The pot is the money in
        //: the middle of the table: a player who cannot lay a card pays into it.
        lblMessage[1]->setText(tr("to play, so pay the pot!"));
    } else if (code == "WRONGCRD") {
        //: A rule hint shown when the card clicked may not be played.
        lblMessage[0]->setText(tr("You cannot play this card!"));
    } else if (code == "MUSTPLAY") {
        //: A rule hint over two lines: "You MUST play the / Seven of Hearts!"; the second line is the card's
        //: name.
        lblMessage[0]->setText(tr("You MUST play the"));
        lblMessage[1]->setText(CardLine(CardNameText(kSevenOfHearts)));
    } else if (code == "CANPLAY1") {
        //: A rule hint over two lines: "You can play the / Eight of Hearts!"; the second line is the one card
        //: the player can play.
        lblMessage[0]->setText(tr("You can play the"));
        lblMessage[1]->setText(CardLine(CardNameText(global.gsPlayableCard)));
    } else if (code == "CANPLAY2") {
        //: A rule hint over two lines: "You have several / cards you can play!"
        lblMessage[0]->setText(tr("You have several"));
        //: The second line of "You have several / cards you can play!"
        lblMessage[1]->setText(tr("cards you can play!"));
    }
}
