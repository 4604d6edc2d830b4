// The table in another language: the pot button's and the badge's pictures carry the words of
// the language in use, drawn again the moment it changes, and so do the pot button's note and
// what screen readers are told. English keeps the pictures the resources hold.
// The tests' own language "xx" (tests/table/CMakeLists.txt) travels in the test program as the
// program's languages travel in it.

#include "platform/CardLibrary.h"
#include "platform/TablePictures.h"
#include "resources/Resources.h"
#include "table/SevensTable.h"
#include "translations/Language.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TableLanguageTest : public QObject {
    Q_OBJECT
private:
    static QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    static QImage Icon(const QPushButton& button)
    {
        return Comparable(button.icon().pixmap(button.iconSize()).toImage());
    }
    static QImage Resource(const char* path) { return Comparable(QImage(QString::fromLatin1(path))); }

    // The language changes as the Options menu changes it; the windows hear of it once the
    // event loop runs.
    static void Speak(const QString& code)
    {
        UseLanguage(code);
        QCOMPARE(LanguageInUse(), code);
        QCoreApplication::processEvents();
    }

    // What a screen reader is told of the table's last child: the hand's only card here.
    static QString LastChildText(SevensTable& table, QAccessible::Text text)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&table);
        return face->child(face->childCount() - 1)->text(text);
    }

    // The columns of `image` in which a pixel of the rows `top`..`bottom` passes `drawn`.
    template <class Drawn> static std::pair<int, int> InkColumns(const QImage& image, int top, int bottom, Drawn drawn)
    {
        int first = image.width(), last = -1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (drawn(image.pixelColor(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }

private slots:
    void initTestCase()
    {
        int w = 0, h = 0;
        QVERIFY(cdtInit(w, h));
    }

    void cleanup() { UseLanguage(QString()); }

    // The same table, in English, in "xx" and in English again.
    void tableFollowsTheLanguage()
    {
        SevensTable table;
        table.SetPot(15);
        table.Seat(kUserSeat).SetName(QStringLiteral("Ann"));
        table.Seat(kUserSeat).ShowLastPlay(40); // the Jack of Clubs
        table.DrawUserHand({40}, 2000, 4500, 200);

        const auto english = [&] {
            QCOMPARE(Icon(*table.cmdUser()), Resource(kPayPotPicturePath));
            QCOMPARE(Icon(*table.cmdWantMore()), Resource(kWantMorePicturePath));
            QCOMPARE(table.cmdUser()->accessibleName(), QStringLiteral("Pay Pot"));
            QCOMPARE(table.cmdWantMore()->accessibleName(), QStringLiteral("More Games!"));
            QCOMPARE(table.cmdUser()->toolTip(), QStringLiteral("Pay the pot when you have no card to play"));
            QCOMPARE(table.accessibleName(), QStringLiteral("Card table"));
            QCOMPARE(table.lblPot()->accessibleName(), QStringLiteral("Pot: $15"));
            QCOMPARE(table.Seat(kUserSeat).lblCardNo()->accessibleName(), QStringLiteral("Ann played the Jack of Clubs"));
            QCOMPARE(LastChildText(table, QAccessible::Name), QStringLiteral("Jack of Clubs"));
            QCOMPARE(LastChildText(table, QAccessible::Description), QStringLiteral("In your hand"));
        };
        english();

        Speak(QStringLiteral("xx"));
        // Drawn with the language's words, at the design's size as before.
        QCOMPARE(Icon(*table.cmdUser()), Comparable(PayPotPicture()));
        QVERIFY(Icon(*table.cmdUser()) != Resource(kPayPotPicturePath));
        QCOMPARE(Icon(*table.cmdWantMore()), Comparable(WantMorePicture()));
        QVERIFY(Icon(*table.cmdWantMore()) != Resource(kWantMorePicturePath));
        QCOMPARE(table.cmdUser()->iconSize(), QSize(97, 48));
        QCOMPARE(table.cmdUser()->accessibleName(), QStringLiteral("Pott bezahlen"));
        QCOMPARE(table.cmdWantMore()->accessibleName(), QStringLiteral("Weitere Spiele!"));
        QCOMPARE(table.cmdUser()->toolTip(), QStringLiteral("Zahle in den Pott, wenn du keine Karte spielen kannst"));
        QCOMPARE(table.accessibleName(), QStringLiteral("Kartentisch"));
        QCOMPARE(table.lblPot()->accessibleName(), QStringLiteral("Pott: 15 $"));
        QCOMPARE(table.lblPot()->text(), QStringLiteral("$15"));
        QCOMPARE(table.Seat(kUserSeat).lblCardNo()->accessibleName(), QStringLiteral("Ann spielte Kreuz-Bube"));
        QCOMPARE(LastChildText(table, QAccessible::Name), QStringLiteral("Kreuz-Bube"));
        QCOMPARE(LastChildText(table, QAccessible::Description), QStringLiteral("In deiner Hand"));

        Speak(QString());
        english();
    }

    // A table made while a language is in use shows it at once; larger, it is drawn in it too.
    void tableMadeInALanguage()
    {
        Speak(QStringLiteral("xx"));
        SevensTable table;
        QCOMPARE(Icon(*table.cmdUser()), Comparable(PayPotPicture()));
        QCOMPARE(table.cmdWantMore()->accessibleName(), QStringLiteral("Weitere Spiele!"));
        table.resize(table.size() * 2);
        table.show();
        QCOMPARE(Comparable(table.cmdUser()->icon().pixmap(table.cmdUser()->iconSize()).toImage()),
                 Comparable(PayPotPicture(2.0)));
    }

    // Words longer than the English are written smaller, so that they stay on the picture:
    // the pot button's purple letters clear of its edges, the badge's white ones of its rounded
    // ends.
    void longWordsFitThePictures()
    {
        Speak(QStringLiteral("xx"));
        const QImage pot = PayPotPicture();
        const auto [potFirst, potLast] = InkColumns(pot, 0, 24, [](QColor c) { return c.alpha() > 0; });
        QVERIFY2(potFirst >= 1 && potLast <= pot.width() - 2,
                 qPrintable(QStringLiteral("letters from %1 to %2").arg(potFirst).arg(potLast)));
        QVERIFY(potLast - potFirst > pot.width() / 2); // written, and not too small to read

        const QImage badge = WantMorePicture();
        const auto white = [](QColor c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; };
        const auto [badgeFirst, badgeLast] = InkColumns(badge, 8, 24, white);
        QVERIFY2(badgeFirst >= 4 && badgeLast <= badge.width() - 5,
                 qPrintable(QStringLiteral("letters from %1 to %2").arg(badgeFirst).arg(badgeLast)));
        QVERIFY(badgeLast - badgeFirst > badge.width() / 2);
    }
};

QTEST_MAIN(TableLanguageTest)
#include "TableLanguage_test.moc"
