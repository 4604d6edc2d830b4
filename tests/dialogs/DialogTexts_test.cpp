// Every text the dialogs show the player goes through the translation system. A translator that
// brackets whatever it is asked for stands in for a language: each window's title, labels,
// buttons and screen-reader names, and the boxes the dialogs open, must then read bracketed,
// unless they are data (names, addresses, numbers), which no language changes.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "dialogs/DesktopShortcut.h"
#include "dialogs/FAnimate.h"
#include "dialogs/FCopyIcon.h"
#include "dialogs/FGameOver.h"
#include "dialogs/FHandOver.h"
#include "dialogs/FHighScore.h"
#include "dialogs/FInformation.h"
#include "dialogs/FMessage.h"
#include "dialogs/FSendScore.h"
#include "dialogs/FTopTen.h"
#include "dialogs/FitTexts.h"
#include "dialogs/MakerInfo.h"
#include "tests/support/DatabaseFolder.h"
#include "translations/Language.h"
#include "translations/ShownText.h"

namespace {

// A language in which every text reads "[English]".
class BracketingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// A language whose words take twice the room of the English: "[English English]".
class DoublingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        return QLatin1Char('[') + source + QLatin1Char(' ') + source + QLatin1Char(']');
    }
};

bool Translated(const QString& text) { return text.startsWith(QLatin1Char('[')); }

// The texts that are data: the maker's names and addresses, the program's name in capitals, the
// players of the tests below, and numbers.
bool IsData(const QString& text)
{
    static const QStringList data = [] {
        QStringList texts{QString::fromLatin1(maker::kName),         QString::fromLatin1(maker::kAuthor),
                          QString::fromLatin1(maker::kWebPage),      QString::fromLatin1(maker::kScoreEmail),
                          QString::fromLatin1(maker::kCommentsEmail), QStringLiteral("MOX BIL! SEVENS"),
                          QString::fromLatin1(maker::kProgramName),  QStringLiteral("Alice"),
                          QStringLiteral("Bert"),                    QStringLiteral("Cleo"),
                          QStringLiteral("Dora")};
        for (const char* line : maker::kPostalAddress)
            texts << QString::fromLatin1(line);
        return texts;
    }();
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    return data.contains(text) || number.match(text).hasMatch();
}

// What the window shows that is neither translated nor data: "<object>: <text>" each.
QStringList UntranslatedTexts(const QWidget& window)
{
    QStringList found;
    const auto look = [&found](const QWidget& widget, const QString& what, const QString& text) {
        if (!text.isEmpty() && !Translated(text) && !IsData(text))
            found << QStringLiteral("%1 %2: %3").arg(widget.objectName(), what, text);
    };
    look(window, QStringLiteral("title"), window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // The link to the maker's web page is the address itself.
            if (label->textFormat() != Qt::RichText)
                look(*label, QStringLiteral("text"), label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            look(*button, QStringLiteral("text"), button->text());
        }
        look(*widget, QStringLiteral("name"), widget->accessibleName());
        look(*widget, QStringLiteral("description"), widget->accessibleDescription());
        look(*widget, QStringLiteral("tooltip"), widget->toolTip());
    }
    return found;
}

// Keeps the boxes as they were asked for, to be read in the language in use.
class KeepingMessenger : public Messenger {
public:
    void MessageBox(const UiText& text, const UiText& title, MessageIcon) override { boxes.push_back({text, title}); }
    void Beep() override {}

