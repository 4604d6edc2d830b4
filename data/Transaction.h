#pragma once
// A transaction that rolls back unless it is committed, so a failure half-way through a
// rewrite leaves the rows as they were.

class Database;

enum class TransactionBehavior {
    Deferred,  // locks when the first statement needs it
    Immediate, // takes the write lock at once: no other connection can write in between
};

class Transaction {
public:
    explicit Transaction(Database& db, TransactionBehavior behavior = TransactionBehavior::Deferred);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& mDb;
    bool mActive = true;
};
