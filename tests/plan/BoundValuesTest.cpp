// Values reach the plan bound, never as statement text: a value with a
// quote, a percent sign and a NUL inside comes back from every family of
// saves exactly as it was given, also where it is the key a save looks up.

#include "plan/PlanChange.h"
#include "plan/addressbook/CAddressBookChanges.h"
#include "plan/budget/CBudgetCategories.h"
#include "plan/budget/CBudgetCosts.h"
#include "plan/budget/CBudgetSettings.h"
#include "plan/catering/CCateringItemSave.h"
#include "plan/ceremony/CHoneymoonDetails.h"
#include "plan/ceremony/CMusicSongs.h"
#include "plan/ceremony/CReceptionEvents.h"
#include "plan/ceremony/CVows.h"
#include "plan/checklist/CCheckListTasks.h"
#include "plan/diets/CDietSaves.h"
#include "plan/documents/CDocumentChanges.h"
#include "plan/guests/CBirthdayItem.h"
#include "plan/guests/CFamilySaves.h"
#include "plan/guests/CGuestAdding.h"
#include "plan/guests/CGuestPlaceRows.h"
#include "plan/online/CDownloadStore.h"
#include "plan/online/CFeedStore.h"
#include "plan/online/CInstallationNameStore.h"
#include "plan/seating/CSeatingChange.h"
#include "plan/summary/CBrideAndGroom.h"
#include "plan/summary/CPlanSettings.h"
#include "plan/summary/CWelcomeDetails.h"
#include "plan/weddingparty/CWeddingPartySaves.h"

#include "data/DatabaseRoutines.h"
#include "data/ReplyReader.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Saves a value holding a quote, a percent sign and a NUL through each family of plan and download
// saves, then reads it back with a separate query and expects the same bytes. Each CStoredText
// pairs a save lambda with the SQL that reads the stored column and the text it should yield. The
// single test runs the cases in list order on one CTestInstall, so they share one database. RAW is
// built with an explicit length of 16 because building it from the pointer alone would stop at the
// embedded NUL, leaving "O'Brien 100% " and dropping " x".
const std::string RAW("O'Brien 100% \0 x", 16);
// VALUE holds the same bytes as a CString, the form the saves take. RAW stays a std::string so
// expectations can append to it, as in RAW + " Last".
const CString VALUE(RAW);

// A download record as the reader hands it on: each field ended by "#~".
CString Record(const std::vector<std::string>& fields)
{
    // Each field is followed by the separator, the last one included, so {"Cars", "950"} becomes
    // "Cars#~950#~". A field that is RAW keeps its NUL because std::string concatenation goes by
    // length.
    std::string text;
    for (const std::string& field : fields)
        text += field + "#~";
    return CString(text);
}

// The first column of the query's first row, byte for byte.
std::string Stored(CDbConnection& db, const std::string& sql)
{
    CDbRecordset row;
    row.Open(db, sql);
    // A query that finds nothing yields "(no row)", which never equals an expected value, so a
    // save that wrote nothing fails the comparison. Otherwise the first named column is read as
    // text, whatever its name.
    return row.IsEOF() ? "(no row)" : row.GetField(row.FieldNames().front()).AsText();
}

// One case: a label for SCOPED_TRACE, the save, and the read query. The save reports success as a
// bool, so saves that return an id are compared with > 0 inside their lambdas.
struct CStoredText {
    const char* m_Family;
    std::function<bool()> m_Save; // stores VALUE
    const char* m_Read;           // reads it back
    // Defaults to the value as given. Cases that store something built from it, such as a rename
    // that appends "!" or a seat name that adds " Last", override it.
    std::string m_Expected = RAW;
    // Most saves write to the main plan. The download cases pass &g_AccountsConnection so that
    // their read runs on that connection.
    CDbConnection* m_Db = &g_MainConnection;
};

