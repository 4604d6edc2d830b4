#include "dialogs/QtMessenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <QWidget>

#include <functional>

namespace {

// The program writes its line breaks CR LF; a label wants a bare line feed.
QString BoxText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box shown while a modal dialog is open must sit over that dialog, not behind it over the
// main window.
QWidget* BoxParent(QWidget* fallback)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return fallback;
}

int ShowBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text, const std::string& title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QString::fromStdString(title), BoxText(text), buttons, BoxParent(parent));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

// Database work may run on a worker thread (see DatabaseWait.h); its boxes and beeps belong to
// the window's thread, and the work waits for the box to be answered, as it would in place.
void OnWindowThread(const std::function<void()>& show)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        show();
    else
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
}

} // namespace

QtMessenger::QtMessenger(QWidget* parent)
    : mParent(parent)
{
}

void QtMessenger::MessageBox(const std::string& text, const std::string& title, MessageIcon icon)
{
    OnWindowThread([&] { ShowBox(mParent, BoxIcon(icon), text, title, QMessageBox::Ok, QMessageBox::Ok); });
}

void QtMessenger::Beep()
{
    OnWindowThread([] { QApplication::beep(); });
}

bool AskYesNo(QWidget* parent, const std::string& text, const std::string& title)
{
    return ShowBox(parent, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}
