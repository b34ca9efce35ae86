#include "online/CChunkBatch.h"

void CChunkBatch::Begin()
{
    if (m_Transaction)
        return;
    try {
        m_Transaction = std::make_unique<CDbTransaction>(m_Connection);
    } catch (...) {
        // Without a batch every statement stands alone, as it would anyway.
    }
}

void CChunkBatch::Commit()
{
    if (!m_Transaction)
        return;
    try {
        m_Transaction->Commit();
    } catch (...) {
    }
    m_Transaction.reset();
}