    std::vector<std::pair<UiText, UiText>> boxes;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(DatabaseFolder&, Messenger&)>;

std::unique_ptr<QWidget> Hint(const std::string& code, const std::string& card = {})
{
    MGlobal g;
    g.gsMessageCode = code;
    g.gsPlayableCard = card;
    return std::make_unique<FMessage>(g);
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class DialogTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&mTranslator); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&mTranslator); }

    void windowsShowTranslatedTexts_data()
    {
        QTest::addColumn<WindowMaker>("make");
        for (const char* code : {"NOCARD", "WRONGCRD", "MUSTPLAY", "CANPLAY2", "unknown"})
            QTest::newRow(code) << WindowMaker([code](DatabaseFolder&, Messenger&) { return Hint(code); });
        QTest::newRow("CANPLAY1")
            << WindowMaker([](DatabaseFolder&, Messenger&) { return Hint("CANPLAY1", "Eight of Hearts"); });
        QTest::newRow("FHandOver") << WindowMaker([](DatabaseFolder& folder, Messenger&) {
            folder.g.gsHandWinner = "Alice";
            folder.g.gsHandPot = "12";
            folder.g.gsMoneyHistory = {{{"190"}, {"195"}, {"203"}, {"212"}}};
            return std::make_unique<FHandOver>(folder.g, CuePlayer{});
        });
        QTest::newRow("FAnimate")
            << WindowMaker([](DatabaseFolder& folder, Messenger&) { return std::make_unique<FAnimate>(folder.g); });
        QTest::newRow("FHighScore")
            << WindowMaker([](DatabaseFolder&, Messenger&) { return std::make_unique<FHighScore>(CuePlayer{}); });
        QTest::newRow("FWantMore") << WindowMaker(
            [](DatabaseFolder& folder, Messenger&) { return std::make_unique<FWantMore>(folder.g, CuePlayer{}); });
        QTest::newRow("FAbout") << WindowMaker([](DatabaseFolder&, Messenger&) { return std::make_unique<FAbout>(); });
        QTest::newRow("FContact")
            << WindowMaker([](DatabaseFolder&, Messenger&) { return std::make_unique<FContact>(); });
        QTest::newRow("FDistribute")
            << WindowMaker([](DatabaseFolder&, Messenger&) { return std::make_unique<FDistribute>(); });
        QTest::newRow("FSendScore") << WindowMaker([](DatabaseFolder& folder, Messenger& messenger) {
            return std::make_unique<FSendScore>(folder.g, messenger);
        });
        QTest::newRow("FCopyIcon") << WindowMaker([](DatabaseFolder& folder, Messenger& messenger) {
            return std::make_unique<FCopyIcon>(folder.g, messenger, "shipped", "target");
        });
        QTest::newRow("FGameOver") << WindowMaker([](DatabaseFolder& folder, Messenger& messenger) {
            folder.g.gUser = UserRecord{1, "Alice", "Bert", "Cleo", "Dora", "Easy", 0, 0};
            folder.g.glUserID = 1;
            folder.addUser(folder.g.gUser);
            folder.g.gbGameCoached = true;
            return std::make_unique<FGameOver>(folder.g, std::array<std::int16_t, 4>{150, 180, 210, 260},
                                               CuePlayer{}, messenger);
        });
        QTest::newRow("FTopTen") << WindowMaker([](DatabaseFolder& folder, Messenger& messenger) {
            folder.addTopTen(TopTenEntry{"Alice", 260, "2026-12-01"});
            return std::make_unique<FTopTen>(folder.g, messenger);
        });
    }

    void windowsShowTranslatedTexts()
    {
        QFETCH(WindowMaker, make);
        DatabaseFolder folder;
        KeepingMessenger messenger;
        const std::unique_ptr<QWidget> window = make(folder, messenger);
        QVERIFY(messenger.boxes.empty());
        const QStringList untranslated = UntranslatedTexts(*window);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
    }

    // The hints name their card in the player's language.
    void hintsNameTheirCardTranslated()
    {
        QCOMPARE(LabelText(*Hint("MUSTPLAY"), QStringLiteral("lblMessage1")), QStringLiteral("[[[Seven] of [Hearts]]!]"));
        QCOMPARE(LabelText(*Hint("CANPLAY1", "Eight of Hearts"), QStringLiteral("lblMessage1")),
                 QStringLiteral("[[[Eight] of [Hearts]]!]"));
    }

    // The hint and the speed window place their own texts: in a language whose texts are longer
    // than the English they grow as wide as their texts need, as the other windows do.
    void hintAndSpeedWindowsWidenForLongerTexts()
    {
        UseLanguage(QStringLiteral("de"));
        QCOMPARE(LanguageInUse(), QStringLiteral("de"));
        // Installed last, it is asked first.
        DoublingTranslator doubling;
        QCoreApplication::installTranslator(&doubling);
        const std::unique_ptr<QWidget> hint = Hint("NOCARD");
        MGlobal g;
        auto* speed = new FAnimate(g);
        const std::array<QWidget*, 2> windows{hint.get(), speed};
        for (QWidget* window : windows) {
            const int designed = window->width();
            window->show();
            QVERIFY2(window->width() > designed, window->metaObject()->className());
            QCOMPARE(NeededStretch(*window).across, 1.0);
            QCOMPARE(NeededStretch(*window).down, 1.0);
        }
        speed->close();
        QCoreApplication::removeTranslator(&doubling);
        UseLanguage(QString());
    }

    void boxesShowTranslatedTexts()
    {
        DatabaseFolder folder;
        KeepingMessenger messenger;
        const std::string out = (std::filesystem::path(folder.g.gsAppPath) / "out").string();
        QVERIFY(CopyScoreDatabase(folder.g.gsDBPath, out, messenger));
        QVERIFY(!CopyScoreDatabase(folder.g.gsDBPath + "/missing", out, messenger));
        CopyLinkToDeskTop(folder.file(), out + "/gone/x.desktop", messenger);
        QCOMPARE(messenger.boxes.size(), std::size_t(3));
        for (const auto& [text, title] : messenger.boxes) {
            QVERIFY2(Translated(ShownText(text)), qPrintable(ShownText(text)));
            // The failed shortcut's title is the routine's name, which stays as it is.
            if (title.English() != "CopyLinkToDeskTop")
                QVERIFY2(Translated(ShownText(title)), qPrintable(ShownText(title)));
        }

        // The question before the top ten list is cleared.
        FTopTen topTen(folder.g, messenger);
        Question question;
        AnswerNextBox(question, QMessageBox::No);
        topTen.findChild<QPushButton*>(QStringLiteral("cmdTopTen1"))->click();
        QVERIFY(question.asked);
        QVERIFY2(Translated(question.text), qPrintable(question.text));
        QVERIFY2(Translated(question.title), qPrintable(question.title));
    }

private:
    BracketingTranslator mTranslator;
};

QTEST_MAIN(DialogTextsTest)
#include "DialogTexts_test.moc"
