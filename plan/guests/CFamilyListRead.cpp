/*
 * Loads every family and its guests with two queries instead of one per family. Families are read
 * first, ordered by name, into entries starting at `count`. Then every guest with a family is
 * read, ordered by family and ID, and appended to its family's entry through a map from family ID
 * to entry index.
 */
#include "plan/guests/CFamilyListRead.h"

#include "data/DatabaseRoutines.h"

#include <unordered_map>

void CFamilyListRead::ReadInto(CArray<CFamilyRecord>& families, int& count)
{
    // emplace keeps the first entry if an ID were read twice.
    std::unordered_map<int, int> entryOfFamily; // a family's ID -> its entry
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM Families ORDER BY FamilyName");
    try {
        // The array grows once to fit every row and never shrinks, so the entries past the new
        // count are spare.
        if (families.GetSize() < count + rows->GetRecordCount())
            families.SetSize(count + rows->GetRecordCount());
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const CDbRecordset& row = *rows;
            CFamilyRecord& family = families[count];
            // Resetting drops the guests and count of whatever earlier family used this entry.
            family = CFamilyRecord();
            family.SetFields(ReadFieldInt(row, "ID"), ReadFieldString(row, "FamilyName"),
                             ReadFieldString(row, "Address1"), ReadFieldString(row, "Address2"),
                             ReadFieldString(row, "Address3"), ReadFieldString(row, "County"),
                             ReadFieldString(row, "Postcode"), ReadFieldString(row, "Phone"),
                             ReadFieldString(row, "MyNotes"));
            entryOfFamily.emplace(family.m_ID, count);
            ++count;
        }
    } catch (const CDbError&) {
        // The families read so far stay.
    }
    rows->Close();
    // With no family read, the guest query is not run.
    if (entryOfFamily.empty())
        return;

    // Thousands of guests go straight from the file into their records.
    OpenForwardOnlyRecordset(rows, "SELECT * FROM Guests WHERE FamilyID<>0 ORDER BY FamilyID, ID");
    try {
        for (; !rows->IsEOF(); rows->MoveNext()) {
            // AddGuestFromCurrentRow reads through the current recordset, so it is set again for
            // each row.
            SetCurrentRecordset(rows);
            auto entry = entryOfFamily.find(ReadFieldInt("FamilyID"));
            // A guest whose FamilyID names no family that was read, for example after a family
            // read failed, is skipped.
            if (entry != entryOfFamily.end())
                families[entry->second].AddGuestFromCurrentRow();
        }
    } catch (const CDbError& e) {
        // The guests read so far stay; the rest come with the next load.
        ReportDatabaseError(e);
    }
    rows->Close();
}
