#pragma once
// The texts a desktop shows of the installed game before it runs: the menu entry's name, kind,
// comment and search words, and the software centre's summary and description. They live in the
// desktop entry and the AppStream metainfo beside this file, in English; they are listed here so
// that the translators find them with the program's own texts. The build writes each language's
// translation into the installed files (desktop/add_translations.py); an English text here that
// is not in those files, or the reverse, fails that build.

#include "engine/UiText.h"

inline constexpr const char* kDesktopTexts[] = {
    //: The game's name in the desktop's menus. Keep "MOX BIL!"; use your language's own name for the game of Sevens if it has one.
    QT_TRANSLATE_NOOP("Desktop", "MOX BIL! Sevens"),
    //: What kind of program this is, in the desktop's menus.
    QT_TRANSLATE_NOOP("Desktop", "Card Game"),
    QT_TRANSLATE_NOOP("Desktop", "Play the card game of Sevens against three computer opponents"),
    //: Words a player may search the desktop's menus with, each ended by a semicolon.
    QT_TRANSLATE_NOOP("Desktop", "cards;sevens;fan tan;domino;"),
    QT_TRANSLATE_NOOP("Desktop", "The card game of Sevens against three computer opponents"),
    QT_TRANSLATE_NOOP("Desktop",
                      "The traditional card game of Sevens: you against three computer opponents at one table. The "
                      "holder of the Seven of Hearts opens each hand; after that a player lays a Seven, or a card one "
                      "rank below or above the run of its suit already on the table. A player who cannot lay a card "
                      "pays into the pot, and the first to empty the hand takes it."),
    QT_TRANSLATE_NOOP("Desktop", "Money and a pot: everyone starts with $200 and antes each hand"),
    QT_TRANSLATE_NOOP("Desktop", "Four hands a game, or fewer when someone's money is gone"),
    QT_TRANSLATE_NOOP("Desktop", "Opponents at four levels of play, from Easy to Expert"),
    QT_TRANSLATE_NOOP("Desktop", "Sound, and animated plays at the speed you choose"),
    QT_TRANSLATE_NOOP("Desktop", "Users with their own statistics, and a top-ten list"),
    //: The caption of the software centre's picture of the game.
    QT_TRANSLATE_NOOP("Desktop", "The table in the middle of a hand"),
};
