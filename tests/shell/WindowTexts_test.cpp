// Every window of the game in every language it speaks: each label's, button's and check box's
// text is measured against its box, and must show whole. English keeps the designed geometry;
// a longer translation must have widened its window or set its text to fit.

#include "dialogs/FAnimate.h"
#include "dialogs/FCopyIcon.h"
#include "dialogs/FGameOver.h"
#include "dialogs/FHandOver.h"
#include "dialogs/FHighScore.h"
#include "dialogs/FHostTable.h"
#include "dialogs/FJoinTable.h"
#include "dialogs/FInformation.h"
#include "dialogs/FMessage.h"
#include "dialogs/FSendScore.h"
#include "dialogs/FTopTen.h"
#include "shell/HelpPanel.h"
#include "table/TableScale.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/data/RecordingMessenger.h"
#include "tests/support/DatabaseFolder.h"
#include "translations/Language.h"
#include "users/FUserEdit.h"
#include "users/FUserName.h"
#include "users/FUserStats.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <typeinfo>
#include <memory>

namespace {

// A line is a pixel taller than the boxes some layouts give it (its leading): no ink is lost.
constexpr int kLeadingSlack = 1;

// What shows of a text: blanks at the ends of its lines take no room.
QString Visible(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    return lines.join(QLatin1Char('\n'));
}

// A button's caption as drawn: "&Yes" shows "Yes", "&&" one ampersand.
QString Drawn(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// What of the widget's text does not fit its box, or empty when all of it shows.
QString Clipped(const QWidget& widget)
{
    const QFontMetrics metrics(widget.font());
    const auto report = [&](const QString& text, QSize needed, QSize room) {
        return QStringLiteral("%1 '%2' needs %3x%4, has %5x%6")
            .arg(widget.objectName(), text.left(40))
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    };
    // A kind of label of our own draws its text itself, to its own size.
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && typeid(*label) == typeid(QLabel)) {
        // A label that names a control shows its access key underlined, not as "&".
        QString text = Visible(label->buddy() ? Drawn(label->text()) : label->text());
        if (text.isEmpty())
            return {};
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        const int inset = label->margin() + std::max(0, label->indent());
        const QRect room = label->contentsRect().adjusted(inset, 0, -inset, 0);
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 1 << 20)), flags, text);
        if (needed.width() > room.width() || needed.height() > room.height() + kLeadingSlack)
            return report(text, needed.size(), room.size());
        return {};
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        const auto& button = static_cast<const QAbstractButton&>(widget);
        if (widget.sizeHint().width() > widget.width())
            return report(Drawn(button.text()), widget.sizeHint(), widget.size());
        return {};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QString text = Drawn(button->text());
        if (text.isEmpty())
            return {};
        // The text, and the button's frame and margin on either side of it.
        const int frame = widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget) / 2 +
                          widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
        const QSize needed(metrics.horizontalAdvance(text) + 2 * frame, metrics.height());
        if (needed.width() > widget.width() || needed.height() > widget.height() + kLeadingSlack)
            return report(text, needed, widget.size());
    }
    return {};
}

// The access key of a caption ("&Yes" -> Y), or an empty string when it has none.
QString AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return caption[i + 1].toUpper();
        }
    }
    return {};
}

// Keys that more than one caption in the list answers to.
QStringList SharedKeys(const QStringList& captions)
{
    QMap<QString, QStringList> byKey;
    for (const QString& caption : captions) {
        if (const QString key = AccessKey(caption); !key.isEmpty())
            byKey[key] << caption;
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            shared << QStringLiteral("Alt+%1 for %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    return shared;
}

// The captions of a window's buttons and of its labels that lead to a field.
QStringList WindowCaptions(const QWidget& window)
{
    QStringList captions;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            captions << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            captions << label->text();
    }
    return captions;
}

QStringList ClippedTexts(const QWidget& window)
{
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const QString fault = Clipped(*widget); !fault.isEmpty())
            clipped << fault;
    }
    return clipped;
}

struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UseLanguage(QString()); }

    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const Language& language : Languages())
            QTest::newRow(language.code.toLatin1().constData()) << language.code;
    }

    void everyTextShowsWhole()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        QCOMPARE(LanguageInUse(), language);

        DatabaseFolder folder;
        MGlobal& g = folder.g;
        g.gUser = UserRecord{1, "Alice", "Bert", "Cleo", "Dora", "Expert", 4, 35};
        g.glUserID = 1;
        folder.addUser(g.gUser);
        g.gsPlayableCard = "Queen of Diamonds";
        RecordingMessenger messenger;
        const std::array<std::int16_t, 4> money{180, 215, 190, 215};

        std::vector<Window> windows = {
            {"FAnimate", [&] { return std::make_unique<FAnimate>(g); }},
            {"FCopyIcon", [&] { return std::make_unique<FCopyIcon>(g, messenger, "shipped.lnx", "desktop.lnx"); }},
            {"FGameOver", [&] { return std::make_unique<FGameOver>(g, money, CuePlayer{}, messenger); }},
            {"FHandOver", [&] { return std::make_unique<FHandOver>(g, CuePlayer{}); }},
            {"FHighScore", [&] { return std::make_unique<FHighScore>(CuePlayer{}); }},
            {"FHostTable", [&] {
                 auto host = std::make_unique<FHostTable>(QStringList{"192.168.1.20", "fd00::1:2:3:4", "127.0.0.1"},
                                                          47777, "482913");
                 host->ShowSeats({"Christopher", QString(), QString()});
                 return host;
             }},
            {"FJoinTable", [&] {
                 return std::make_unique<FJoinTable>(TableAddress{"192.168.1.20", 47777, "482913"});
             }},
            {"FWantMore", [&] { return std::make_unique<FWantMore>(g, CuePlayer{}); }},
            {"FAbout", [&] { return std::make_unique<FAbout>(); }},
            {"FContact", [&] { return std::make_unique<FContact>(); }},
            {"FDistribute", [&] { return std::make_unique<FDistribute>(); }},
            {"FSendScore", [&] { return std::make_unique<FSendScore>(g, messenger); }},
            {"FTopTen", [&] { return std::make_unique<FTopTen>(g, messenger); }},
            {"FUserName", [&] { return std::make_unique<FUserName>(g, messenger); }},
            {"FUserEdit", [&] { return std::make_unique<FUserEdit>(g, messenger, [] {}); }},
            {"FUserStats", [&] { return std::make_unique<FUserStats>(g); }},
            {"HelpPanel", [] {
                 auto table = std::make_unique<QWidget>();
                 table->resize(TableScale::kDesignSize);
                 auto* panel = new HelpPanel(table.get());
                 table->show();
                 panel->ShowPanel();
                 return table;
             }},
        };
        for (const char* hint : {"NOCARD", "WRONGCRD", "MUSTPLAY", "CANPLAY1", "CANPLAY2"}) {
            windows.push_back({hint, [&g, hint] {
                                   g.gsMessageCode = hint;
                                   return std::make_unique<FMessage>(g);
                               }});
        }

        // For a person to look at: SEVENS_WINDOW_PICTURES=<folder> keeps a picture of every window.
        const QString pictures = qEnvironmentVariable("SEVENS_WINDOW_PICTURES");
        QStringList faults;
        for (const Window& window : windows) {
            const std::unique_ptr<QWidget> shown = window.make();
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
            if (!pictures.isEmpty()) {
                const QString code = language.isEmpty() ? QStringLiteral("en") : language;
                shown->grab().save(QStringLiteral("%1/%2-%3.png").arg(pictures, code, QString::fromLatin1(window.name)));
            }
            // The English captions are the game's own, two of them sharing a key ("&No", "&New
            // User..."); a translation gives every control a key of its own.
            const QStringList sharedKeys = language.isEmpty() ? QStringList() : SharedKeys(WindowCaptions(*shown));
            for (const QString& fault : ClippedTexts(*shown) + sharedKeys)
                faults << QStringLiteral("%1: %2").arg(QString::fromLatin1(window.name), fault);
            shown->close();
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // In every translation the menu bar's menus, and the entries of each menu that show together,
    // answer to keys of their own. (The English captions are the game's own: "Turn &Animals On"
    // and "&Animation Speed..." share A.)
    void menuKeysAreTheirOwn_data()
    {
        QTest::addColumn<QString>("language");
        for (const Language& language : Languages())
            QTest::newRow(language.code.toLatin1().constData()) << language.code;
    }

    void menuKeysAreTheirOwn()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        MainWindowFixture f;
        QVERIFY(f.openFresh());
        QStringList titles;
        QStringList faults;
        for (QAction* menu : f.window->menuBar()->actions()) {
            titles << menu->text();
            // Of the sound's and the animals' pairs only one entry shows at a time.
            for (const bool soundOn : {false, true}) {
                QStringList entries;
                for (QAction* entry : menu->menu()->actions()) {
                    const QString name = entry->objectName();
                    const bool otherOfPair = name == (soundOn ? QLatin1String("mnuOption0") : QLatin1String("mnuOption1")) ||
                                             name == (soundOn ? QLatin1String("mnuAnimals0") : QLatin1String("mnuAnimals1"));
                    if (!entry->isSeparator() && !otherOfPair)
                        entries << entry->text();
                }
                faults << SharedKeys(entries);
            }
        }
        faults << SharedKeys(titles);
        faults.removeDuplicates();
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowTextsTest)
#include "WindowTexts_test.moc"
