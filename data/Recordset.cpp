#include "data/Recordset.h"

#include "data/Database.h"
#include "data/DatabaseError.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// The hidden first column of an updatable record set: the row's own key.
constexpr std::string_view kRowIdColumn = "sevens_rowid";

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Finds the keyword (as a whole word, any case) in sql; npos when absent.
std::size_t FindWord(std::string_view sql, std::string_view word)
{
    for (std::size_t i = 0; i + word.size() <= sql.size(); ++i) {
        if (!SameName(sql.substr(i, word.size()), word))
            continue;
        const bool startOk = i == 0 || !IsIdentChar(sql[i - 1]);
        const bool endOk = i + word.size() == sql.size() || !IsIdentChar(sql[i + word.size()]);
        if (startOk && endOk)
            return i;
    }
    return std::string_view::npos;
}

// "SELECT cols FROM table ..." -> table, and the SQL with the rowid put in front of the
// columns, so that edited rows can be found again.
std::pair<std::string, std::string> UpdatableSql(std::string_view sql)
{
    const std::size_t select = FindWord(sql, "SELECT");
    const std::size_t from = FindWord(sql, "FROM");
    if (select == std::string_view::npos || from == std::string_view::npos || from < select)
        throw DatabaseError(SQLITE_MISUSE, "an updatable record set needs SELECT ... FROM table");
    std::size_t pos = from + 4;
    while (pos < sql.size() && std::isspace(static_cast<unsigned char>(sql[pos])))
        ++pos;
    std::size_t end = pos;
    while (end < sql.size() && IsIdentChar(sql[end]))
        ++end;
    if (end == pos)
        throw DatabaseError(SQLITE_MISUSE, "an updatable record set needs SELECT ... FROM table");
    std::string table(sql.substr(pos, end - pos));
    std::string rewritten(sql.substr(0, select + 6));
    rewritten += " rowid AS ";
    rewritten += kRowIdColumn;
    rewritten += ",";
    rewritten += sql.substr(select + 6);
    return {std::move(table), std::move(rewritten)};
}

std::string QuoteName(std::string_view name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

} // namespace

Recordset::Recordset(Database& db, std::string_view sql, const std::vector<FieldValue>& params,
                     RecordsetKind kind)
    : mDb(db), mKind(kind)
{
    std::string text(sql);
    if (kind == RecordsetKind::Updatable)
        std::tie(mTable, text) = UpdatableSql(TranslateSql(sql));

    Statement statement(db, text);
    for (std::size_t i = 0; i < params.size(); ++i)
        statement.bind(static_cast<int>(i + 1), params[i]);

    const int first = kind == RecordsetKind::Updatable ? 1 : 0;
    for (int c = first; c < statement.columnCount(); ++c)
        mColumns.push_back(statement.columnName(c));
    while (statement.executeStep()) {
        std::vector<FieldValue> row;
        row.reserve(mColumns.size());
        for (int c = first; c < statement.columnCount(); ++c)
            row.push_back(statement.column(c));
        mRows.push_back(std::move(row));
        if (kind == RecordsetKind::Updatable)
            mRowIds.push_back(std::get<std::int64_t>(statement.column(0)));
    }
}

void Recordset::moveNext()
{
    if (eof())
        throw DatabaseError(SQLITE_MISUSE, "No current record.");
    ++mPos;
    mEditMode = EditMode::None;
}

int Recordset::columnIndex(std::string_view column) const
{
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (SameName(mColumns[i], column))
            return static_cast<int>(i);
    }
    throw DatabaseError(SQLITE_ERROR, "Item not found in this collection: " + std::string(column));
}

const FieldValue& Recordset::field(std::string_view column) const
{
    const int index = columnIndex(column);
    if (mEditMode != EditMode::None)
        return mBuffer[static_cast<std::size_t>(index)];
    if (bof() || eof())
        throw DatabaseError(SQLITE_MISUSE, "No current record.");
    return mRows[static_cast<std::size_t>(mPos)][static_cast<std::size_t>(index)];
}

std::int64_t Recordset::integer(std::string_view column) const
{
    const FieldValue& value = field(column);
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return *i;
    if (const auto* d = std::get_if<double>(&value)) {
        if (!(std::fabs(*d) < 9.2e18))
            throw DatabaseError(SQLITE_RANGE, "Overflow");
        return static_cast<std::int64_t>(std::nearbyint(*d));
    }
    return 0;
}

std::string Recordset::text(std::string_view column) const
{
    const FieldValue& value = field(column);
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value))
        return std::to_string(*d);
    return {};
}

void Recordset::requireUpdatable() const
{
    if (mKind != RecordsetKind::Updatable)
        throw DatabaseError(SQLITE_READONLY, "Database or object is read-only.");
}

void Recordset::addNew()
{
    requireUpdatable();
    mBuffer.assign(mColumns.size(), FieldValue{});
    mChanged.assign(mColumns.size(), false);
    mEditMode = EditMode::Add;
}

void Recordset::edit()
{
    requireUpdatable();
    if (bof() || eof())
        throw DatabaseError(SQLITE_MISUSE, "No current record.");
    mBuffer = mRows[static_cast<std::size_t>(mPos)];
    mChanged.assign(mColumns.size(), false);
    mEditMode = EditMode::Edit;
}

void Recordset::setField(std::string_view column, FieldValue value)
{
    if (mEditMode == EditMode::None)
        throw DatabaseError(SQLITE_MISUSE, "Update or CancelUpdate without AddNew or Edit.");
    const auto index = static_cast<std::size_t>(columnIndex(column));
    mBuffer[index] = std::move(value);
    mChanged[index] = true;
}

void Recordset::update()
{
    if (mEditMode == EditMode::None)
        throw DatabaseError(SQLITE_MISUSE, "Update or CancelUpdate without AddNew or Edit.");
    // Leave edit mode whatever happens, as the desktop engine does after a failed update.
    const EditMode mode = std::exchange(mEditMode, EditMode::None);

    std::vector<FieldValue> values;
    std::string sql;
    if (mode == EditMode::Add) {
        std::string names;
        std::string marks;
        for (std::size_t i = 0; i < mColumns.size(); ++i) {
            if (!mChanged[i])
                continue;
            names += (names.empty() ? "" : ", ") + QuoteName(mColumns[i]);
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(mBuffer[i]);
        }
        sql = names.empty() ? "INSERT INTO " + QuoteName(mTable) + " DEFAULT VALUES"
                            : "INSERT INTO " + QuoteName(mTable) + " (" + names + ") VALUES (" +
                                  marks + ")";
    } else {
        std::string sets;
        for (std::size_t i = 0; i < mColumns.size(); ++i) {
            if (!mChanged[i])
                continue;
            sets += (sets.empty() ? "" : ", ") + QuoteName(mColumns[i]) + " = ?";
            values.push_back(mBuffer[i]);
        }
        if (sets.empty())
            return;
        sql = "UPDATE " + QuoteName(mTable) + " SET " + sets + " WHERE rowid = ?";
        values.emplace_back(mRowIds[static_cast<std::size_t>(mPos)]);
    }

    Statement statement(mDb, sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        statement.bind(static_cast<int>(i + 1), values[i]);
    statement.exec();
    if (mode == EditMode::Edit)
        mRows[static_cast<std::size_t>(mPos)] = std::move(mBuffer);
}
