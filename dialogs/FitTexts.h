#pragma once
// A window of the game's fixed layouts, widened until every text in it shows whole. The layouts
// were drawn for their English; a translation is often longer, and the letters of Japanese and
// Chinese are taller. The whole layout is stretched sideways by one factor and downwards by
// another, so what was lined up stays lined up and the gaps keep their proportions. In English
// nothing changes: the designed geometry stands.

#include <functional>

class QWidget;

// How much wider and taller the window's layout must be for each of its texts to fit its box: 1
// when all fit. Labels, buttons and check boxes count; pictures, edit fields and lists hold data.
struct Stretch {
    double across = 1.0;
    double down = 1.0;
};
Stretch NeededStretch(const QWidget& window);

// Stretches the window and every widget in it by NeededStretch when a translation is in use,
// then calls place (to put the stretched window back in its place on the screen).
void FitTexts(QWidget& window, const std::function<void(QWidget&)>& place);

// Fits the window's texts each time it is about to show, when its texts are final.
void FitTextsWhenShown(QWidget& window, std::function<void(QWidget&)> place);
