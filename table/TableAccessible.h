#pragma once
// What a screen reader finds on the card table. The cards are painted, not widgets, so the table
// tells the accessibility layer about them itself: after its child widgets (seat panels, pot,
// buttons) come the cards of the user's hand, then the cards on the table, each by its name
// ("Seven of Hearts"), with the keyboard's card marked as selected.

class SevensTable;

// Makes the accessibility layer ask the table for its cards; once a program is enough.
void InstallTableAccessibility();

// Tells a listening screen reader that the keyboard's card changed.
void AnnounceHandHighlight(SevensTable& table);
