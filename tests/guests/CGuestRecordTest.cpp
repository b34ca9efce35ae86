// The guest and family records: the setter's order, copies, loading a
// family's guests, reading every family with its guests at once and adding
// a guest to a family in memory.

#include "CGuestsFixture.h"

#include "plan/guests/CFamilyListRead.h"
#include "plan/guests/CFamilyRecord.h"

namespace {

using GuestRecordTest = CGuestsFixture;

// Gives every string argument of SetFields the text v plus its position, and the two int arguments
// 13 and 14, so any field read back names the argument it came from; a value stored in the wrong
// field shows the wrong number.
CGuestRecord Numbered()
{
    CGuestRecord r;
    r.SetFields(1, "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12", 13, 14, "v15", "v16",
                "v17", "v18", "v19", "v20", "v21", "v22", "v23", "v24", "v25", "v26", "v27");
    return r;
}

TEST_F(GuestRecordTest, SetFieldsStoresEachValueInItsField)
{
    CGuestRecord r = Numbered();
    // Checks a sample of the 27 positions. The two int fields are formatted as text so that every
    // row compares as a string.
    struct {
        const char* position;
        CString actual;
        CString expected;
    } cases[] = {
        {"2nd", r.m_Title, "v2"},          {"5th", r.m_LastName, "v5"},
        {"11th", r.m_Phone, "v11"},        {"12th", r.m_Child, "v12"},
        {"13th", CString::Formatted("%i", r.m_TableNumber), "13"},
        {"14th", CString::Formatted("%i", r.m_SeatingPosition), "14"},
        {"17th", r.m_InvitationStatus, "v17"}, {"22nd", r.m_MyNotes, "v22"},
        {"23rd", r.m_Email, "v23"},        {"24th", r.m_Vegetarian, "v24"},
        {"27th", r.m_BirthdayMonth, "v27"},
    };
    // The position label goes into the failure message, so a failing row says which argument
    // landed in the wrong field.
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.position;
}

TEST_F(GuestRecordTest, SetFieldsKeepsAndAssignmentCarriesTheDietCategories)
{
    CGuestRecord r;
    // The diet category IDs are not among SetFields' arguments. Setting them first shows two
    // things: SetFields leaves them as they were, and copy assignment carries them along with the
    // fields SetFields does set.
    r.m_DietCategoryIDs = "|3||7|";
    r.SetFields(9, "Dr", "A", "", "B", "", "", "", "", "", "", "No", 0, 0, "", "", "Sent", "Yes", "Yes", "No", "Yes",
                "", "", "No", "", "", "");
    EXPECT_EQ(r.m_DietCategoryIDs, "|3||7|");
    CGuestRecord copy;
    copy = r;
    EXPECT_EQ(copy.m_DietCategoryIDs, "|3||7|");
    EXPECT_EQ(copy.m_Title, "Dr");
}

TEST_F(GuestRecordTest, AFamilyLoadsItsGuestsInTheOrderAddedWhateverTheirStatus)
{
    // One family has no guests and one has three. The second of the three is declined, a status
    // the dietary screen leaves out but a family load keeps.
    int empty = AddFamily("Empty");
    int full = AddFamily("Full");
    AddGuest(full, "Ann", "Full");
    AddGuest(full, "Bob", "Full", "Declined");
    AddGuest(full, "Cat", "Full");

    CFamilyRecord none;
    // SetFieldsAndLoadGuests stores the family fields passed in, then loads the guests of that ID.
    // The count, not the array size, says how many loaded, since the array already holds ten
    // entries when none did.
    none.SetFieldsAndLoadGuests(empty, "Empty", "1 Lane", "", "", "", "", "", "a note");
    EXPECT_EQ(none.m_GuestCount, 0);
    EXPECT_EQ(none.m_MyNotes, "a note");
    EXPECT_EQ(none.m_Guests.GetSize(), 10); // room made up front

    CFamilyRecord family;
    family.SetFieldsAndLoadGuests(full, "Full", "", "", "", "", "", "", "");
    // ASSERT, so the indexed checks below run only when exactly three guests loaded. They come
    // back in insertion order, the declined one included.
    ASSERT_EQ(family.m_GuestCount, 3);
    EXPECT_EQ(family.m_Guests[0].m_FirstName, "Ann");
    EXPECT_EQ(family.m_Guests[1].m_FirstName, "Bob");
    EXPECT_EQ(family.m_Guests[1].m_InvitationStatus, "Declined");
    EXPECT_EQ(family.m_Guests[2].m_FirstName, "Cat");
}

TEST_F(GuestRecordTest, ReadingAllFamiliesAtOnceGivesWhatEachFamilysOwnLoadGives)
{
    // Both tables are emptied so the read sees only this test's families and the count below is
    // exact.
    Execute("DELETE FROM Guests");
    Execute("DELETE FROM Families");
    // Added as Zed, Abel, Middle, so their IDs rise in that order. The expected order below is
    // Abel, Middle, Zed, which is alphabetical by name rather than by ID or insertion.
    int zed = AddFamily("Zed", "9 Row");
    int abel = AddFamily("Abel");
    int empty = AddFamily("Middle");
    // Added out of their families' order, so that only the read's grouping
    // puts them together; a guest of no family and one of a family that is
    // gone belong to no entry.
    AddGuest(zed, "Ann", "Zed");
    AddGuest(abel, "Bob", "Abel", "Declined", "b@x");
    AddGuest(0, "Lone", "Guest");
    AddGuest(zed, "Cat", "Zed");
    AddGuest(9999, "Stray", "Gone");
    AddGuest(abel, "Dan", "Abel");
    // Cat gets a table number and notes, so the guest comparison covers values beyond those the
    // fixture writes.
    Execute(CString::Formatted("UPDATE Guests SET TableNumber=4, MyNotes='near the band' WHERE FirstName='Cat'"));

    CArray<CFamilyRecord> families;
    // ReadInto appends from index count and raises count by the families read. Entry 0 stands for
    // an earlier entry that must survive.
    families.SetSize(1);
    families[0].m_FamilyName = "kept"; // entries before the count stay
    int count = 1;
    // Six entries: the read takes 1 to 3, including entry 2 with its stale notes, and leaves 4 and
    // 5 as they are.
    families.SetSize(6); // spare entries past the families stay spare
    families[2].m_MyNotes = "stale"; // a spare entry the read takes is made afresh
    CFamilyListRead::ReadInto(families, count);
    // 4 is the kept entry plus three families. The guest with family 0 and the one with a missing
    // family add no entry.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(families[0].m_FamilyName, "kept");

    struct {
        int id;
        const char* name;
        const char* address1;
    } expected[] = {{abel, "Abel", "1 Lane"}, {empty, "Middle", "1 Lane"}, {zed, "Zed", "9 Row"}};
    // Each read entry must match a fresh SetFieldsAndLoadGuests for the same family, field by
    // field and guest by guest, so the grouped read and the per-family load cannot drift apart.
    // Entry 2 is Middle, so its stale notes must have become the empty notes of its own load.
    for (int i = 0; i < 3; ++i) {
        const CFamilyRecord& read = families[1 + i];
        CFamilyRecord own;
        own.SetFieldsAndLoadGuests(expected[i].id, expected[i].name, expected[i].address1, "", "", "", "", "", "");
        EXPECT_EQ(read.m_ID, own.m_ID) << expected[i].name;
        EXPECT_EQ(read.m_FamilyName, own.m_FamilyName);
        EXPECT_EQ(read.m_Address1, own.m_Address1);
        EXPECT_EQ(read.m_MyNotes, own.m_MyNotes) << expected[i].name;
        // ASSERT, because the guest loop indexes read's array up to own's count.
        ASSERT_EQ(read.m_GuestCount, own.m_GuestCount) << expected[i].name;
        for (int g = 0; g < own.m_GuestCount; ++g) {
            const CGuestRecord& a = read.m_Guests[g];
            const CGuestRecord& b = own.m_Guests[g];
            EXPECT_EQ(a.m_ID, b.m_ID);
            EXPECT_EQ(a.m_FirstName, b.m_FirstName);
            EXPECT_EQ(a.m_InvitationStatus, b.m_InvitationStatus);
            EXPECT_EQ(a.m_Email, b.m_Email);
            EXPECT_EQ(a.m_TableNumber, b.m_TableNumber);
            EXPECT_EQ(a.m_MyNotes, b.m_MyNotes);
        }
    }
    // Entry 3 is Zed. Its second guest must be Cat, even though guests of other families were
    // inserted between Zed's two.
    EXPECT_EQ(families[3].m_Guests[1].m_FirstName, "Cat");
    EXPECT_EQ(families[3].m_Guests[1].m_MyNotes, "near the band");
}

TEST_F(GuestRecordTest, ReadingAllFamiliesOnAClosedConnectionReadsNoneAndKeepsTheEntries)
{
    AddGuest(AddFamily("Gone"), "Ann", "Gone");
    // With the connection closed the read fails, so count must stay 1 and the kept entry must be
    // untouched.
    g_MainConnection.Close();
    CArray<CFamilyRecord> families;
    families.SetSize(1);
    families[0].m_FamilyName = "kept";
    int count = 1;
    CFamilyListRead::ReadInto(families, count);
    // Reopened before any check, so the shared connection is back for later tests whatever this
    // one finds.
    g_MainConnection.Open(m_Install.DatabaseFile("Corvelle.mdb"));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(families[0].m_FamilyName, "kept");
}

TEST_F(GuestRecordTest, AClosedConnectionKeepsTheFamilysFields)
{
    int id = AddFamily("Gone");
    AddGuest(id, "Ann", "Gone");
    g_MainConnection.Close();
    CFamilyRecord family;
    // The family's own fields are still stored when loading its guests fails; the count is left at
    // 0.
    family.SetFieldsAndLoadGuests(id, "Gone", "1 Lane", "", "", "Shire", "PC1", "0123", "note");
    g_MainConnection.Open(m_Install.DatabaseFile("Corvelle.mdb"));
    EXPECT_EQ(family.m_GuestCount, 0);
    EXPECT_EQ(family.m_ID, id);
    EXPECT_EQ(family.m_County, "Shire");
    EXPECT_EQ(family.m_Phone, "0123");
}

TEST_F(GuestRecordTest, AddGuestTakesTheFamilysStoredAddressAndAppendsInCallOrder)
{
    int id = AddFamily("Two", "2 Road");
    // These columns are set only in the table, so any of these values seen on the new guests can
    // only have come from the stored family row.
    Execute(CString::Formatted("UPDATE Families SET Phone='555', Bride='B', Groom='G', Postcode='PC' WHERE ID=%i", id));
    AddGuest(id, "Ann", "Two");
    AddGuest(id, "Bob", "Two");
    CFamilyRecord family;
    // stale is passed as the record's address, to show that the added guests take the stored 2
    // Road and not the record's copy.
    family.SetFieldsAndLoadGuests(id, "Two", "stale", "", "", "", "", "", "");
    const char* names[] = {"Cat", "Dan", "Eve"};
    for (int i = 0; i < 3; ++i)
        family.AddGuest(100 + i, "Ms", names[i], "", "Two", "No", "Sent", "Yes", "No", "Yes", "No", "e@x", "No", "",
                        "3", "May");
    // Two loaded plus three added. The new guests follow the loaded ones in call order, with
    // table, seat and notes empty and the birthday month taken from the last argument.
    ASSERT_EQ(family.m_GuestCount, 5);
    for (int i = 0; i < 3; ++i) {
        const CGuestRecord& g = family.m_Guests[2 + i];
        EXPECT_EQ(g.m_FirstName, names[i]);
        EXPECT_EQ(g.m_ID, 100 + i);
        EXPECT_EQ(g.m_Address1, "2 Road");
        EXPECT_EQ(g.m_Phone, "555");
        EXPECT_EQ(g.m_Postcode, "PC");
        EXPECT_EQ(g.m_Bride, "B");
        EXPECT_EQ(g.m_Groom, "G");
        EXPECT_EQ(g.m_TableNumber, 0);
        EXPECT_EQ(g.m_SeatingPosition, 0);
        EXPECT_TRUE(g.m_MyNotes.IsEmpty());
        EXPECT_EQ(g.m_BirthdayMonth, "May");
    }
}

TEST_F(GuestRecordTest, AddGuestToADeletedFamilyHasNoAddress)
{
    int id = AddFamily("Brief", "3 Way");
    CFamilyRecord family;
    family.SetFieldsAndLoadGuests(id, "Brief", "3 Way", "", "", "", "", "", "");
    // The row is deleted after loading, so AddGuest finds no stored family. The guest is still
    // appended, but with a blank address and phone.
    Execute(CString::Formatted("DELETE FROM Families WHERE ID=%i", id));
    family.AddGuest(7, "", "Ann", "", "Brief", "No", "Unsent", "Yes", "Yes", "Yes", "Yes", "", "No", "", "", "");
    ASSERT_EQ(family.m_GuestCount, 1);
    EXPECT_TRUE(family.m_Guests[0].m_Address1.IsEmpty());
    EXPECT_TRUE(family.m_Guests[0].m_Phone.IsEmpty());
}

TEST_F(GuestRecordTest, AGuestRoundTripsThroughTheTable)
{
    // Inserted without FamilyID, as a guest of no family is.
    Execute("INSERT INTO Guests (FirstName, LastName) VALUES ('Solo', 'Guest')");
    // The insert gives no FamilyID, so finding the row under FamilyID=0 shows that an unset
    // FamilyID matches 0.
    CDbRecordsetPtr recordset;
    OpenRecordset(recordset, "SELECT * FROM Guests WHERE FamilyID=0");
    ASSERT_EQ(recordset->GetRecordCount(), 1);
    SetCurrentRecordset(recordset);
    CGuestRecord solo;
    // ReadFromCurrentRow reads the row made current by SetCurrentRecordset. Unset text columns
    // come back empty and the unset table number comes back as 0.
    solo.ReadFromCurrentRow();
    EXPECT_EQ(solo.m_FirstName, "Solo");
    EXPECT_TRUE(solo.m_Email.IsEmpty());
    EXPECT_TRUE(solo.m_BirthdayDay.IsEmpty());
    EXPECT_EQ(solo.m_TableNumber, 0);

    const char* columns[] = {"Title", "FirstName", "MiddleNames", "LastName", "Address1", "Address2", "Address3",
                             "County", "Postcode", "Phone", "Email", "Child", "Vegetarian",
                             "SpecialDietaryRequirements", "InvitationStatus", "Service", "Reception",
                             "EveningReception", "SeatingRequired", "Bride", "Groom", "MyNotes", "BirthdayDay",
                             "BirthdayMonth"};
    // Each text column in turn gets the same value, one with an accented letter and an apostrophe.
    // A column read into the wrong member, or a character lost between table and record, then
    // shows as a mismatch named by its column.
    int id = AddGuest(0, "x", "y");
    for (const char* column : columns)
        Execute(CString::Formatted("UPDATE Guests SET %s='%s' WHERE ID=%i", column, EscapeQuotes("Zoë O'Brien"), id));
    OpenRecordset(recordset, CString::Formatted("SELECT * FROM Guests WHERE ID=%i", id));
    SetCurrentRecordset(recordset);
    CGuestRecord r;
    r.ReadFromCurrentRow();
    // Listed in the same order as columns, so index i pairs each member with the column it should
    // read.
    CString read[] = {r.m_Title, r.m_FirstName, r.m_MiddleNames, r.m_LastName, r.m_Address1, r.m_Address2,
                      r.m_Address3, r.m_County, r.m_Postcode, r.m_Phone, r.m_Email, r.m_Child, r.m_Vegetarian,
                      r.m_SpecialDietaryRequirements, r.m_InvitationStatus, r.m_Service, r.m_Reception,
                      r.m_EveningReception, r.m_SeatingRequired, r.m_Bride, r.m_Groom, r.m_MyNotes,
                      r.m_BirthdayDay, r.m_BirthdayMonth};
    for (size_t i = 0; i < std::size(columns); ++i)
        EXPECT_EQ(read[i], "Zoë O'Brien") << columns[i];
}

} // namespace
