#pragma once
// The records of one piece of a reply are stored as one change at the end
// of the piece, before the next piece is read, so a long download stays
// quick and a cut keeps every piece before it.

#include "platform/text/CString.h"

#include <functional>
#include <vector>

class CChunkBatch {
public:
    // Stores a piece's records as one change; false when it failed.
    using CStore = std::function<bool(const std::vector<CString>& records)>;

    explicit CChunkBatch(CStore store) : m_Store(std::move(store)) {}

    void Add(const CString& record) { m_Records.push_back(record); }
    // At the end of a piece (and once more after the reply).
    void Commit();
    // Whether every piece so far was stored.
    bool AllStored() const { return m_AllStored; }

private:
    CStore m_Store;
    std::vector<CString> m_Records;
    bool m_AllStored = true;
};
