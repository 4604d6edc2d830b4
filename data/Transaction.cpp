#include "data/Transaction.h"

#include "data/Database.h"

Transaction::Transaction(Database& db, TransactionBehavior behavior) : mDb(db)
{
    mDb.exec(behavior == TransactionBehavior::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction()
{
    if (!mActive)
        return;
    try {
        mDb.exec("ROLLBACK");
    } catch (...) {
        // The engine has already rolled back (or the connection is closing): nothing is left.
    }
}

void Transaction::commit()
{
    mDb.exec("COMMIT");
    mActive = false;
}
