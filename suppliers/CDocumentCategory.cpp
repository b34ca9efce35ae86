#include "suppliers/CDocumentCategory.h"

#include "data/DatabaseRoutines.h"

void CDocumentCategory::Load(int id, const CString& name)
{
    m_ID = id;
    m_CatName = name;
    m_Documents.clear();
    m_Expanded = false;
    m_Selected = false;
    m_HasDocuments = false;
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM Documents WHERE CatID=? ORDER BY MyIndex", {id});
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            CDocumentEntry& entry = m_Documents.emplace_back();
            entry.Set(ReadFieldInt(*rows, "ID"), ReadFieldString(*rows, "DocName"), ReadFieldString(*rows, "DocDesc"),
                      ReadFieldString(*rows, "DocPath"));
        }
    } catch (const CDbError&) {
        // the documents read so far stay listed
    }
}

int CDocumentCategory::IndexOfDocument(int id) const
{
    for (int i = 0; i < DocumentCount(); ++i)
        if (m_Documents[static_cast<size_t>(i)].m_ID == id)
            return i;
    return -1;
}
