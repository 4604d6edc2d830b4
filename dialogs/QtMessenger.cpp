#include "dialogs/QtMessenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <functional>

#include "dialogs/DatabaseWait.h"
#include "translations/ShownText.h"

namespace {

std::atomic<bool> gNobodyAnswers{false};
std::atomic<int> gUnansweredReports{0};

// In the player's language. The program writes its line breaks CR LF; a label wants a bare line
// feed.
QString BoxText(const UiText& text)
{
    QString result = ShownText(text);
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

int ShowBox(QWidget* parent, QMessageBox::Icon icon, const UiText& text, const UiText& title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, ShownText(title), BoxText(text), buttons, BoxParent(parent));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

// A box nobody will answer: one line on standard error, its title first, in English as the
// program's other reports there.
void ReportUnanswered(const UiText& text, const UiText& title)
{
    std::string line = text.English();
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::fprintf(stderr, "%s: %s\n", title.English().c_str(), line.c_str());
    std::fflush(stderr);
    ++gUnansweredReports;
}

// Boxes and beeps belong to the window's thread. Database work on a worker (see DatabaseWait.h)
// keeps them until it is done; the worker never waits for the window's thread, which may be
// waiting for it. From any other thread they are posted and the thread goes on.
void OnWindowThread(std::function<void()> show)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        show();
    else if (!ShowWhenWorkIsDone(show))
        QMetaObject::invokeMethod(app, std::move(show), Qt::QueuedConnection);
}

} // namespace

QtMessenger::QtMessenger(QWidget* parent)
    : mParent(parent)
{
}

void NobodyAnswersFromNowOn() { gNobodyAnswers = true; }

bool NobodyAnswers() { return gNobodyAnswers; }

int UnansweredReports() { return gUnansweredReports; }

void QtMessenger::MessageBox(const UiText& text, const UiText& title, MessageIcon icon)
{
    // Whether anybody answers is asked when the box would open, not when it was asked for.
    OnWindowThread([parent = mParent, text, title, icon] {
        if (NobodyAnswers())
            ReportUnanswered(text, title);
        else
            ShowBox(parent, BoxIcon(icon), text, title, QMessageBox::Ok, QMessageBox::Ok);
    });
}

void QtMessenger::Beep()
{
    OnWindowThread([] {
        if (!NobodyAnswers())
            QApplication::beep();
    });
}

bool AskYesNo(QWidget* parent, const UiText& text, const UiText& title)
{
    if (NobodyAnswers())
        return false;
    return ShowBox(parent, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}
