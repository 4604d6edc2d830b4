#pragma once
// Combo boxes named by their labels. On Linux, Qt's own combo box interface gives the chosen
// entry as the box's name ("Alice", "Easy") and leaves its label to a relation that screen
// readers do not all follow. The game's combo boxes say their label ("Your first name:") as their
// name and the chosen entry as their value, as every other box of the game does.

// Makes the accessibility layer use these names for every combo box made from now on; once a
// program is enough.
void InstallComboBoxAccessibility();
