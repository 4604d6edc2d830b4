#include "dialogs/ComboBoxAccessible.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class ComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The name is the widget's own: its accessible name, else its buddy label's text. The value
    // is what the box shows.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value) {
            return QAccessibleWidget::text(t);
        }
        const QComboBox* box = static_cast<const QComboBox*>(widget());
        return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    }

    // The typed text of an editable box is where the keyboard is.
    QAccessibleInterface* focusChild() const override
    {
        const QComboBox* box = static_cast<const QComboBox*>(widget());
        return box->isEditable() ? QAccessible::queryAccessibleInterface(box->lineEdit()) : nullptr;
    }
};

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType()) {
        return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

} // namespace

void InstallComboBoxAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ComboBoxFactory);
        return true;
    }();
    (void)installed;
}
