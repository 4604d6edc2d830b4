// The help panel at the table's sizes: the pot's picture lies under its heading, clear of every
// heading's letters, and shows whole.

#include "shell/HelpPanel.h"
#include "table/TableScale.h"

#include <QLabel>
#include <QPixmap>
#include <QtTest>

class HelpPanelTest : public QObject {
    Q_OBJECT
private slots:
    void potPictureLiesUnderItsHeading_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1") << TableScale::kDesignSize;
        QTest::newRow("about 1.3") << QSize(835, 580);
        QTest::newRow("1.5") << QSize(963, 669);
        QTest::newRow("2, wide") << QSize(1484, 892);
    }

    void potPictureLiesUnderItsHeading()
    {
        QFETCH(QSize, size);
        QWidget table;
        table.resize(size);
        HelpPanel panel(&table);
        table.show();
        panel.ShowPanel();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        const auto* picture = panel.findChild<QLabel*>(QStringLiteral("imgHelp1"));
        const auto* heading = panel.findChild<QLabel*>(QStringLiteral("lblHelp22"));
        const QRect place = picture->geometry();
        QVERIFY(place.top() > heading->y());
        QVERIFY(place.top() < panel.findChild<QLabel*>(QStringLiteral("lblHelp19"))->y());
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(picture->pixmap().deviceIndependentSize().height() <= place.height());

        // No letter of a heading (dark blue) shows where the picture lies.
        const QImage shown = panel.grab().toImage();
        const QColor letters = heading->palette().color(QPalette::WindowText);
        int headingPixels = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                headingPixels += shown.pixelColor(x, y) == letters ? 1 : 0;
        QCOMPARE(headingPixels, 0);
    }
};

QTEST_MAIN(HelpPanelTest)
#include "HelpPanel_test.moc"
