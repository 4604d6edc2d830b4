#pragma once
// What a person may type or paste into the boxes of a user's names, and what the player dialog
// and the user editor must make of it: a name stored exactly as typed (blanks around it aside),
// or one clear message about the box that holds it.

#include "engine/MGlobal.h"

#include <array>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTest>

namespace name_cases {

enum class Outcome { Stored, Blank, TooLong, Control };

struct NameCase {
    const char* what;
    QString typed;
    Outcome outcome;
    // Counting and the characters of other scripts are one check for every box: the finer cases
    // are tried in the user name's box only.
    bool everyBox;
};

inline QString Repeated(const QString& text, int times)
{
    QString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

inline std::vector<NameCase> Cases()
{
    const QString grinning = QStringLiteral("\U0001F600");               // four bytes in UTF-8
    const QString accentedE = QStringLiteral("e") + QChar(0x0301);      // "é" as two code points
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one emoji
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
    return {
        {"10,000 characters", QString(10000, QLatin1Char('x')), Outcome::TooLong, true},
        {"blanks only", QStringLiteral("      "), Outcome::Blank, true},
        {"quotes", QStringLiteral("O'Neil \"Jo\""), Outcome::Stored, true},
        {"quotes as in SQL", QStringLiteral("'); DROP --"), Outcome::Stored, true},
        {"other alphabets", QStringLiteral("Zoë Łukasz"), Outcome::Stored, true},
        {"tab", QStringLiteral("Bob\tJr"), Outcome::Control, true},
        {"line feed", QStringLiteral("Bob\nJr"), Outcome::Control, true},
        {"line end at the end", QStringLiteral("Bob\r\n"), Outcome::Control, true},
        {"NUL", QStringLiteral("Bo") + QChar(0) + QStringLiteral("b"), Outcome::Control, true},
        {"escape", QStringLiteral("\x1b[31mBob"), Outcome::Control, true},
        {"delete", QStringLiteral("Bob\x7f"), Outcome::Control, true},
        {"next line (C1)", QStringLiteral("Bob") + QChar(0x0085), Outcome::Control, false},
        {"line separator", QStringLiteral("Bob") + QChar(0x2028) + QStringLiteral("Jr"), Outcome::Control, false},
        // Direction controls reorder what is shown: "abc" + RLO + "dcba" reads "abcabcd".
        {"right-to-left override", QStringLiteral("abc") + QChar(0x202E) + QStringLiteral("dcba"), Outcome::Control,
         true},
        {"right-to-left isolate", QStringLiteral("Bob") + QChar(0x2067) + QStringLiteral("Jr") + QChar(0x2069),
         Outcome::Control, false},
        {"right-to-left mark", QStringLiteral("Bob") + QChar(0x200F), Outcome::Control, false},
        {"control character in 10,000 characters", QString(9999, QLatin1Char('x')) + QStringLiteral("\t"),
         Outcome::Control, false},
        {"Japanese", QStringLiteral("東京"), Outcome::Stored, false},
        {"emoji", grinning, Outcome::Stored, false},
        {"12 emoji of 4 bytes", Repeated(grinning, 12), Outcome::Stored, false},
        {"13 emoji of 4 bytes", Repeated(grinning, 13), Outcome::TooLong, false},
        {"accent as a combining mark", QStringLiteral("Zoe") + QChar(0x0308), Outcome::Stored, false},
        {"12 letters with combining accents", Repeated(accentedE, 12), Outcome::Stored, false},
        {"13 letters with combining accents", Repeated(accentedE, 13), Outcome::TooLong, false},
        // Flags first: Qt 6.4 splits a flag that follows another emoji in two.
        {"12 emoji of several code points", Repeated(flag, 6) + Repeated(family, 6), Outcome::Stored, false},
        {"13 emoji of several code points", Repeated(flag, 6) + Repeated(family, 7), Outcome::TooLong, false},
        // Twelve characters on the screen, 24,012 in the file.
        {"12 letters carrying 2,000 combining marks each", Repeated(QStringLiteral("a") + QString(2000, QChar(0x0301)), 12),
         Outcome::TooLong, false},
        {"12 characters of other alphabets", QStringLiteral("Łukasz Zoë東京"), Outcome::Stored, false},
    };
}

// The message about a box (0 the user name, 1..3 the opponents); empty when the text is stored.
inline QString Message(Outcome outcome, int box)
{
    static const std::array<const char*, 4> kBlank{
        "User name cannot be blank!", "1st Opponent name cannot be blank!",
        "2nd Opponent name cannot be blank!", "3rd Opponent name cannot be blank!"};
    static const std::array<const char*, 4> kTooLong{
        "User name cannot be more\r\nthan 12 characters!", "1st Opponent name cannot be\r\nmore than 12 characters!",
        "2nd Opponent name cannot be\r\nmore than 12 characters!", "3rd Opponent name cannot be\r\nmore than 12 characters!"};
    static const std::array<const char*, 4> kControl{
        "User name cannot contain\r\ncontrol characters!", "1st Opponent name cannot\r\ncontain control characters!",
        "2nd Opponent name cannot\r\ncontain control characters!", "3rd Opponent name cannot\r\ncontain control characters!"};
    switch (outcome) {
    case Outcome::Blank:
        return QString::fromLatin1(kBlank[box]);
    case Outcome::TooLong:
        return QString::fromLatin1(kTooLong[box]);
    case Outcome::Control:
        return QString::fromLatin1(kControl[box]);
    case Outcome::Stored:
        break;
    }
    return {};
}

// The rows of a data function with the columns box (int), typed (QString) and message (QString,
// empty when the text is to be stored as typed).
inline void AddRows()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    static const char* const kBoxes[] = {"user name", "1st opponent", "2nd opponent", "3rd opponent"};
    for (const NameCase& c : Cases())
        for (int box = 0; box < (c.everyBox ? 4 : 1); ++box)
            QTest::addRow("%s: %s", kBoxes[box], c.what) << box << c.typed << Message(c.outcome, box);
}

// What the four boxes hold: fine names, with the case's text in its box.
inline QStringList Texts(int box, const QString& typed)
{
    QStringList texts{QStringLiteral("Carol"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dora")};
    texts[box] = typed;
    return texts;
}

// The four names of a stored user row, as the boxes showed them.
inline QStringList StoredNames(const UserRecord& row)
{
    return {QString::fromStdString(row.name), QString::fromStdString(row.player1), QString::fromStdString(row.player2),
            QString::fromStdString(row.player3)};
}

} // namespace name_cases
