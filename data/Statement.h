#pragma once
// One prepared SQL statement with its parameters bound by position (1 = the first "?").
// Values are always bound, never pasted into the text.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;
class Database;

// One column's value: NULL, a whole number, a real number or text.
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// The SQL of the older desktop engine, as the game sends it, in the form SQLite accepts:
// "DELETE * FROM x" becomes "DELETE FROM x". Every statement passes through here.
std::string TranslateSql(std::string_view sql);

class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const FieldValue& value);

    // Runs one step: true while a row is ready to be read.
    bool executeStep();
    // Runs to the end; returns the rows changed.
    int exec();
    // Back to the start, keeping the bound values.
    void reset();

    int columnCount() const;
    std::string columnName(int index) const;
    FieldValue column(int index) const;

private:
    Database& mDb;
    sqlite3_stmt* mStmt = nullptr;
};
