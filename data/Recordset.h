#pragma once
// The rows of one SELECT, read in order like the desktop engine's record sets: after the open
// the first row is current, or BOF and EOF are both true when there is none; moveNext goes on
// until EOF. The rows are read when the record set opens (a snapshot). An updatable record set
// over one table can also append a row (addNew ... update) and change the current row
// (edit ... update).

#include "data/Statement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Database;

enum class RecordsetKind {
    Snapshot,  // read only
    Updatable, // rows can be appended and edited; the SELECT reads one table
};

class Recordset {
public:
    Recordset(Database& db, std::string_view sql, const std::vector<FieldValue>& params = {},
              RecordsetKind kind = RecordsetKind::Snapshot);

    bool bof() const { return mRows.empty() || mPos < 0; }
    bool eof() const { return mRows.empty() || mPos >= static_cast<long>(mRows.size()); }
    void moveNext();
    // How many rows the record set read.
    std::size_t rowCount() const { return mRows.size(); }

    // A column of the current row (or of the row being appended or edited). Reading a column
    // that does not exist, or reading with no current row, throws a DatabaseError.
    const FieldValue& field(std::string_view column) const;
    // The column as a whole number (NULL and text read as 0; a real number is rounded).
    std::int64_t integer(std::string_view column) const;
    // The column as text (NULL reads as empty text; numbers in decimal).
    std::string text(std::string_view column) const;

    void addNew();
    void edit();
    void setField(std::string_view column, FieldValue value);
    // Stores the row begun by addNew or edit.
    void update();

private:
    enum class EditMode { None, Add, Edit };

    int columnIndex(std::string_view column) const;
    void requireUpdatable() const;

    Database& mDb;
    RecordsetKind mKind;
    std::string mTable;
    std::vector<std::string> mColumns;
    // Each row; for an updatable record set the row's rowid is kept beside it.
    std::vector<std::vector<FieldValue>> mRows;
    std::vector<std::int64_t> mRowIds;
    long mPos = 0;

    EditMode mEditMode = EditMode::None;
    std::vector<FieldValue> mBuffer;
    std::vector<bool> mChanged;
};
