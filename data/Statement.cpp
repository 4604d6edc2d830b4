#include "data/Statement.h"

#include "data/Database.h"
#include "data/DatabaseError.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Matches word case-insensitively at pos and moves pos past it and the blanks that follow.
bool TakeWord(std::string_view sql, std::size_t& pos, std::string_view word)
{
    if (sql.size() - pos < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(sql[pos + i])) != word[i])
            return false;
    }
    std::size_t end = pos + word.size();
    if (end < sql.size() && !IsBlank(sql[end]) && sql[end] != '*')
        return false;
    while (end < sql.size() && IsBlank(sql[end]))
        ++end;
    pos = end;
    return true;
}

} // namespace

std::string TranslateSql(std::string_view sql)
{
    std::size_t pos = 0;
    while (pos < sql.size() && IsBlank(sql[pos]))
        ++pos;
    const std::size_t deleteAt = pos;
    if (TakeWord(sql, pos, "DELETE") && pos < sql.size() && sql[pos] == '*') {
        std::size_t afterStar = pos + 1;
        while (afterStar < sql.size() && IsBlank(sql[afterStar]))
            ++afterStar;
        std::size_t fromAt = afterStar;
        if (TakeWord(sql, fromAt, "FROM")) {
            std::string out(sql.substr(0, deleteAt));
            out += "DELETE ";
            out += sql.substr(afterStar);
            return out;
        }
    }
    return std::string(sql);
}

Statement::Statement(Database& db, std::string_view sql) : mDb(db)
{
    const std::string text = TranslateSql(sql);
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        throw DatabaseError(SQLITE_TOOBIG, sqlite3_errstr(SQLITE_TOOBIG));
    const int rc = sqlite3_prepare_v2(db.handle(), text.c_str(), static_cast<int>(text.size()),
                                      &mStmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(mStmt);
        mStmt = nullptr;
        db.check(rc);
    }
    if (!mStmt) // only blanks or a comment
        throw DatabaseError(SQLITE_MISUSE, "empty statement");
}

Statement::~Statement()
{
    sqlite3_finalize(mStmt);
}

void Statement::bind(int index, const FieldValue& value)
{
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value)) {
        rc = sqlite3_bind_null(mStmt, index);
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(mStmt, index, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(mStmt, index, *d);
    } else {
        const std::string& s = std::get<std::string>(value);
        if (s.size() > static_cast<std::size_t>(INT_MAX))
            throw DatabaseError(SQLITE_TOOBIG, sqlite3_errstr(SQLITE_TOOBIG));
        rc = sqlite3_bind_text(mStmt, index, s.data(), static_cast<int>(s.size()),
                               SQLITE_TRANSIENT);
    }
    mDb.check(rc);
}

bool Statement::executeStep()
{
    const int rc = sqlite3_step(mStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // With prepare_v2 the step's own code is the error; reset so the statement can be reused.
    const DatabaseError error(rc, sqlite3_errmsg(mDb.handle()));
    sqlite3_reset(mStmt);
    throw error;
}

int Statement::exec()
{
    while (executeStep()) {
    }
    return mDb.changes();
}

void Statement::reset()
{
    sqlite3_reset(mStmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(mStmt);
}

std::string Statement::columnName(int index) const
{
    const char* name = sqlite3_column_name(mStmt, index);
    return name ? name : "";
}

FieldValue Statement::column(int index) const
{
    switch (sqlite3_column_type(mStmt, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(mStmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(mStmt, index);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        // Text and blobs alike are read as bytes; the game stores only text.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mStmt, index));
        const int size = sqlite3_column_bytes(mStmt, index);
        return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    }
    }
}
