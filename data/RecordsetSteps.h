#pragma once
// Steps that the data routines take again and again, each run under the routine's error trap:
// the opening of a record set, and the start of rewriting a whole table.

#include "data/ErrorTrap.h"
#include "data/Recordset.h"
#include "data/Transaction.h"

#include <optional>
#include <string_view>
#include <vector>

class Database;

// Opens rs as one step; when the step fails, rs stays empty and the trap holds the error.
void OpenRecordset(ErrorTrap& trap, std::optional<Recordset>& rs, Database& db, std::string_view sql,
                   const std::vector<FieldValue>& params = {},
                   RecordsetKind kind = RecordsetKind::Snapshot);

// The start of replacing every row of a table, step by step: a transaction, so that the old rows
// go only together with the arrival of all the new ones; the emptying of the table (deleteSql);
// and a record set open for adding the new rows (selectSql). The caller commits.
void BeginTableRewrite(ErrorTrap& trap, Database& db, std::optional<Transaction>& transaction,
                       std::optional<Recordset>& rs, std::string_view deleteSql,
                       std::string_view selectSql);
