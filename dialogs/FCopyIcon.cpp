#include "dialogs/FCopyIcon.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/DesktopShortcut.h"
#include "dialogs/DialogSupport.h"
#include "platform/Twips.h"
#include "resources/Resources.h"

namespace {

// Layout in twips; the thinker stands to the right of the question.
constexpr int kClientWidth = 4440;
constexpr int kClientHeight = 2640;
constexpr double kPointSize = 12.0;
constexpr std::uint32_t kHeadingColour = 0xC000C0; // magenta

} // namespace

FCopyIcon::FCopyIcon(MGlobal& g, Messenger& messenger, std::string sShipped, std::string sTarget, QWidget* parent)
    : QDialog(parent),
      mGlobal(g),
      mMessenger(messenger),
      msShipped(std::move(sShipped)),
      msTarget(std::move(sTarget)),
      //: Ticked, the question whether to put the game's icon on the desktop is not asked again.
      chkDontAsk(new QCheckBox(tr("Don't ask in the future"), this))
{
    //: The title of the window that offers to put the game's icon (a shortcut that starts the game) on the
    //: desktop. "BIL! Seven's" is the program's name, shortened: keep it as it is.
    SetUpModalDialog(*this, tr("Add BIL! Seven's Icon to Desktop"), kPointSize, kClientWidth, kClientHeight);

    // The middle two lines read as one sentence.
    static constexpr std::array<LabelDesign, 4> kLabels{{
        //: The heading of the offer to put the game's icon on the desktop.
        {QT_TRANSLATE_NOOP("FCopyIcon", "We were wondering?"), 360, 120, 2535, 375, kHeadingColour},
        //: Two lines that read as one sentence: "We couldn't find an icon for MOX / BIL! Sevens on your
        //: desktop." The program's name, MOX BIL! Sevens, is split between them: keep it as it is.
        {QT_TRANSLATE_NOOP("FCopyIcon", "We couldn't find an icon for MOX"), 120, 480, 2895, 375},
        //: The second of two lines: "We couldn't find an icon for MOX / BIL! Sevens on your desktop." The
        //: program's name, MOX BIL! Sevens, is split between them: keep it as it is.
        {QT_TRANSLATE_NOOP("FCopyIcon", "BIL! Sevens on your desktop."), 120, 720, 3015, 375},
        //: Answered by the buttons Yes and No: one means an icon on the desktop that starts the game.
        {QT_TRANSLATE_NOOP("FCopyIcon", "Would you like to add one now?"), 120, 1200, 3015, 375},
    }};
    const std::vector<QLabel*> labels =
        AddLabels(*this, QStringLiteral("lblCopyIcon"), "FCopyIcon", kLabels, SerifFont(kPointSize), Qt::AlignLeft);
    labels[0]->setFont(SerifFont(14.25));
    // The serif face that stands in for the layout's is a little wider: no line may lose its end,
    // so a label grows to its text.
    int textRight = 0;
    for (QLabel* label : labels) {
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        textRight = std::max(textRight, label->geometry().right());
    }

    // The thinker stands beside the longest line, and the window grows to hold him.
    const QPixmap thinker(QString::fromLatin1(kThinkerPicturePath));
    auto* imgThinker = new QLabel(this);
    imgThinker->setObjectName(QStringLiteral("imgThinker"));
    imgThinker->setPixmap(thinker);
    imgThinker->setAlignment(Qt::AlignCenter);
    const QRect thinkerBox = TwipsRect(0, 240, 1200, 1560);
    imgThinker->setGeometry(textRight + TwipsToPixels(120), thinkerBox.top(), thinkerBox.width(), thinkerBox.height());
    setFixedWidth(std::max(width(), imgThinker->geometry().right() + TwipsToPixels(120)));
    PlaceDialog(*this);

    chkDontAsk->setObjectName(QStringLiteral("chkDontAsk"));
    chkDontAsk->setGeometry(TwipsRect(600, 1680, 2055, 255));
    chkDontAsk->setFont(SansFont(8.25));

    const std::array<QString, 2> captions{tr("&Yes"), tr("&No")};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("cmdYesNo%1").arg(index));
        // "&Yes" a little narrower than "&No", so that the two do not overlap on a 96-dpi screen.
        button->setGeometry(TwipsRect(360 + 1200 * index, 2040, index == 0 ? 1185 : 1215, 375));
        connect(button, &QPushButton::clicked, this, [this, index] { cmdYesNoClick(index); });
        cmdYesNo[index] = button;
    }
    cmdYesNo[0]->setDefault(true);
    setTabOrder(chkDontAsk, cmdYesNo[0]);
    setTabOrder(cmdYesNo[0], cmdYesNo[1]);
}

void FCopyIcon::cmdYesNoClick(int index)
{
    if (chkDontAsk->isChecked())
        mGlobal.gbCopyLink = false;
    if (index == 0)
        CopyLinkToDeskTop(msShipped, msTarget, mMessenger);
    accept();
}
