#include "dialogs/FAnimate.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "dialogs/DialogSupport.h"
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
      cmdAnim{new QPushButton(QStringLiteral("&Reset"), this), new QPushButton(QStringLiteral("&OK"), this)}
{
    setWindowTitle(QStringLiteral("Animation Speed"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SansFont(kPointSize));
    setFixedSize(TwipsRect(0, 0, 4500, 2280).size());

    QLabel& title = *lblAnim[0];
    title.setText(QStringLiteral(
        "Use the scollbar below to adjust the speed your opponents cards are played."));
    title.setGeometry(TwipsRect(120, 120, 4335, 495));
    title.setFont(SansFont(kTitlePointSize, true));
    title.setWordWrap(true);
    title.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(title, FromVbColor(kTitleColour));

    lblAnim[1]->setText(QStringLiteral("Slowest"));
    lblAnim[1]->setGeometry(TwipsRect(120, 840, 855, 255));
    lblAnim[3]->setText(QStringLiteral("Normal"));
    lblAnim[3]->setGeometry(TwipsRect(1920, 840, 855, 255));
    lblAnim[2]->setText(QStringLiteral("Fastest"));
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
    // Screen readers name the bar by the words written above it.
    lblAnim[0]->setBuddy(scrAnim);

    cmdAnim[0]->setGeometry(TwipsRect(720, 1800, 1455, 375));
    cmdAnim[1]->setGeometry(TwipsRect(2160, 1800, 1455, 375));
    for (int i = 0; i < 2; ++i) {
        cmdAnim[i]->setObjectName(QStringLiteral("cmdAnim%1").arg(i));
        connect(cmdAnim[i], &QPushButton::clicked, this, [this, i] { cmdAnimClick(i); });
    }
    cmdAnim[1]->setDefault(true);

    PlaceDialog(*this);
    // A hand-edited settings file may hold a speed the bar cannot show; show the nearest end.
    SetValue(std::clamp(mGlobal.glAnimSpeed / kSpeedUnit, 0, kSlowest));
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
