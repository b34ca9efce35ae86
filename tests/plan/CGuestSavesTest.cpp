// The guest list's saves: families and their members, guests added and
// edited with their birthday items and the rows that copy their names, and
// a refused write that keeps every table as it was.

#include "plan/guests/CFamilySaves.h"
#include "plan/guests/CGuestAdding.h"
#include "plan/guests/CGuestEditing.h"

#include "RefusedSaves.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <string>

namespace {

// Each test gets one family, Adams, with one member, Ann, whose full name "Ann Adams" is also
// copied into a seat, a diet list and the groom's wedding party, so every edit can be checked
// against the rows that repeat her name.
class GuestSavesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fields go as family name, first address line, two left empty here, county, postcode
        // and phone; the first test reads them back joined as "Adams1 LaneKentK1555".
        m_Family = CFamilySaves::AddFamily({"Adams", "1 Lane", "", "", "Kent", "K1", "555"});
        // An ASSERT failing in SetUp stops the test before its body runs, so no test works with a
        // family or guest id of 0.
        ASSERT_GT(m_Family, 0);
        m_Ann = Guest("Ann", "Adams");
        // An empty birthday date adds no checklist item, as the second test checks for Al, so Ann
        // starts with no birthday item.
        m_AnnID = CGuestAdding::AddFamilyMember(m_Family, m_Ann, {});
        ASSERT_GT(m_AnnID, 0);
        // The stored id is kept in the record so that edits built from a copy of m_Ann refer to
        // her row.
        m_Ann.m_ID = m_AnnID;
        const std::string name = "Ann Adams";
        // Three copies of her name, tied to her by GuestID; the edit tests expect these copies to
        // be renamed or removed.
        FixtureExecute(g_MainConnection, "INSERT INTO SeatingPlanSeats (SeatTableID, GuestID, GuestName) VALUES (1, ?, ?)",
                                 {m_AnnID, name});
        FixtureExecute(g_MainConnection, "INSERT INTO DietGuests (CategoryID, GuestID, GuestName) VALUES (1, ?, ?)",
                                 {m_AnnID, name});
        FixtureExecute(g_MainConnection, 
            "INSERT INTO WeddingPartyGroomGuests (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (1, ?, ?)",
            {m_AnnID, name});
    }

    // Builds a guest with the defaults the tests rely on: invitation unsent, at the service,
    // reception and evening reception, needing a seat, not a child and not vegetarian.
    static CGuestRecord Guest(const char* first, const char* last)
    {
        CGuestRecord g;
        g.m_Title = "Ms";
        g.m_FirstName = first;
        g.m_LastName = last;
        g.m_Child = "No";
        g.m_InvitationStatus = "Unsent";
        g.m_Service = g.m_Reception = g.m_EveningReception = g.m_SeatingRequired = "Yes";
        g.m_Vegetarian = "No";
        return g;
    }
    static std::string Value(const std::string& sql, const CDbParams& params = {}) { return PlanValue(sql, params); }
    static long long Count(const std::string& sql, const CDbParams& params = {})
    {
        // Takes the rest of a query after "FROM", e.g. "Guests" or "CheckListItems WHERE
        // IsBirthday='Yes'", and turns the count text into a number.
        return std::stoll(Value("SELECT count(*) FROM " + sql, params));
    }
    // Ann's row and every row that copies her name, as one text.
    std::string AnnEverywhere() const
    {
        // Five parts are joined by "|": first name/status, then the names in each copy table, then
        // the number of birthday items. group_concat gives NULL when no row is left, which the
        // expected texts show as "(none)", e.g. "Anne/Declined|(none)|Anne Adams|(none)|1".
        return Value("SELECT FirstName || '/' || InvitationStatus FROM Guests WHERE ID=?", {m_AnnID}) + "|" +
               Value("SELECT group_concat(GuestName) FROM SeatingPlanSeats WHERE GuestID=?", {m_AnnID}) + "|" +
               Value("SELECT group_concat(GuestName) FROM DietGuests WHERE GuestID=?", {m_AnnID}) + "|" +
               Value("SELECT group_concat(WeddingPartyGuestTitle) FROM WeddingPartyGroomGuests WHERE GuestID=?",
                     {m_AnnID}) +
               "|" + std::to_string(Count("CheckListItems WHERE IsBirthday='Yes'"));
    }

    CTestInstall m_Install;
    int m_Family = 0;
    CGuestRecord m_Ann;
    int m_AnnID = 0;
};

