#pragma once
// What the widget tests do again and again: answer the modal window that the code under test
// opens, and read what a window's labels say.

#include <functional>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// The application's exit (a signal's answer calls it) leaves every later event loop ending at
// once until a main loop has run; a test that exits runs one, so the next test's loops run.
inline void ForgetApplicationExit()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Runs step with the modal window that is open once the event loop runs again: call it right
// before the code that opens the window. A step that finds no window gets nullptr.
template <class Step> void WhenModal(Step step)
{
    QTimer::singleShot(0, [step] { step(QApplication::activeModalWidget()); });
}

// Runs step with the next modal window once it has opened, however many turns of the event loop
// that takes.
inline void WhenModalOpens(std::function<void(QWidget*)> step)
{
    WhenModal([step](QWidget* dialog) {
        if (dialog == nullptr)
            WhenModalOpens(step);
        else
            step(dialog);
    });
}

// Runs step with the next modal window once it is shown, for as long as the watch lives. Unlike
// WhenModal it waits through the event loop turns taken while the window is made (database work
// lets the window paint meanwhile); a window that never opens leaves the step unrun.
class ModalShownWatch : public QObject {
public:
    explicit ModalShownWatch(std::function<void(QWidget*)> step)
        : mStep(std::move(step))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() && widget->isModal()) {
            qApp->removeEventFilter(this);
            // The window's own loop takes over once the show is done.
            QTimer::singleShot(0, this, [this] { mStep(QApplication::activeModalWidget()); });
        }
        return false;
    }

private:
    std::function<void(QWidget*)> mStep;
};

// Answers the next modal window, however many turns of the event loop it takes to open: read
// looks at it, then it is closed.
inline void AnswerNextDialog(std::function<void(QWidget*)> read)
{
    WhenModal([read](QWidget* dialog) {
        if (dialog == nullptr) {
            AnswerNextDialog(read);
            return;
        }
        read(dialog);
        dialog->close();
    });
}

// The text of the window's label of that name, or a text that says the label is missing.
inline QString LabelText(const QWidget& window, const QString& name)
{
    const auto* label = window.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// A question box and how it was answered.
struct Question {
    bool asked = false;
    QString text;
    QString title;
    bool questionIcon = false;
};

// Answers the next message box with the given button, noting what it asked.
inline void AnswerNextBox(Question& question, QMessageBox::StandardButton answer)
{
    WhenModal([&question, answer](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr)
            return;
        question.asked = true;
        question.text = box->text();
        question.title = box->windowTitle();
        question.questionIcon = box->icon() == QMessageBox::Question;
        box->button(answer)->click();
    });
}

// The controls of the window that Tab reaches but a screen reader could not name: the object
// names (or class names) of those without an accessible name of their own, from a buddy label
// or from their text.
inline QStringList UnnamedControls(QWidget& window)
{
    QStringList unnamed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&window) || control->focusProxy())
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                        : control->objectName());
    }
    return unnamed;
}
