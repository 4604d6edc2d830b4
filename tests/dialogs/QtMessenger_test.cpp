// The data layer's message boxes and the Yes/No question, as real modal boxes.

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "dialogs/QtMessenger.h"
#include "tests/support/DatabaseFolder.h"

namespace {

// What a box showed before it was answered.
struct Seen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
};

// Answers the next box with the given button, noting what it showed.
void AnswerBox(Seen& seen, QMessageBox::StandardButton answer)
{
    WhenModal([&seen, answer](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr) {
            if (window != nullptr)
                window->close();
            return;
        }
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << box->standardButton(button);
        seen.defaultButton = box->defaultButton() != nullptr ? box->standardButton(box->defaultButton())
                                                             : QMessageBox::NoButton;
        seen.parent = box->parentWidget();
        box->button(answer)->click();
    });
}

} // namespace

class QtMessengerTest : public QObject {
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void boxBelongsToTheOpenDialog();
    void askYesNo_data();
    void askYesNo();
};

void QtMessengerTest::messageBox_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("shown");
    QTest::newRow("exclamation") << int(MessageIcon::Exclamation) << int(QMessageBox::Warning);
    QTest::newRow("question") << int(MessageIcon::Question) << int(QMessageBox::Question);
    QTest::newRow("critical") << int(MessageIcon::Critical) << int(QMessageBox::Critical);
    QTest::newRow("information") << int(MessageIcon::Information) << int(QMessageBox::Information);
    QTest::newRow("none") << int(MessageIcon::None) << int(QMessageBox::NoIcon);
}

void QtMessengerTest::messageBox()
{
    QFETCH(int, icon);
    QFETCH(int, shown);

    QWidget owner;
    QtMessenger messenger(&owner);
    Seen seen;
    AnswerBox(seen, QMessageBox::Ok);
    messenger.MessageBox("Cannot locate the current database...\r\n/TMP/MOXBIL.MDB!\r\n\r\nClosing Sevens",
                         "Fatal Error", static_cast<MessageIcon>(icon));

    QCOMPARE(seen.text,
             QStringLiteral("Cannot locate the current database...\n/TMP/MOXBIL.MDB!\n\nClosing Sevens"));
    QCOMPARE(seen.title, QStringLiteral("Fatal Error"));
    QCOMPARE(int(seen.icon), shown);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(seen.parent, &owner);
}

void QtMessengerTest::boxBelongsToTheOpenDialog()
{
    QWidget owner;
    QtMessenger messenger(&owner);
    QDialog dialog(&owner);
    Seen seen;
    WhenModal([&](QWidget* window) {
        AnswerBox(seen, QMessageBox::Ok);
        messenger.MessageBox("GetPlayerData failed", "GetPlayerData", MessageIcon::Exclamation);
        if (window != nullptr)
            window->close();
    });
    dialog.exec();

    QCOMPARE(seen.title, QStringLiteral("GetPlayerData"));
    QCOMPARE(seen.parent, &dialog);
}

void QtMessengerTest::askYesNo_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void QtMessengerTest::askYesNo()
{
    QFETCH(bool, yes);

    Seen seen;
    AnswerBox(seen, yes ? QMessageBox::Yes : QMessageBox::No);
    QCOMPARE(AskYesNo(nullptr, "Are you sure that you want\r\nto clear the top ten list?", "Top Ten List"),
             yes);

    QCOMPARE(seen.text, QStringLiteral("Are you sure that you want\nto clear the top ten list?"));
    QCOMPARE(seen.title, QStringLiteral("Top Ten List"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains(QMessageBox::Yes) && seen.buttons.contains(QMessageBox::No));
    QCOMPARE(seen.defaultButton, QMessageBox::Yes);
}

QTEST_MAIN(QtMessengerTest)
#include "QtMessenger_test.moc"
