#include "dialogs/DialogSupport.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "dialogs/ComboBoxAccessible.h"
#include "dialogs/FitTexts.h"
#include "dialogs/MakerInfo.h"
#include "platform/Twips.h"
#include "resources/Resources.h"

QPoint DialogPlace(QSize screen, QSize window, double topDivisor)
{
    // Integer division drops the fraction towards zero, as the layout rule asks for the left edge.
    const int left = (screen.width() - window.width()) / 2;
    const double top = (screen.height() - window.height()) / topDivisor;
    return QPoint(left, static_cast<int>(std::lround(top)));
}

namespace {

void PlaceOnScreen(QWidget& window, double topDivisor)
{
    QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The whole screen, as the layout rule measures it, not the part left free by panels.
    const QRect area = screen->geometry();
    window.move(area.topLeft() + DialogPlace(area.size(), window.frameGeometry().size(), topDivisor));
}

} // namespace

void PlaceDialog(QWidget& window) { PlaceOnScreen(window, 2.2); }

void CentreDialog(QWidget& window) { PlaceOnScreen(window, 2.0); }

void SetUpModalDialog(QDialog& window, const QString& caption, double pointSize, int clientWidth,
                      int clientHeight, DialogPlacement placement)
{
    // Before the window's boxes meet a screen reader.
    InstallComboBoxAccessibility();
    window.setWindowTitle(caption);
    window.setModal(true);
    window.setFont(SansFont(pointSize));
    window.setFixedSize(TwipsRect(0, 0, clientWidth, clientHeight).size());
    const auto place = placement == DialogPlacement::Centre ? CentreDialog : PlaceDialog;
    place(window);
    // A translation longer than the English widens the window rather than cutting its text.
    FitTextsWhenShown(window, place);
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

std::vector<QLabel*> AddLabels(QWidget& parent, const QString& name, const char* scope,
                               std::span<const LabelDesign> designs, const QFont& font, Qt::Alignment alignment)
{
    std::vector<QLabel*> labels;
    for (const LabelDesign& design : designs) {
        QLabel* label = AddLabel(parent, name + QString::number(labels.size()),
                                 TwipsRect(design.left, design.top, design.width, design.height), alignment);
        label->setTextFormat(Qt::PlainText);
        label->setText(QCoreApplication::translate(scope, design.text));
        label->setFont(font);
        SetTextColour(*label, FromVbColor(design.colour));
        labels.push_back(label);
    }
    return labels;
}

void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

OpeningCue::OpeningCue(QTimer& timer, CuePlayer playCue, std::function<std::string()> cue)
    : mTimer(timer),
      mPlayCue(std::move(playCue)),
      mCue(std::move(cue))
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kDelayMs);
    QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this] { Tick(); });
}

void OpeningCue::WindowShown()
{
    // The sound belongs to this showing's opening, not to a later re-show of the same window.
    if (!mbTicked && !mTimer.isActive())
        mTimer.start();
}

void OpeningCue::Tick()
{
    if (mbTicked)
        return;
    mbTicked = true;
    if (mPlayCue)
        mPlayCue(mCue());
}

void SetDialogBackground(QWidget& window)
{
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap(QString::fromLatin1(kDialogBackgroundPath))));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QLabel* AddWebPageLabel(QWidget& parent, const QString& name, const QRect& geometry, std::function<void()> open)
{
    QLabel* label = AddLabel(parent, name, geometry, Qt::AlignHCenter);
    const QString address = QString::fromLatin1(maker::kWebPage);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, [open = std::move(open)] { open(); });
    return label;
}

void OpenWebPage() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(maker::kWebPage))); }