TEST_F(GuestSavesTest, FamiliesAndTheirMembersAreStoredAsGiven)
{
    EXPECT_EQ(Value("SELECT FamilyName || Address1 || County || Postcode || Phone FROM Families WHERE ID=?",
                    {m_Family}),
              "Adams1 LaneKentK1555");
    ASSERT_TRUE(CFamilySaves::EditFamily(m_Family, {"O'Brien", "2 Road", "", "", "", "", ""}));
    // The apostrophe in "O'Brien" must come back intact. The emptied county must come back as
    // empty text, since a NULL would make the whole || expression NULL.
    EXPECT_EQ(Value("SELECT FamilyName || Address1 || County FROM Families WHERE ID=?", {m_Family}), "O'Brien2 Road");

    std::vector<int> ids;
    // Each member is given as first name, last name and child flag; ids receives the new guest ids
    // in the order the members are given.
    const int quick = CFamilySaves::AddQuickFamily({"Baker", "", "", "", "Shire", "", ""},
                                                   {{"Al", "Baker", "Yes"}, {"Bo", "O'Neil", "No"}}, ids);
    ASSERT_GT(quick, 0);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(Value("SELECT FamilyName || County FROM Families WHERE ID=?", {quick}), "BakerShire");
    // The quick member gets the same defaults as Guest(), plus the new family's id, so with quick
    // = 12 the text would read "AlYesUnsentYesYesNo12".
    EXPECT_EQ(Value("SELECT FirstName || Child || InvitationStatus || Service || SeatingRequired || Vegetarian || "
                    "FamilyID FROM Guests WHERE ID=?",
                    {ids[0]}),
              "AlYesUnsentYesYesNo" + std::to_string(quick));
    EXPECT_EQ(Value("SELECT LastName FROM Guests WHERE ID=?", {ids[1]}), "O'Neil");
    // No member typed: the family alone.
    EXPECT_GT(CFamilySaves::AddQuickFamily({"Clark", "1 Lane", "", "", "", "", ""}, {}, ids), 0);
    // ids still held the two earlier ids, so an empty result shows that the call replaces the list
    // rather than adding to it.
    EXPECT_TRUE(ids.empty());
}

TEST_F(GuestSavesTest, AGuestWithABirthdayComesWithItsItem)
{
    CGuestRecord zoe = Guest("Zoe", "Lee");
    zoe.m_Address1 = "3 Way";
    zoe.m_BirthdayDay = "3";
    zoe.m_BirthdayMonth = "May";
    const int id = CGuestAdding::AddUngroupedGuest(zoe, "", {3, 5});
    ASSERT_GT(id, 0);
    // An ungrouped guest stores FamilyID 0, which gives the "0" in the middle of "3 Way0May".
    EXPECT_EQ(Value("SELECT Address1 || FamilyID || BirthdayMonth FROM Guests WHERE ID=?", {id}), "3 Way0May");
    // The date is passed as {day, month}: {3, 5} gives an item due on day 3 of month 5, named
    // after the guest's first and last name.
    EXPECT_EQ(Value("SELECT DateDueDay || '/' || DateDueMonth FROM CheckListItems WHERE ItemName='Birthday of Zoe Lee'"),
              "3/5");
    // No date, no item.
    EXPECT_GT(CGuestAdding::AddFamilyMember(m_Family, Guest("Al", "Adams"), {}), 0);
    EXPECT_EQ(Count("CheckListItems WHERE ItemName='Birthday of Al Adams'"), 0);
}