// The feed table both online cases use. Its first and third fields match the table name and the
// Type that their reads query.
const CFeedTable EYE{"AllSeeingEyeEntries", "Title", "ALLSEEINGEYE", 13, false};

TEST(BoundValues, EveryFamilyStoresTheValueExactly)
{
    CTestInstall install;
    // A payer that is not a guest keeps its typed PayerName, as the budget test shows. That is why
    // the "payer typed in" case reads VALUE back from PayerName. The lambdas capture the payer by
    // value.
    const CCostPayer payer = {9999, false, VALUE};
    const std::vector<CStoredText> cases = {
        {"guests: family",
         [] {
             CFamilyFields family;
             family.m_FamilyName = VALUE;
             return CFamilySaves::AddFamily(family) > 0;
         },
         "SELECT FamilyName FROM Families ORDER BY ID DESC"},
        {"guests: guest",
         [] {
             CGuestRecord guest;
             guest.m_FirstName = VALUE;
             return CGuestAdding::AddUngroupedGuest(guest, "", CBirthdayDate{}) > 0;
         },
         "SELECT FirstName FROM Guests ORDER BY ID DESC"},
        {"guests: birthday item, written again under the same name",
         [] {
             CGuestRecord guest;
             guest.m_FirstName = VALUE;
             guest.m_LastName = "Last";
             // The item's step runs in a change of the test's own.
             return CGuestAdding::AddUngroupedGuest(guest, "", CBirthdayDate{3, 4}) > 0 && FixtureWrites([] {
                        return RunPlanChange([](CDbConnection& plan) {
                            CBirthdayItem::Write(plan, VALUE, "Last", CBirthdayDate{5, 6});
                        });
                    });
         },
         "SELECT ItemName || '|' || DateDueMonth || '|' || COUNT(*) FROM CheckListItems WHERE IsBirthday='Yes'",
         "Birthday of " + RAW + " Last|6|1"},
        {"guests: the name beside a seat",
         [] {
             return FixtureWrites([] {
                 return RunPlanChange([](CDbConnection& plan) {
                     // The fixture's own seat row carries the old name, so Rename has a row with
                     // GuestID 4242 to change. The expected text joins the new first and last
                     // names with a space.
                     plan.Execute("INSERT INTO SeatingPlanSeats (GuestID, GuestName) VALUES (4242, 'Old')");
                     CGuestPlaceRows::Rename(plan, 4242, "Old", "", VALUE, "Last");
                 });
             });
         },
         "SELECT GuestName FROM SeatingPlanSeats WHERE GuestID=4242", RAW + " Last"},
        {"diets", [] { return CDietSaves::AddCategory(VALUE) > 0; },
         "SELECT Title FROM DietaryCategories ORDER BY ID DESC"},
        {"wedding party", [] { return CWeddingPartySaves::AddGroup("Bride", VALUE) > 0; },
         "SELECT WeddingPartyGuestCategoryTitle FROM WeddingPartyBrideGuestsCategories ORDER BY ID DESC"},
        {"check list: new task", [] { return CCheckListTasks::Add(VALUE, "", CDate{1, 2, 2030}, 0, 0) > 0; },
         "SELECT ItemName FROM CheckListItems ORDER BY ID DESC"},
        {"check list: edited task",
         [] {
             // Edit gets the id of a task added with plain text, so only the edited Description
             // carries VALUE.
             const int id = CCheckListTasks::Add("Task", "", CDate{1, 2, 2030}, 0, 0);
             return CCheckListTasks::Edit(id, "Task", VALUE, CDate{1, 2, 2030}, 0, 0, {true, true, true});
         },
         "SELECT Description FROM CheckListItems ORDER BY ID DESC"},
        {"summary: bride", [] { return CBrideAndGroom::Store(VALUE, "Al"); },
         "SELECT WeddingPartyGuestTitle FROM WeddingPartyBrideGuests WHERE CategoryID=1"},
        {"summary: welcome details", [] { return CWelcomeDetails::Store(VALUE, "Bride", "Peru", VALUE); },
         "SELECT Value1 FROM Settings WHERE Name='Bride'"},
        {"summary: setting", [] { return CPlanSettings::StoreValue("Country", VALUE); },
         "SELECT Value1 FROM Settings WHERE Name='Country'"},
        {"budget: category renamed by its name",
         [] { return CBudgetCategories::Add(VALUE, 20) && CBudgetCategories::Rename(VALUE, VALUE + "!"); },
         "SELECT Name FROM CostCategories WHERE OrderOf=20", RAW + "!"},
        {"budget: cost", [payer] { return CBudgetCosts::Add(VALUE, "1", "2", "3", "Cars", payer) > 0; },
         "SELECT Name FROM Costs ORDER BY ID DESC"},
        {"budget: payer typed in", [payer] { return CBudgetCosts::Add("Cake", "1", "2", "3", "Cars", payer) > 0; },
         "SELECT PayerName FROM Costs ORDER BY ID DESC"},
        {"budget: edited cost",
         [payer] {
             // The cost is first added with plain fields. Edit then puts VALUE in the Budget
             // column, which the read takes from the newest cost.
             const int id = CBudgetCosts::Add("Cake", "1", "2", "3", "Cars", payer);
             return CBudgetCosts::Edit(id, "Cake", VALUE, "2", "3", payer);
         },
         "SELECT Budget FROM Costs ORDER BY ID DESC"},
        {"budget: note",
         [payer] { return CBudgetCosts::SetNote(CBudgetCosts::Add("Cake", "1", "2", "3", "Cars", payer), VALUE); },
         "SELECT MyNotes FROM Costs ORDER BY ID DESC"},
        {"budget: overall budget as typed", [] { return CBudgetSettings::SetOverallBudget(VALUE); },
         "SELECT Value1 FROM Settings WHERE Name='OverallBudget'"},
        {"catering",
         [] {
             CCateringItemFields item;
             item.m_Name = VALUE;
             item.m_Type = "OneOffCost";
             return CCateringItemSave::Add(item) > 0;
         },
         "SELECT Name FROM CateringItems ORDER BY ID DESC"},
        {"seating",
         [] {
             // The case reports the result of Store, not of AddTable.
             CSeatingChange change;
             change.AddTable(VALUE, 1, 2, 3, 4);
             return change.Store();
         },
         "SELECT TableName FROM SeatingPlanTables ORDER BY ID DESC"},
        {"ceremony: song", [] { return CMusicSongs::AddSong(true, 1, VALUE) > 0; },
         "SELECT SongTitle FROM ReceptionMusicSongs ORDER BY ID DESC"},
        {"ceremony: vows", [] { return CVows::Store("Hers", VALUE); }, "SELECT Vow FROM Vows WHERE WhoseVow='Hers'"},
        {"ceremony: event", [] { return CReceptionEvents::AddEvent(12, 30, VALUE) > 0; },
         "SELECT Description FROM ReceptionItineraryDescriptions ORDER BY ID DESC"},
        {"ceremony: honeymoon", [] { return CHoneymoonDetails::Save(1, 2, 2031, 7, VALUE); },
         "SELECT Value1 FROM Settings WHERE Name='HoneymoonLocation'"},
        {"address book",
         [] {
             CAddressFields fields;
             fields.m_CompanyName = VALUE;
             return CAddressBookChanges::AddAddress(fields) > 0;
         },
         "SELECT Name FROM ServicesAddresses ORDER BY ID DESC"},
        {"documents", [] { return CDocumentChanges::AddCategory(VALUE) > 0; },
         "SELECT CatName FROM DocumentCategories ORDER BY ID DESC"},
        {"suppliers: kept from the directory", [] { return CAddressBookChanges::AddSupplier({}, VALUE) > 0; },
         "SELECT Country FROM ServicesAddresses ORDER BY ID DESC"},
        {"online: feed entry added, then found by its title to go",
         [] {
             // Twelve fields with RAW as the second, which is the title. The same fields are sent
             // twice, first with "Add" appended and then with "Delete".
             const std::vector<std::string> fields = {"Cars", RAW, "3", "N", "1", "2", "2024",
                                                      "site", "about", "N", "landing", "N"};
             std::vector<std::string> added = fields;
             added.push_back("Add");
             if (!CFeedStore::StoreRecords(EYE, {Record(added)}))
                 return false;
             // This read runs before the delete. The table was emptied before the loop, so the
             // unfiltered read sees only the entry just added, and that entry must be RAW.
             const std::string stored = Stored(g_MainConnection, "SELECT Title FROM AllSeeingEyeEntries");
             std::vector<std::string> deleted = fields;
             deleted.push_back("Delete");
             // The delete record carries the same RAW title. The case's final count of 0 therefore
             // shows the entry was found by its stored title, byte for byte.
             return stored == RAW && CFeedStore::StoreRecords(EYE, {Record(deleted)});
         },
         "SELECT COUNT(*) FROM AllSeeingEyeEntries", "0"},
        {"online: remembered choice",
         [] {
             // PrepareRememberedChoices runs first. VALUE is then stored as the remembered
             // LastCategory under Type ALLSEEINGEYE.
             return CFeedStore::PrepareRememberedChoices(EYE) &&
                    CFeedStore::RememberChoices(EYE, VALUE, "Most Recent", "Show All");
         },
         "SELECT Value1 FROM Settings WHERE Type='ALLSEEINGEYE' AND Name='LastCategory'"},
        {"online: installation name", [] { return CInstallationNameStore::Store(VALUE); },
         "SELECT Value1 FROM Settings WHERE Name='UniqueName'"},
        {"downloads: country",
         [] { return CDownloadStore::StoreGeography({Record({"Country", "950", RAW, "", "", "Y", "2024", "1", "2"})}); },
         "SELECT Name FROM Countries WHERE ID=950", RAW, &g_AccountsConnection},
        {"downloads: supplier advert",
         [] {
             // Forty-six empty fields with only the first three filled. Account number 78 is the
             // key the read uses, and RAW lands in CompanyDisplayName.
             std::vector<std::string> ad(46, "");
             ad[0] = "78";
             ad[1] = "5";
             ad[2] = RAW;
             return CDownloadStore::StoreSupplierAds({Record(ad)});
         },
         "SELECT CompanyDisplayName FROM FernleafAds WHERE AccountNumber=78", RAW, &g_AccountsConnection},
        {"downloads: feature advert",
         [] { return CDownloadStore::StoreFeatureAd({"950", "", "Title", VALUE, "N", "w", "UK", "1"}); },
         "SELECT BannerName FROM FeatureFormAds WHERE LinkID=950", RAW, &g_AccountsConnection},
    };
    // The budget cases add costs under the category name "Cars", so that category is put in place
    // before any case runs. OrderOf 21 keeps it apart from the category the rename case adds at
    // 20.
    FixtureExecute(g_MainConnection, "INSERT INTO CostCategories (Name, OrderOf) VALUES ('Cars', 21)");
    // Emptied so the feed case's unfiltered Title read and its final count see only that case's
    // own entry.
    FixtureExecute(g_MainConnection, "DELETE FROM AllSeeingEyeEntries");
    // Cases run in list order and leave their rows behind. The ORDER BY ID DESC reads rely on each
    // read running right after its own save.
    for (const CStoredText& c : cases) {
        SCOPED_TRACE(c.m_Family);
        // EXPECT rather than ASSERT, so one failing family still lets the rest of the families
        // run.
        EXPECT_TRUE(c.m_Save());
        EXPECT_EQ(Stored(*c.m_Db, c.m_Read), c.m_Expected);
    }
}

} // namespace
