#include "suppliers/CDocumentCategory.h"

#include "data/DatabaseRoutines.h"

#include <unordered_map>

std::vector<CDocumentCategory> ReadDocumentCategories()
{
    std::vector<CDocumentCategory> categories;
    std::unordered_map<int, size_t> byID;
    CDbRecordsetPtr rows = CreateRecordset();
    OpenForwardOnlyRecordset(rows, "SELECT * FROM DocumentCategories ORDER BY MyIndex");
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            CDocumentCategory& category = categories.emplace_back();
            category.m_ID = ReadFieldInt(*rows, "ID");
            category.m_CatName = ReadFieldString(*rows, "CatName");
            category.m_Expanded = false;
            byID.emplace(category.m_ID, categories.size() - 1);
        }
    } catch (const CDbError&) {
        // the categories read so far stay listed
    }
    rows->Close();
    // Every category's documents in one pass, in each category's MyIndex
    // order (ties in the order they were added), through the index on
    // (CatID, MyIndex).
    rows = CreateRecordset();
    OpenForwardOnlyRecordset(rows, "SELECT * FROM Documents ORDER BY CatID, MyIndex, ID");
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            auto found = byID.find(ReadFieldInt(*rows, "CatID"));
            if (found == byID.end())
                continue;
            categories[found->second].m_Documents.emplace_back().Set(
                ReadFieldInt(*rows, "ID"), ReadFieldString(*rows, "DocName"), ReadFieldString(*rows, "DocDesc"),
                ReadFieldString(*rows, "DocPath"));
        }
    } catch (const CDbError&) {
        // the documents read so far stay listed
    }
    rows->Close();
    return categories;
}

int CDocumentCategory::IndexOfDocument(int id) const
{
    for (int i = 0; i < DocumentCount(); ++i)
        if (m_Documents[static_cast<size_t>(i)].m_ID == id)
            return i;
    return -1;
}
