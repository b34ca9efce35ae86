/*
 * Each counter is a whole-number column of table Hits. RecordHit checks the name against kCounters
 * before putting it into an UPDATE as a column, reads the current value through the shared
 * current-recordset helpers and writes back one more. RecordMinuteUsed does the same for
 * MinutesUsed. ReadUsageCounterRows copies every column of every row into maps keyed by
 * lower-cased name, which CUsageCounterRow::Value searches in any case. Each writer holds a
 * CWritingRoutine for its whole run.
 */
#include "data/UsageCounters.h"

#include "platform/db/CWritingRoutine.h"

#include "data/DatabaseRoutines.h"

#include <algorithm>

namespace {

// A name must be in this list before RecordHit accepts it, because the accepted name is spliced
// into the SQL text as a column name.
const char* const kCounters[] = {
    "Splash", "Summary", "AddressBook", "ExternalDocs", "AddressBookFindSupplier", "TheBigEvents", "GuestList",
    "CheckList", "Budget", "Service", "Reception", "Honeymoon", "PlanInvitations", "PlanServiceMusic",
    "PlanOrderOfService", "PlanVows", "PlanWeddingParty", "PlanCatering", "PlanReceptionItinerary",
    "PlanReceptionMusic", "PlanSeating", "PlanHoneymoonItinerary", "HireBeautician", "HireCars", "HireHairDresser",
    "HirePhotographer", "HireServiceVenue", "HireVideographer", "HireWeddingPlanner", "HireCaterer",
    "HireDanceTuition", "HireDJ", "HireEntertainer", "HireGiftRegistry", "HireMarquee", "HireMusicians", "HireVenue",
    "HireAccommodation", "HireFlights", "HirePackageDeal", "BuyAttireForHer", "BuyAttireForHim", "BuyFlowers",
    "BuyInsurance", "BuyJewellery", "BuyBalloonsAndDecs", "BuyFancyDress", "BuyFavoursAndGifts", "BuyPlaceSettings",
    "BuyStationery", "BuyWeddingCake", "EyeAd", "OurSearchAd", "RunSearchBeautician", "RunSearchCars",
    "RunSearchHairDresser", "RunSearchPhotographer", "RunSearchServiceVenue", "RunSearchVideographer",
    "RunSearchWeddingPlanner", "RunSearchCaterer", "RunSearchDanceTuition", "RunSearchDJ", "RunSearchEntertainer",
    "RunSearchGiftRegistry", "RunSearchMarquee", "RunSearchMusicians", "RunSearchVenue", "RunSearchAccommodation",
    "RunSearchFlights", "RunSearchPackageDeal", "RunSearchAttireForHer", "RunSearchAttireForHim",
    "RunSearchFlowers", "RunSearchInsurance", "RunSearchJewellery", "RunSearchBalloonsAndDecs",
    "RunSearchFancyDress", "RunSearchFavoursAndGifts", "RunSearchPlaceSettings", "RunSearchStationery",
    "RunSearchWeddingCake", "RunSearch", "LoadSave", "Forum", "Website", "TitleFindSupplier", "UseHelp", "Title",
    // Counted, never uploaded.
    "AllSeeingEye", "Articles", "PlanArticle", "HireSpecialists", "RunSearchSpecialists",
};

// Lower-cases ASCII A to Z only, and every other byte passes unchanged, so "MinutesUsed" and
// "minutesused" become the same key.
std::string LowerName(const std::string& name)
{
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

std::span<const char* const> UsageCounterNames()
{
    return kCounters;
}

bool IsUsageCounter(const CString& name)
{
    // A linear search over the whole list, using CString's own comparison.
    return std::any_of(std::begin(kCounters), std::end(kCounters), [&](const char* known) { return name == known; });
}

bool RecordHit(CString counter)
{
    // Held until return, so each statement below is made under this routine.
    const CWritingRoutine routine;
    // The name becomes a column in SQL, so only the program's own names pass.
    if (!IsUsageCounter(counter))
        return false;
    bool rowFound = false;
    bool stored = true;
    CDbRecordsetPtr rs = CreateRecordset();
    if (!OpenRecordset(rs, "SELECT * FROM Hits"))
        return false;
    // SetCurrentRecordset makes ReadFieldInt read this row. The update runs before the && test, so
    // every row is written and one failure keeps stored false.
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        rowFound = true;
        int hits = ReadFieldInt(counter) + 1;
        stored = ExecuteSql(g_MainConnection, "UPDATE Hits SET " + counter + "=? WHERE ID=1", {hits}) && stored;
    }
    rs->Close();
    // Only when Hits has no row: the row ID 1 is made with MinutesUsed 0, and this hit is not
    // added; the next hit finds the row.
    if (!rowFound)
        stored = ExecuteSql(g_MainConnection, "INSERT INTO Hits (ID, MinutesUsed) VALUES (1, 0)");
    return stored;
}

bool RecordMinuteUsed()
{
    const CWritingRoutine routine;
    // Ends as the last row's value; with no row it stays 0, and the UPDATE then matches nothing.
    int minutes = 0;
    CDbRecordsetPtr rs = CreateRecordset();
    // A count that could not be read is not a count of nothing.
    if (!OpenRecordset(rs, "SELECT MinutesUsed FROM Hits"))
        return false;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        SetCurrentRecordset(rs);
        minutes = ReadFieldInt("MinutesUsed");
    }
    rs->Close();
    // The UPDATE has no WHERE clause, so every row of Hits gets the read value plus one.
    return ExecuteSql(g_MainConnection, "UPDATE Hits Set MinutesUsed=?", {QuotedNumber(minutes + 1)});
}

int CUsageCounterRow::Value(const CString& column) const
{
    // Keys were lower-cased when read, so the column is lower-cased the same way; Value("Splash")
    // finds "splash".
    auto value = m_Values.find(LowerName(column.ToUtf8()));
    return value == m_Values.end() ? 0 : value->second;
}

bool ReadUsageCounterRows(std::vector<CUsageCounterRow>& rows)
{
    // Emptied first, so a failed open leaves no rows behind.
    rows.clear();
    CDbRecordsetPtr rs = CreateRecordset();
    if (!OpenRecordset(rs, "SELECT * FROM Hits"))
        return false;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        CUsageCounterRow& row = rows.emplace_back();
        // emplace keeps the first of two names that match after lower-casing.
        for (const std::string& name : rs->FieldNames())
            row.m_Values.emplace(LowerName(name), ReadFieldInt(*rs, name.c_str()));
    }
    return true;
}
