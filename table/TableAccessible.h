#pragma once
// What a screen reader finds on the card table. The cards are painted, not widgets, so the table
// tells the accessibility layer about them itself: after its child widgets (seat panels, pot,
// buttons) come the cards of the user's hand, then the cards on the table, each by its name
// ("Seven of Hearts"). A card that can be played now is enabled, the others are not; the
// keyboard's card is selected, and focused while the table has the keyboard.

class QWidget;
class SevensTable;

// Makes the accessibility layer ask the table for its cards; once a program is enough. Call it
// before the table's first accessible name is set: the first interface made for a widget is
// kept, so a name set earlier would leave the table without its cards.
void InstallTableAccessibility();

// Leaves a part of the table that only decorates (a frame, a picture that repeats what a label
// says) out of what screen readers find, so nothing is announced twice or without a name.
void HideFromScreenReaders(QWidget& part);

// Tells a listening screen reader that the keyboard's card changed from `previous` (a position
// in the hand, -1 for none) to the table's present one.
void AnnounceHandHighlight(SevensTable& table, int previous);
