#pragma once
// The records of one piece of a reply share one transaction, committed
// before the next piece is read, so a long download stays quick and a cut
// keeps every record before it.

#include "platform/db/CDbConnection.h"

#include <memory>

class CChunkBatch {
public:
    explicit CChunkBatch(CDbConnection& connection) : m_Connection(connection) {}
    ~CChunkBatch() { Commit(); }

    void Begin();  // before a record; starts the batch once
    void Commit(); // at the end of a piece

private:
    CDbConnection& m_Connection;
    std::unique_ptr<CDbTransaction> m_Transaction;
};