TEST_F(GuestSavesTest, AnEditRemovesTheAgreedPlacesAndRenamesTheCopies)
{
    CGuestRecord edited = m_Ann;
    edited.m_FirstName = "Anne";
    edited.m_InvitationStatus = "Declined";
    // Only the seat and the party place are marked for removal; the diet row is not marked, so it
    // is kept and renamed.
    CGuestPlaces removals;
    removals.m_Seated = removals.m_InParty = true;
    // The old names "Ann Adams" differ from the new first name "Anne", which is what makes the
    // copies get renamed; the date {4, 6} adds the one birthday item counted at the end.
    ASSERT_TRUE(CGuestEditing::EditFamilyGuest(m_Family, edited, removals, "Ann", "Adams", {4, 6}));
    EXPECT_EQ(AnnEverywhere(), "Anne/Declined|(none)|Anne Adams|(none)|1");

    // The wizard's edit of the same guest: the seat stays when not agreed to go.
    FixtureExecute(g_MainConnection, "INSERT INTO SeatingPlanSeats (SeatTableID, GuestID, GuestName) VALUES (1, ?, 'x')",
                             {m_AnnID});
    // The seat copy was put back holding 'x', yet afterwards it reads "Ann Adams": a name change
    // rewrites every copy with this GuestID, whatever it held. The birthday count stays 1, since
    // an empty date neither adds nor removes an item.
    edited.m_FirstName = "Ann";
    edited.m_Address1 = "9 Hill";
    // The old names passed are "Anne Adams", the ones the previous edit stored.
    ASSERT_TRUE(CGuestEditing::EditUngroupedGuest(edited, {}, "Anne", "Adams", {}));
    EXPECT_EQ(AnnEverywhere(), "Ann/Declined|Ann Adams|Ann Adams|(none)|1");
    EXPECT_EQ(Value("SELECT Address1 FROM Guests WHERE ID=?", {m_AnnID}), "9 Hill");

    ASSERT_TRUE(CGuestEditing::SetInvitationStatus(m_AnnID, "Accepted"));
    EXPECT_EQ(Value("SELECT InvitationStatus FROM Guests WHERE ID=?", {m_AnnID}), "Accepted");
}

TEST_F(GuestSavesTest, TheNameCopiesFollowAChangeOfFirstOrLastName)
{
    FixtureExecute(g_MainConnection, 
        "INSERT INTO WeddingPartyBrideGuests (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (1, ?, 'Ann Adams')",
        {m_AnnID});
    // Reads the four copies in a fixed order, the bride's party row included, joined by "|".
    const auto copies = [this] {
        std::string text;
        for (const char* copy : {"GuestName FROM SeatingPlanSeats", "GuestName FROM DietGuests",
                                 "WeddingPartyGuestTitle FROM WeddingPartyBrideGuests",
                                 "WeddingPartyGuestTitle FROM WeddingPartyGroomGuests"})
            text += (text.empty() ? "" : "|") + Value(std::string("SELECT ") + copy + " WHERE GuestID=?", {m_AnnID});
        return text;
    };
    // Each case edits from the names the previous case left, so the stored name runs Ann Adams,
    // then ann Adams, then Zoë O'Brien, then " O'Brien".
    struct {
        const char* first;
        const char* last;
        const char* copies;
    } cases[] = {
        {"Ann", "Adams", "Ann Adams|Ann Adams|Ann Adams|Ann Adams"}, // unchanged
        {"ann", "Adams", "ann Adams|ann Adams|ann Adams|ann Adams"}, // case counts
        {"Zoë", "O'Brien", "Zoë O'Brien|Zoë O'Brien|Zoë O'Brien|Zoë O'Brien"},
        {"", "O'Brien", " O'Brien| O'Brien| O'Brien| O'Brien"},
    };
    CGuestRecord edited = m_Ann;
    for (const auto& c : cases) {
        // The names stored by the previous case are passed as the old names that the copies are
        // compared against.
        const CString oldFirst = edited.m_FirstName, oldLast = edited.m_LastName;
        edited.m_FirstName = c.first;
        edited.m_LastName = c.last;
        ASSERT_TRUE(CGuestEditing::EditFamilyGuest(m_Family, edited, {}, oldFirst, oldLast, {}));
        // "ann" differs from "Ann" only in case and the copies still change. An empty first name
        // leaves the copy as first + " " + last, with a leading space.
        EXPECT_EQ(copies(), c.copies);
    }
    // Only the first and last names are compared: with them unchanged the
    // copies stay, even where they differ from the guest's name.
    FixtureExecute(g_MainConnection, "UPDATE DietGuests SET GuestName='other' WHERE GuestID=?", {m_AnnID});
    edited.m_MiddleNames = "May";
    ASSERT_TRUE(CGuestEditing::EditUngroupedGuest(edited, {}, "", "O'Brien", {}));
    EXPECT_EQ(copies(), " O'Brien|other| O'Brien| O'Brien");
}

