#include "dialogs/FAnimate.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "dialogs/DialogSupport.h"
#include "dialogs/FitTexts.h"
#include "engine/MGlobal.h"

namespace {

constexpr int kSlowest = 80;
constexpr int kNormal = 40;
constexpr int kSpeedUnit = 1000;

constexpr double kPointSize = 8.0;
constexpr double kTitlePointSize = 9.75;
constexpr std::uint32_t kTitleColour = 0x800080; // purple

} // namespace

FAnimate::FAnimate(MGlobal& global, QWidget* parent)
    : QDialog(parent),
      mGlobal(global),
      lblAnim{new QLabel(this), new QLabel(this), new QLabel(this), new QLabel(this)},
      scrAnim(new QScrollBar(Qt::Horizontal, this)),
      //: The button that moves the speed bar back to the normal speed.
      cmdAnim{new QPushButton(tr("&Reset"), this), new QPushButton(tr("&OK"), this)}
{
    //: The title of the window in which the player sets how fast the opponents' cards travel to the table.
    setWindowTitle(tr("Animation Speed"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SansFont(kPointSize));
    setFixedSize(TwipsRect(0, 0, 4500, 2280).size());

    QLabel& title = *lblAnim[0];
    //: Above the bar that sets the speed: "scollbar" is the scroll bar.
    title.setText(tr("Use the scollbar below to adjust the speed your opponents cards are played."));
    title.setGeometry(TwipsRect(120, 120, 4335, 495));
    title.setFont(SansFont(kTitlePointSize, true));
    title.setWordWrap(true);
    title.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(title, FromVbColor(kTitleColour));

    //: Under the left end of the speed bar: the slowest the opponents' cards travel.
    lblAnim[1]->setText(tr("Slowest"));
    lblAnim[1]->setGeometry(TwipsRect(120, 840, 855, 255));
    //: Under the middle of the speed bar: the speed the game starts with.
    lblAnim[3]->setText(tr("Normal", "speed"));
    lblAnim[3]->setGeometry(TwipsRect(1920, 840, 855, 255));
    //: Under the right end of the speed bar: the fastest the opponents' cards travel.
    lblAnim[2]->setText(tr("Fastest"));
    lblAnim[2]->setGeometry(TwipsRect(3600, 840, 735, 255));
    lblAnim[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 4; ++i)
        lblAnim[i]->setObjectName(QStringLiteral("lblAnim%1").arg(i));

    // The bar's own range runs 0..80 from left to right; the dialog's value is its mirror image,
    // so that the left end reads 80 and every arrow, key and drag to the right lowers the value.
    scrAnim->setObjectName(QStringLiteral("scrAnim"));
    scrAnim->setGeometry(TwipsRect(120, 1200, 4215, 375));
    scrAnim->setRange(0, kSlowest);
    scrAnim->setSingleStep(1);
    scrAnim->setPageStep(10);
    // A scroll bar takes no focus of its own, which would leave the keyboard only "&Reset": the
    // bar is reached by Tab, and its arrow keys, Page Up/Down, Home and End choose the speed.
    scrAnim->setFocusPolicy(Qt::StrongFocus);
    scrAnim->installEventFilter(this);
    // Screen readers name the bar by the words written above it.
    lblAnim[0]->setBuddy(scrAnim);
    //: What a screen reader says of the speed bar: the value at its slowest (%1) and fastest (%2) end.
    scrAnim->setAccessibleDescription(tr("Slowest at %1, fastest at %2").arg(kSlowest).arg(0));

    cmdAnim[0]->setGeometry(TwipsRect(720, 1800, 1455, 375));
    cmdAnim[1]->setGeometry(TwipsRect(2160, 1800, 1455, 375));
    for (int i = 0; i < 2; ++i) {
        cmdAnim[i]->setObjectName(QStringLiteral("cmdAnim%1").arg(i));
        connect(cmdAnim[i], &QPushButton::clicked, this, [this, i] { cmdAnimClick(i); });
    }
    cmdAnim[1]->setDefault(true);
    setTabOrder(scrAnim, cmdAnim[0]);
    setTabOrder(cmdAnim[0], cmdAnim[1]);
    scrAnim->setFocus();

    PlaceDialog(*this);
    // A translation longer than the English widens the window rather than cutting its texts.
    FitTextsWhenShown(*this, PlaceDialog);
    // A hand-edited settings file may hold a speed the bar cannot show; show the nearest end.
    SetValue(std::clamp(mGlobal.glAnimSpeed / kSpeedUnit, 0, kSlowest));
}

bool FAnimate::eventFilter(QObject* watched, QEvent* event)
{
    // The toolkit's scroll bars take Left as a step towards their end (their keys follow a
    // vertical bar's); here the thumb goes the way the arrow points, as it does for the arrow
    // buttons at the bar's ends.
    if (watched == scrAnim && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            scrAnim->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                       : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int FAnimate::Value() const { return kSlowest - scrAnim->value(); }

void FAnimate::SetValue(int value) { scrAnim->setValue(kSlowest - value); }

void FAnimate::cmdAnimClick(int index)
{
    if (index == 0) {
        // Only the bar moves: the speed itself changes with "&OK".
        SetValue(kNormal);
        return;
    }
    mGlobal.glAnimSpeed = Value() * kSpeedUnit;
    accept();
}
