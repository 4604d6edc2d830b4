#pragma once
// The password of the game database. The build carries a default; the environment variable
// SEVENS_DB_PASSWORD, when set and not empty, replaces it. Never log or show it.

#include <string>

std::string GameDatabasePassword();