TEST_F(GuestSavesTest, ARefusedWriteKeepsEveryTableAsItWas)
{
    // The shared inputs give each edit work to do: a new first name, so there are copies to
    // rename, and seat and party removals, so there are rows to delete.
    CGuestRecord edited = m_Ann;
    edited.m_FirstName = "Anne";
    CGuestPlaces removals;
    removals.m_Seated = removals.m_InParty = true;
    // Day 4 of month 5, given only to the cases whose refused statement is the INSERT of a
    // birthday item.
    const CBirthdayDate may4{4, 5};
    // Each save with a statement it makes refused: the last, the first, or one between.
    ExpectEachRefused(
        {
            {"INSERT", "CheckListItems",
             "edit family guest", [&] { return CGuestEditing::EditFamilyGuest(m_Family, edited, removals, "Ann", "Adams", may4); }},
            {"DELETE", "WeddingPartyGroomGuests",
             "edit family guest", [&] { return CGuestEditing::EditFamilyGuest(m_Family, edited, removals, "Ann", "Adams", {}); }},
            {"UPDATE", "Guests",
             "edit family guest", [&] { return CGuestEditing::EditFamilyGuest(m_Family, edited, removals, "Ann", "Adams", {}); }},
            {"UPDATE", "WeddingPartyGroomGuests",
             "edit ungrouped guest", [&] { return CGuestEditing::EditUngroupedGuest(edited, {}, "Ann", "Adams", {}); }},
            {"INSERT", "CheckListItems",
             "edit ungrouped guest", [&] { return CGuestEditing::EditUngroupedGuest(edited, {}, "Ann", "Adams", may4); }},
            {"UPDATE", "Guests", "set invitation status", [&] { return CGuestEditing::SetInvitationStatus(m_AnnID, "Accepted"); }},
            {"INSERT", "CheckListItems",
             "add family member", [&] { return CGuestAdding::AddFamilyMember(m_Family, Guest("Al", "Adams"), may4) > 0; }},
            {"INSERT", "CheckListItems",
             "add ungrouped guest", [&] { return CGuestAdding::AddUngroupedGuest(Guest("Al", "Lee"), "", may4) > 0; }},
            // The second member refused: the family and the first go too, and no id is handed back.
            {"INSERT", "Guests",
             "add quick family", [&] {
                 // ids starts with a 7 already in it. The lambda counts as success either an id
                 // handed back or ids left non-empty, so this save must return no family id and
                 // must also empty the list.
                 std::vector<int> ids{7};
                 const int id = CFamilySaves::AddQuickFamily({"Gone", "", "", "", "", "", ""},
                                                             {{"Al", "Gone", "No"}, {"Bo", "Gone", "No"}}, ids);
                 return id > 0 || !ids.empty();
             },
             "NEW.FirstName='Bo'"},
            {"INSERT", "Families", "add quick family", [&] {
                 std::vector<int> ids;
                 return CFamilySaves::AddQuickFamily({"Gone", "", "", "", "", "", ""}, {{"Al", "Gone", "No"}}, ids) > 0;
             }},
            {"INSERT", "Families", "add family", [&] { return CFamilySaves::AddFamily({"Gone", "", "", "", "", "", ""}) > 0; }},
            {"UPDATE", "Families", "edit family", [&] { return CFamilySaves::EditFamily(m_Family, {"Gone", "", "", "", "", "", ""}); }},
        },
        [&] {
            // The guest count and the family names are added to Ann's snapshot, so a family or
            // guest added and not taken back changes the text.
            return AnnEverywhere() + "|" + std::to_string(Count("Guests")) + "|" +
                   Value("SELECT group_concat(FamilyName) FROM Families");
        });
}

} // namespace
