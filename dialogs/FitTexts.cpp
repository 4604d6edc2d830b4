#include "dialogs/FitTexts.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include "translations/Language.h"

namespace {

constexpr double kMostStretch = 3.0;
constexpr double kStretchStep = 0.05;

// A button's caption as it is drawn: "&Yes" shows "Yes".
QString Drawn(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&')); }

// A kind of label of our own that draws its text itself, fitted to its own size: its text is
// only there for screen readers.
bool DrawsItsOwnText(const QLabel& label) { return typeid(label) != typeid(QLabel); }

// Whether the widget shows a text of the program's: a label, button or check box with words.
bool HasText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() && !DrawsItsOwnText(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return !button->text().isEmpty();
    return false;
}

// The width a widget needs for its text on one line; 0 when it has no text of the program's.
int NeededWidth(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!HasText(*label) || label->wordWrap())
            return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return widget.sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        if (button->text().isEmpty())
            return 0;
        const QStyle* style = button->style();
        int width = button->fontMetrics().horizontalAdvance(Drawn(button->text())) +
                    2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        return width;
    }
    return 0;
}

// The stretch a wrapping label needs so that its lines fit its height.
double WrappedStretch(const QLabel& label)
{
    if (!HasText(label) || !label.wordWrap())
        return 1.0;
    const int width = label.width();
    for (double stretch = 1.0; stretch < kMostStretch; stretch += kStretchStep) {
        if (label.heightForWidth(static_cast<int>(std::floor(width * stretch))) <= label.height())
            return stretch;
    }
    return kMostStretch;
}

// The height a widget's lines of text need.
int NeededHeight(const QWidget& widget)
{
    if (!HasText(widget))
        return 0;
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap())
        return 0; // a wrapping label is widened instead
    const QString text = label ? label->text() : Drawn(static_cast<const QAbstractButton&>(widget).text());
    // Measured on the text itself: letters the font lacks come from another, perhaps taller, font.
    return widget.fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).height();
}

void StretchBox(QWidget& widget, Stretch stretch)
{
    const QRect box = widget.geometry();
    const auto scaled = [](int from, double by) { return static_cast<int>(std::lround(from * by)); };
    const int left = scaled(box.left(), stretch.across);
    const int right = scaled(box.left() + box.width(), stretch.across);
    const int top = scaled(box.top(), stretch.down);
    const int bottom = scaled(box.top() + box.height(), stretch.down);
    widget.setGeometry(left, top, right - left, bottom - top);
}

class FitOnShow : public QObject {
public:
    FitOnShow(QWidget& window, std::function<void(QWidget&)> place)
        : QObject(&window),
          mPlace(std::move(place))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            FitTexts(*static_cast<QWidget*>(watched), mPlace);
        return false;
    }

private:
    std::function<void(QWidget&)> mPlace;
};

} // namespace

Stretch NeededStretch(const QWidget& window)
{
    Stretch stretch;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->isHidden())
            continue;
        if (const int needed = NeededWidth(*widget); needed > widget->width() && widget->width() > 0)
            stretch.across = std::max(stretch.across, static_cast<double>(needed) / widget->width());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            stretch.across = std::max(stretch.across, WrappedStretch(*label));
        if (const int needed = NeededHeight(*widget); needed > widget->height() && widget->height() > 0)
            stretch.down = std::max(stretch.down, static_cast<double>(needed) / widget->height());
    }
    return {std::min(stretch.across, kMostStretch), std::min(stretch.down, kMostStretch)};
}

void FitTexts(QWidget& window, const std::function<void(QWidget&)>& place)
{
    if (LanguageInUse().isEmpty())
        return;
    const Stretch stretch = NeededStretch(window);
    if (stretch.across <= 1.0 && stretch.down <= 1.0)
        return;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isWindow())
            StretchBox(*widget, stretch);
    }
    const QSize size(static_cast<int>(std::ceil(window.width() * stretch.across)),
                     static_cast<int>(std::ceil(window.height() * stretch.down)));
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(size);
    else
        window.resize(size);
    if (place)
        place(window);
}

void FitTextsWhenShown(QWidget& window, std::function<void(QWidget&)> place)
{
    window.installEventFilter(new FitOnShow(window, std::move(place)));
}
