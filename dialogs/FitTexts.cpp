#include "dialogs/FitTexts.h"

#include <algorithm>
#include <cmath>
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

// The width a widget needs for its text on one line; 0 when it has no text of the program's.
int NeededWidth(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->wordWrap())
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
    if (label.text().isEmpty() || !label.wordWrap())
        return 1.0;
    const int width = label.width();
    for (double stretch = 1.0; stretch < kMostStretch; stretch += kStretchStep) {
        if (label.heightForWidth(static_cast<int>(std::floor(width * stretch))) <= label.height())
            return stretch;
    }
    return kMostStretch;
}

void Stretch(QWidget& widget, double stretch)
{
    const QRect box = widget.geometry();
    const int left = static_cast<int>(std::lround(box.left() * stretch));
    const int right = static_cast<int>(std::lround((box.left() + box.width()) * stretch));
    widget.setGeometry(left, box.top(), right - left, box.height());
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

double NeededStretch(const QWidget& window)
{
    double stretch = 1.0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->isHidden())
            continue;
        if (const int needed = NeededWidth(*widget); needed > widget->width() && widget->width() > 0)
            stretch = std::max(stretch, static_cast<double>(needed) / widget->width());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            stretch = std::max(stretch, WrappedStretch(*label));
    }
    return std::min(stretch, kMostStretch);
}

void FitTexts(QWidget& window, const std::function<void(QWidget&)>& place)
{
    if (LanguageInUse().isEmpty())
        return;
    const double stretch = NeededStretch(window);
    if (stretch <= 1.0)
        return;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isWindow())
            Stretch(*widget, stretch);
    }
    const QSize size(static_cast<int>(std::ceil(window.width() * stretch)), window.height());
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
