/*
 * Stores a piece's records in one call; any failure clears AllStored for good.
 */
#include "online/CChunkBatch.h"

void CChunkBatch::Commit()
{
    if (m_Records.empty())
        return;
    if (!m_Store(m_Records))
        m_AllStored = false;
    m_Records.clear();
}
