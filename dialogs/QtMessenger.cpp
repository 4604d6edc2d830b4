#include "dialogs/QtMessenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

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

} // namespace

QtMessenger::QtMessenger(QWidget* parent)
    : mParent(parent)
{
}

void QtMessenger::MessageBox(const std::string& text, const std::string& title, MessageIcon icon)
{
    ShowBox(mParent, BoxIcon(icon), text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessenger::Beep() { QApplication::beep(); }

bool AskYesNo(QWidget* parent, const std::string& text, const std::string& title)
{
    return ShowBox(parent, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}
