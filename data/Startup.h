#pragma once
// What the main window does with the settings and the database file while it loads.

struct MGlobal;
class Messenger;

// Reads the program folder's settings file, or, when there is none, says so and takes the
// defaults: database in the program folder, no remembered user, sound on, animation speed
// 80000. Settings the defaults do not name keep their values.
void LoadSettingsAtStart(MGlobal& g, Messenger& messenger);

// Checks that the database file is where gsDBPath says. When it is missing but the program
// folder has one, says so and switches gsDBPath there. Returns false when neither exists: the
// user has been told, and the program must end.
bool CheckDatabaseAtStart(MGlobal& g, Messenger& messenger);
