#pragma once
// A table that cannot be read in a file that still opens: the way to a failed record set now
// that a file without one of the game's tables fails at open. The table's first page is
// changed on disk, behind every connection's back; the engine checks each page it reads and
// reports "database disk image is malformed". The schema lives on the file's first page and
// stays readable.

#include "data/Database.h"
#include "data/Recordset.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

inline void DamageTable(Database& db, const std::string& file, const std::string& table)
{
    const std::int64_t pageSize = Recordset(db, "PRAGMA page_size").integer("page_size");
    const std::int64_t rootPage =
        Recordset(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", {table})
            .integer("rootpage");
    if (pageSize <= 0 || rootPage < 2)
        throw std::runtime_error("no table to damage: " + table);

    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::streamoff middle = (rootPage - 1) * pageSize + pageSize / 2;
    char chunk[16] = {};
    bytes.seekg(middle);
    bytes.read(chunk, sizeof chunk);
    for (char& c : chunk)
        c = static_cast<char>(~c);
    bytes.seekp(middle);
    bytes.write(chunk, sizeof chunk);
    bytes.flush();
    if (!bytes)
        throw std::runtime_error("cannot damage " + file);
}
