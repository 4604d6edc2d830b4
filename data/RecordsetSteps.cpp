#include "data/RecordsetSteps.h"

#include "data/Database.h"

void OpenRecordset(ErrorTrap& trap, std::optional<Recordset>& rs, Database& db, std::string_view sql,
                   const std::vector<FieldValue>& params, RecordsetKind kind)
{
    trap.run([&] { rs.emplace(db, sql, params, kind); });
}

void BeginTableRewrite(ErrorTrap& trap, Database& db, std::optional<Transaction>& transaction,
                       std::optional<Recordset>& rs, std::string_view deleteSql,
                       std::string_view selectSql)
{
    trap.run([&] { transaction.emplace(db); });
    trap.run([&] { db.exec(deleteSql); });
    OpenRecordset(trap, rs, db, selectSql, {}, RecordsetKind::Updatable);
}
