#include "shell/FocusRing.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

FocusRingStyle::FocusRingStyle() = default;

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The whole button is drawn by CE_PushButton; its parts (bevel, label) are drawn through it
    // and must not get a ring of their own.
    if (element == CE_PushButton && option && painter && (option->state & State_HasFocus))
        DrawRing(*option, *painter);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar && option && painter && (option->state & State_HasFocus))
        DrawRing(*option, *painter);
}

void FocusRingStyle::DrawRing(const QStyleOption& option, QPainter& painter) const
{
    // A control grown with the table (a larger font) gets a ring grown with it, never thinner.
    const int width = std::max(kRingWidth, option.fontMetrics.height() * kRingWidth / 16);
    const QRect r = option.rect;
    // Four bands rather than a wide pen: whole pixels, exactly inside the edge at every width.
    const QRect bands[] = {QRect(r.left(), r.top(), r.width(), width),
                           QRect(r.left(), r.bottom() - width + 1, r.width(), width),
                           QRect(r.left(), r.top(), width, r.height()),
                           QRect(r.right() - width + 1, r.top(), width, r.height())};
    for (const QRect& band : bands)
        painter.fillRect(band, kRingColour);
}

void ShowKeyboardFocusClearly() { QApplication::setStyle(new FocusRingStyle); }
