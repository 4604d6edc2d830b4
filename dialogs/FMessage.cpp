#include "dialogs/FMessage.h"

#include <string>

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "dialogs/DialogSupport.h"
#include "engine/MGlobal.h"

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

} // namespace

FMessage::FMessage(const MGlobal& global, QWidget* parent)
    : QDialog(parent),
      imgMessage(new QLabel(this)),
      lblMessage{new QLabel(this), new QLabel(this)},
      cmdMessage(new QPushButton(QStringLiteral("&OK"), this))
{
    setWindowTitle(QStringLiteral("MOX BIL! Sevens"));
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
    lblMessage[0]->setText(QStringLiteral("You cannot play this card! "));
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

    if (code == "NOCARD") {
        lblMessage[0]->setText(QStringLiteral("You do not have any cards"));
        lblMessage[1]->setText(QStringLiteral("to play, so pay the pot!"));
    } else if (code == "WRONGCRD") {
        lblMessage[0]->setText(QStringLiteral("You cannot play this card!"));
    } else if (code == "MUSTPLAY") {
        lblMessage[0]->setText(QStringLiteral("You MUST play the"));
        lblMessage[1]->setText(QStringLiteral("Seven of Hearts!"));
    } else if (code == "CANPLAY1") {
        lblMessage[0]->setText(QStringLiteral("You can play the"));
        lblMessage[1]->setText(QString::fromStdString(global.gsPlayableCard) + QLatin1Char('!'));
    } else if (code == "CANPLAY2") {
        lblMessage[0]->setText(QStringLiteral("You have several"));
        lblMessage[1]->setText(QStringLiteral("cards you can play!"));
    }
}
