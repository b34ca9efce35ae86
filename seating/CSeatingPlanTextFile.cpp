/*
 * Writes the seating plan as a plain text export. The file holds the sheet tables and their
 * guests, each guest's diet categories marked as "|ID|" items, a numbered category key, and the
 * meal option names. Columns are padded with spaces to fixed widths of 30 and 16 characters.
 */
#include "seating/CSeatingPlanTextFile.h"

#include "plan/catering/CMainMealOptions.h"
#include "plan/diets/CDietReads.h"

namespace {

constexpr int GUEST_COLUMN = 30;
constexpr int MEAL_COLUMN = 16;

} // namespace

void CSeatingPlanTextFile::PrintToTextFile()
{
    // Nothing is written when ExportBegin fails.
    if (m_File.ExportBegin("Seating Plan"))
        Write();
}

// Each guest's dietary text is a run of "|ID|" items, one per category.
void CSeatingPlanTextFile::ReadDietaryCategories()
{
    m_Sheets.ForEachGuest([](CSeatingSheetGuest& guest) {
        std::vector<int> categoryIds;
        CDietReads::CategoriesOfGuest(guest.m_GuestID, categoryIds);
        // Delimiting each ID keeps category 1 from matching inside "|12|" when WriteGuest
        // searches.
        for (int id : categoryIds)
            guest.m_DietaryText += CString::Formatted("|%i|", id);
    });
    std::vector<CDietCategoryTitle> categories;
    CDietReads::Categories(categories);
    for (const CDietCategoryTitle& category : categories)
        m_Sheets.m_SheetDietCategories.Add({category.m_ID, category.m_Title});
}

// Only per-head items name a guest's meal; the key lists them as they were
// added.
void CSeatingPlanTextFile::ReadMealNames()
{
    std::vector<CString> names;
    CMainMealOptions::ReadMealNames(names);
    for (const CString& name : names)
        m_Sheets.m_SheetMealNames.Add(name);
}

void CSeatingPlanTextFile::WriteGuest(int number, const CSeatingSheetGuest& guest)
{
    // Each field is limited to one less than its column, then padded by the count ExportText
    // returns; a 20-character name gets 10 spaces, so the meal column starts at 30.
    int written = m_File.ExportText(CString::Formatted("  %i. %s", number, guest.m_GuestName), GUEST_COLUMN - 1);
    m_File.ExportSpaces(GUEST_COLUMN - written);
    written = m_File.ExportText(CSeatingSheets::MealOptionName(guest.m_MealOption), MEAL_COLUMN - 1);
    m_File.ExportSpaces(MEAL_COLUMN - written);
    const CArray<CSeatingDietCategory>& key = m_Sheets.m_SheetDietCategories;
    for (int k = 0; k < key.GetSize(); ++k)
        if (guest.m_DietaryText.Find(CString::Formatted("|%i|", key[k].m_ID)) >= 0)
            m_File.ExportText(CString::Formatted("(%i) ", k + 1), 9999);
    m_File.ExportNewLine();
}

void CSeatingPlanTextFile::Write()
{
    // The categories attach to the guests ReadTables creates, so the sheet read comes first.
    m_Sheets.ReadTables(m_Plan);
    ReadDietaryCategories();
    ReadMealNames();

    m_File.ExportLine("Seating Plan");
    m_File.ExportLine(" ");
    // Thirty spaces, then "Meal Option" padded to 16 characters, line the heads up with
    // WriteGuest's columns.
    m_File.ExportLine(CString(' ', GUEST_COLUMN) + "Meal Option     " + "Dietary Requirements");
    m_File.ExportRule();
    // Tables are numbered by their place in the sheet list.
    for (int t = 0; t < m_Sheets.m_SheetTables.GetSize(); ++t) {
        const CSeatingSheetTable& table = m_Sheets.m_SheetTables[t];
        m_File.ExportLine(CString::Formatted("Table %i (Table Name: %s)", t + 1, table.m_TableName));
        for (int g = 0; g < table.m_Guests.GetSize(); ++g)
            WriteGuest(g + 1, table.m_Guests[g]);
        m_File.ExportRule();
    }
    m_File.ExportRule();
    m_File.ExportLine("Key");
    const CArray<CSeatingDietCategory>& key = m_Sheets.m_SheetDietCategories;
    for (int k = 0; k < key.GetSize(); ++k) {
        const int written = m_File.ExportText(key[k].m_Title, GUEST_COLUMN - 1);
        m_File.ExportSpaces(GUEST_COLUMN - written);
        m_File.ExportText(CString::Formatted("(%i)", k + 1), 9999);
        m_File.ExportNewLine();
    }
    m_File.ExportRule();
    m_File.ExportRule();
    m_File.ExportLine("Meal Options");
    for (int m = 0; m < m_Sheets.m_SheetMealNames.GetSize(); ++m) {
        const int written = m_File.ExportText(CString::Formatted("Option %i", m + 1), 9999);
        m_File.ExportSpaces(GUEST_COLUMN - written);
        m_File.ExportText(m_Sheets.m_SheetMealNames[m], 9999);
        m_File.ExportNewLine();
    }
    m_File.ExportRule();
    m_File.ExportEnd();
}
