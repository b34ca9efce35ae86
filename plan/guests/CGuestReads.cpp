/*
 * Reads guest and family rows into plain structs through ReadPlanRows, which runs a query with its
 * parameters and appends one value for each row, made by the given converter. NameOf is the shared
 * converter for an id and both names. NamesByFamily chains one read per family, and
 * ReceptionGuests fills full records row by row through ForEachPlanRow.
 */
#include "plan/guests/CGuestReads.h"

#include "plan/PlanRows.h"

namespace {

CGuestName NameOf(const CDbRecordset& row)
{
    return {ReadFieldInt(row, "ID"), ReadFieldString(row, "FirstName"), ReadFieldString(row, "LastName")};
}

} // namespace

bool CGuestReads::Names(std::vector<CGuestName>& guests)
{
    return ReadPlanRows("SELECT ID, FirstName, LastName FROM Guests", {}, guests, NameOf);
}

// Each walk runs alone: a failure ends that walk and the next one runs.
std::vector<CGuestName> CGuestReads::NamesByFamily()
{
    std::vector<CFamilyName> families;
    // Only each family's id is kept, and its name is left empty, because the query's ORDER BY
    // already gives the order the guest reads follow.
    ReadPlanRows("SELECT * FROM Families ORDER BY FamilyName", {}, families,
                 [](const CDbRecordset& row) { return CFamilyName{ReadFieldInt(row, "ID"), CString()}; });
    std::vector<CGuestName> guests;
    for (const CFamilyName& family : families)
        ReadPlanRows("SELECT * FROM Guests WHERE FamilyID=?", {family.m_ID}, guests, NameOf);
    // Guests with FamilyID 0 belong to no family, so they come last, after every family's guests.
    ReadPlanRows("SELECT * FROM Guests WHERE FamilyID=0", {}, guests, NameOf);
    return guests;
}

bool CGuestReads::FamilyNames(std::vector<CFamilyName>& families)
{
    return ReadPlanRows("SELECT ID, FamilyName FROM Families ORDER BY FamilyName", {}, families,
                        [](const CDbRecordset& row) {
                            return CFamilyName{ReadFieldInt(row, "ID"), ReadFieldString(row, "FamilyName")};
                        });
}

void CGuestReads::ReceptionGuests(CArray<CGuestRecord>& guests)
{
    // The query selects every column because each row is read through
    // CGuestRecord::ReadFromCurrentRow. The callback takes no row and reads the current recordset
    // instead.
    ForEachPlanRow("SELECT * FROM Guests WHERE Reception='Yes' OR EveningReception='Yes' ORDER BY LastName, FirstName",
                   [&] {
                       CGuestRecord guest;
                       guest.ReadFromCurrentRow();
                       guests.Add(guest);
                   });
}

bool CGuestReads::ToBeSeated(std::vector<CSeatingGuestRow>& guests)
{
    return ReadPlanRows("SELECT ID, FamilyID, FirstName, LastName FROM Guests WHERE SeatingRequired='Yes' AND "
                        "InvitationStatus<>'Declined' ORDER BY ID",
                        {}, guests, [](const CDbRecordset& row) {
                            return CSeatingGuestRow{ReadFieldInt(row, "ID"), ReadFieldInt(row, "FamilyID"),
                                                    ReadFieldString(row, "FirstName"),
                                                    ReadFieldString(row, "LastName")};
                        });
}

bool CGuestReads::SpecialDietaryRequirements(int guestId, CString& text)
{
    std::vector<CString> found;
    ReadPlanRows("SELECT SpecialDietaryRequirements FROM Guests WHERE ID=?", {guestId}, found,
                 [](const CDbRecordset& row) { return ReadFieldString(row, "SpecialDietaryRequirements"); });
    // An unknown id gives no rows, so found stays empty and text keeps whatever it held before.
    if (found.empty())
        return false;
    text = found.front();
    return true;
}
