#pragma once
// A result set read row by row with its fields found by name: the ADO
// recordset of the original design. Rows are read in full when it opens,
// so no lock is held on the file while a caller walks them; or, opened
// forward-only, each row as the walk reaches it.

#include "platform/db/CDbValue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CDbConnection;
class CDbStatement;

class CDbRecordset {
public:
    // Raises CDbError with the database's message when the statement fails
    // (a locked or damaged file included); the set then stays closed, which
    // is not the same as an open set without rows. "?" take the values in
    // order; text with more than one statement is refused.
    void Open(CDbConnection& connection, const std::string& sql, const CDbParams& params = {});
    // Opens the set to be walked once, front to back, each row read from the
    // file when MoveNext reaches it and held alone: for a long list read
    // straight into records, whose values are then taken while they are
    // fresh instead of after all the rest. The file stays locked for reading
    // until the walk is past the last row or the set is closed, so nothing
    // may write on the connection meanwhile; a failure on the way raises
    // CDbError from MoveNext. GetRecordCount is -1, as for ADO's
    // forward-only cursor. A copy walks the same rows.
    void OpenForwardOnly(CDbConnection& connection, const std::string& sql, const CDbParams& params = {});
    void Close();
    CDbRecordset() = default;
    // The set's room is kept for the next set opened.
    ~CDbRecordset() { Close(); }
    CDbRecordset(const CDbRecordset&) = default;
    CDbRecordset(CDbRecordset&&) = default;
    CDbRecordset& operator=(const CDbRecordset&) = default;
    CDbRecordset& operator=(CDbRecordset&&) = default;
    bool IsOpen() const { return m_open; }

    // True past the last row, and for a closed set.
    bool IsEOF() const { return !m_open || m_row >= RowCount(); }
    void MoveNext();
    int GetRecordCount() const { return m_forwardOnly ? -1 : static_cast<int>(RowCount()); }

    // The named field (any case) of the current row; CDbError when the set
    // is closed, past its end, or has no such column.
    const CDbValue& GetField(const std::string& name) const;
    bool HasField(const std::string& name) const { return FieldIndex(name) >= 0; }
    const std::vector<std::string>& FieldNames() const { return m_names; }

    static constexpr size_t VALUES_PER_CHUNK = 4096;
    using CChunk = std::vector<CDbValue>;

private:
    // Finds lower-cased names given as a view, without making a string.
    struct CNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    int FieldIndex(const std::string& name) const;
    void TakeColumnNames(const CDbStatement& statement);
    void ReadStreamedRow();
    size_t RowCount() const { return m_names.empty() ? 0 : m_valueCount / m_names.size(); }

    bool m_open = false;
    size_t m_row = 0;
    std::vector<std::string> m_names;
    // Rows are mostly read field by field in the order of the SELECT (or
    // its reverse): the fields beside the one found last are tried first,
    // then the name's place is looked up. A name that stands twice is
    // always found at its first place.
    mutable size_t m_lastField = 0;
    std::vector<bool> m_firstOfName;
    std::unordered_map<std::string, int, CNameHash, std::equal_to<>> m_placeOfName; // lower-cased names
    // The rows one after the other, m_names.size() values each, in chunks
    // of VALUES_PER_CHUNK values (a row may span two).
    std::vector<CChunk> m_chunks;
    size_t m_valueCount = 0;
    // Forward-only: the statement still to be stepped (none once past the
    // end), its current row alone in the first chunk.
    bool m_forwardOnly = false;
    std::shared_ptr<CDbStatement> m_stream;
};

using CDbRecordsetPtr = std::shared_ptr<CDbRecordset>;
