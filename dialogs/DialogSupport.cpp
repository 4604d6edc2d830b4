#include "dialogs/DialogSupport.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "platform/Twips.h"

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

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

QFont SansFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont DisplayFont(double pointSize)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QColor FromVbColor(std::uint32_t bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFFu), static_cast<int>((bbggrr >> 8) & 0xFFu),
                  static_cast<int>((bbggrr >> 16) & 0xFFu));
}
