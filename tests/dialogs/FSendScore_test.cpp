// Sending a score: the copy of the database into the outgoing-mail folder, and the maker's page.

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "data/DatabaseAccess.h"
#include "dialogs/FSendScore.h"
#include "dialogs/MakerInfo.h"
#include "platform/FixedPaths.h"
#include "tests/data/RecordingMessenger.h"
#include "tests/support/WidgetTestSupport.h"

// Receives the pages the program asks the desktop to open.
class PageCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class FSendScoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QString path(const QString& name) const { return QDir(mDir.path()).filePath(name); }

private slots:
    void init()
    {
        QDir(mDir.path()).removeRecursively();
        QDir().mkpath(path(QStringLiteral("game")));
        QFile database(path(QStringLiteral("game/MoxBil.mdb")));
        QVERIFY(database.open(QIODevice::WriteOnly));
        database.write("the game's data");
    }

    void copyForEmail_data()
    {
        QTest::addColumn<QString>("before"); // what the mail folder holds already
        QTest::newRow("no mail folder at all") << "";
        QTest::newRow("mail folder without its outgoing folder") << "EMAIL";
        QTest::newRow("an earlier copy") << "EMAIL/OUT/MoxBil.mdb";
    }

    void copyForEmail()
    {
        QFETCH(QString, before);
        if (before.endsWith(QStringLiteral(".mdb"))) {
            QDir().mkpath(path(QStringLiteral("EMAIL/OUT")));
            QFile old(path(before));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("last month's data");
        } else if (!before.isEmpty()) {
            QDir().mkpath(path(before));
        }
        const std::string out = path(QStringLiteral("EMAIL/OUT")).toStdString();
        RecordingMessenger messenger;
        // Twice in a row: the second copy replaces the first, and both are reported.
        QVERIFY(CopyScoreDatabase(path(QStringLiteral("game")).toStdString(), out, messenger));
        QVERIFY(CopyScoreDatabase(path(QStringLiteral("game")).toStdString(), out, messenger));

        QFile copy(path(QStringLiteral("EMAIL/OUT/MoxBil.mdb")));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("the game's data"));
        const RecordedMessage done{"MoxBil.mdb copied to " + out + ".\r\n\r\nSend as attachment to your email.",
                                   "File Successfully Copied", MessageIcon::Information};
        QCOMPARE(messenger.messages, (std::vector<RecordedMessage>{done, done}));
    }

    void copyFails_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no database") << "no database";
        QTest::newRow("a file where the folder should be") << "file in the way";
    }

    void copyFails()
    {
        QFETCH(QString, what);
        if (what == QStringLiteral("no database"))
            QFile::remove(path(QStringLiteral("game/MoxBil.mdb")));
        else
            QFile(path(QStringLiteral("EMAIL"))).open(QIODevice::WriteOnly);
        const std::string game = path(QStringLiteral("game")).toStdString();
        const std::string out = path(QStringLiteral("EMAIL/OUT")).toStdString();
        RecordingMessenger messenger;
        QVERIFY(!CopyScoreDatabase(game, out, messenger));
        const RecordedMessage failed{"Unable to copy database file...\r\n" + DatabaseFilePath(game) +
                                         "\r\n\r\nTo destination directory...\r\n" + out,
                                     "Copy Database File", MessageIcon::Exclamation};
        QCOMPARE(messenger.messages, std::vector<RecordedMessage>{failed});
    }

    void mailFolderIsInTheHomeFolder()
    {
        QCOMPARE(QString::fromStdString(OutgoingMailFolder()), QDir::home().filePath(QStringLiteral("EMAIL/OUT")));
    }

    // However long the home folder, the copy button shows where the file goes: the start and the
    // end of the folder, shortened in the middle, and the whole in its tooltip and for screen
    // readers.
    void copyButtonShowsTheWholeFolder_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << "/home/ann" << false;
        QTest::newRow("longer") << "/home/ann-marie.worthington/Documents" << true;
        QTest::newRow("very long") << "/srv/users/" + QString(150, QLatin1Char('w')) + "/home" << true;
    }

    void copyButtonShowsTheWholeFolder()
    {
        QFETCH(QString, home);
        QFETCH(bool, shortened);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.toLocal8Bit());
        const QString folder = QString::fromStdString(OutgoingMailFolder());
        MGlobal g;
        RecordingMessenger messenger;
        FSendScore dialog(g, messenger);
        qputenv("HOME", oldHome);

        const auto* button = dialog.findChild<QPushButton*>(QStringLiteral("cmdCopyScore"));
        const QString whole = QStringLiteral("Copy MoxBil.mdb to... ") + folder;
        QVERIFY(folder.startsWith(home));
        // Nothing of the text is cut: the button is as wide as it wishes to be.
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(QStringLiteral("%1 wide in %2").arg(button->sizeHint().width()).arg(button->width())));
        QCOMPARE(button->text() != whole, shortened);
        QVERIFY(button->text().startsWith(QStringLiteral("Copy MoxBil.mdb to... ") + home.left(4)));
        QVERIFY(button->text().endsWith(QStringLiteral("EMAIL/OUT")));
        QCOMPARE(button->toolTip(), whole);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(button))->text(QAccessible::Name),
                 whole);
    }

    void windowShowsWhereAndOpensThePage()
    {
        MGlobal g;
        RecordingMessenger messenger;
        FSendScore dialog(g, messenger);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Submitting a Top Score..."));
        QCOMPARE(LabelText(dialog, "lblSendScore6"), QString::fromLatin1(maker::kScoreEmail));
        QCOMPARE(LabelText(dialog, "lblSendScore12"),
                 QStringLiteral("please attach the file \"MoxBil.mdb\" to verify score."));

        PageCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        auto* link = dialog.findChild<QLabel*>(QStringLiteral("lblOpenWebPage"));
        emit link->linkActivated(QString());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QString::fromLatin1(maker::kWebPage))});
    }
};

QTEST_MAIN(FSendScoreTest)
#include "FSendScore_test.moc"
