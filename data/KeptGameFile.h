#pragma once
// The game in progress kept for a user between runs: one small text file per user beside the
// settings file, replaced whole after every turn (a new file renamed over the old one, so a kill
// at any moment leaves the last turn or the one before), removed when the game ends. Its last
// line is a checksum of the rest, so a damaged file is told from a good one.

#include "engine/KeptGame.h"

#include <optional>
#include <stdexcept>
#include <string>

struct MGlobal;

// "kept-game-<user id>.txt" in the player's data folder.
std::string KeptGamePath(const MGlobal& g, std::int32_t userId);

// The kept game as the file holds it, and back. The reading throws KeptGameDamaged, with a short
// reason, on anything that is not a whole kept game of this version.
struct KeptGameDamaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};
std::string KeptGameText(const KeptGame& game);
KeptGame ParseKeptGame(const std::string& text);

// Replaces the file whole; throws std::runtime_error with the system's reason when it cannot.
void WriteKeptGame(const std::string& path, const KeptGame& game);

// What a start finds for a user: nothing, a kept game, or a file that cannot be read (`damage`
// says why in a few words; the file has been removed).
struct KeptGameFound {
    std::optional<KeptGame> game;
    std::string damage;
};
KeptGameFound ReadKeptGame(const std::string& path);

// Removes the file; a file that is not there is no error.
void RemoveKeptGame(const std::string& path);
