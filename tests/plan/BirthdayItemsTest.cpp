// A guest's birthday item on the check list through the guest saves: due
// on the next birthday, rewritten and reopened by a later save, renamed
// with its guest and removed with its guest or family; the couple's own
// tasks and an item another guest of that name still goes by stay.

#include "plan/guests/CGuestAdding.h"
#include "plan/guests/CGuestEditing.h"
#include "plan/guests/CGuestRemoval.h"

#include "RefusedSaves.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixedClock.h"
#include "tests/support/InvitedGuest.h"
#include "tests/support/FixtureWrites.h"

#include <string>

namespace {

class BirthdayItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "DELETE FROM CheckListItems");
        m_Family = static_cast<int>(
            FixtureExecuteInsert(g_MainConnection, "INSERT INTO Families (FamilyName, Address1) VALUES ('Adams', '1 Lane')"));
        m_Ann = InvitedGuest("Ann", "Adams");
        m_Ann.m_ID = CGuestAdding::AddFamilyMember(m_Family, m_Ann, {3, 5});
        m_Al = InvitedGuest("Al", "Adams");
        m_Al.m_ID = CGuestAdding::AddFamilyMember(m_Family, m_Al, {4, 6});
        m_Zoe = InvitedGuest("Zoe", "Solo");
        m_Zoe.m_ID = CGuestAdding::AddUngroupedGuest(m_Zoe, "", {5, 7});
        ASSERT_GT(m_Ann.m_ID * m_Al.m_ID * m_Zoe.m_ID, 0);
        FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET MyNotes='kept'");
        // The couple's own tasks, named as a guest's item would be.
        Task("Birthday of Anne Adams");
        Task("Birthday of Bo Adams");
    }

    static void Task(const char* name)
    {
        FixtureExecute(g_MainConnection, "INSERT INTO CheckListItems (ItemName, MyNotes) VALUES (?, 'mine')", {name});
    }
    // Every item: "name:due day/month:notes", in id order.
    static std::string Items()
    {
        return PlanValue("SELECT group_concat(ItemName || ':' || ifnull(DateDueDay, '') || '/' || "
                         "ifnull(DateDueMonth, '') || ':' || ifnull(MyNotes, ''), ', ') "
                         "FROM (SELECT * FROM CheckListItems ORDER BY ID)");
    }
    bool Rename(CGuestRecord& guest, const char* first, const char* last, const CBirthdayDate& birthday = {})
    {
        const CString oldFirst = guest.m_FirstName, oldLast = guest.m_LastName;
        guest.m_FirstName = first;
        guest.m_LastName = last;
        if (guest.m_ID == m_Zoe.m_ID)
            return CGuestEditing::EditUngroupedGuest(guest, {}, oldFirst, oldLast, birthday);
        return CGuestEditing::EditFamilyGuest(m_Family, guest, {}, oldFirst, oldLast, birthday);
    }

    CTestInstall m_Install;
    int m_Family = 0;
    CGuestRecord m_Ann, m_Al, m_Zoe;
};

const std::string MINE = ", Birthday of Anne Adams:0/0:mine, Birthday of Bo Adams:0/0:mine";

TEST(BirthdayItems, TheItemIsDueOnTheNextBirthday)
{
    CTestInstall install;
    FixedClock clock(FixedClock::Utc(15, 6, 2026));
    struct {
        CBirthdayDate birthday;
        const char* due; // day/month/year
    } cases[] = {
        {{15, 6}, "15/6/2026"}, // today
        {{14, 6}, "14/6/2027"}, // yesterday
        {{16, 6}, "16/6/2026"}, // tomorrow
        {{1, 11}, "1/11/2026"},
        {{31, 4}, "31/4/2027"}, // written as chosen
        {{29, 2}, "29/2/2027"},
    };
    for (const auto& c : cases) {
        FixtureExecute(g_MainConnection, "DELETE FROM CheckListItems");
        ASSERT_GT(CGuestAdding::AddUngroupedGuest(InvitedGuest("Ann", "Lee"), "", c.birthday), 0);
        EXPECT_EQ(PlanValue("SELECT DateDueDay || '/' || DateDueMonth || '/' || DateDueYear FROM CheckListItems "
                            "WHERE ItemName='Birthday of Ann Lee'"),
                  c.due);
    }
    EXPECT_EQ(PlanValue("SELECT Description || IsBirthday || Reminder1 || Reminder2 || Reminder3 || "
                        "Reminder1Reminded || CompletedStatus FROM CheckListItems"),
              "Have you bought a card and present? Don't forget to post the card at least two days ahead of "
              "timeYes720No0");
    // No date, no item.
    ASSERT_GT(CGuestAdding::AddUngroupedGuest(InvitedGuest("Bo", "Lee"), "", {0, 5}), 0);
    EXPECT_EQ(PlanValue("SELECT count(*) FROM CheckListItems WHERE ItemName='Birthday of Bo Lee'"), "0");
}

TEST_F(BirthdayItemsTest, SavingAgainReopensTheOneItemAndAnApostropheIsFoundAgain)
{
    const std::string id = PlanValue("SELECT ID FROM CheckListItems WHERE ItemName='Birthday of Zoe Solo'");
    FixtureExecute(g_MainConnection, "UPDATE CheckListItems SET CompletedStatus=1, Reminder1Reminded='Yes'");
    ASSERT_TRUE(Rename(m_Zoe, "Zoe", "Solo", {20, 7}));
    EXPECT_EQ(PlanValue("SELECT ID || ':' || DateDueDay || CompletedStatus || Reminder1Reminded || MyNotes FROM "
                        "CheckListItems WHERE ItemName='Birthday of Zoe Solo'"),
              id + ":200Nokept");

    ASSERT_TRUE(Rename(m_Zoe, "Zoë", "O'Brien", {3, 5}));
    ASSERT_TRUE(Rename(m_Zoe, "Zoë", "O'Brien", {4, 5}));
    EXPECT_EQ(PlanValue("SELECT ID || ':' || DateDueDay FROM CheckListItems WHERE ItemName LIKE 'Birthday of Z%'"),
              id + ":4");
}

TEST_F(BirthdayItemsTest, ARenamedGuestTakesItsItemAlong)
{
    struct {
        CGuestRecord* guest;
        const char* first;
        const char* last;
        CBirthdayDate birthday;
        const char* items; // the couple's tasks follow
    } cases[] = {
        // Renamed with its date, or without one: the item keeps its id and notes.
        {&m_Ann, "Annie", "Adams", {9, 9}, "Birthday of Annie Adams:9/9:kept, Birthday of Al Adams:4/6:kept, "
                                           "Birthday of Zoe Solo:5/7:kept"},
        {&m_Zoe, "Zoë", "O'Brien", {}, "Birthday of Annie Adams:9/9:kept, Birthday of Al Adams:4/6:kept, "
                                       "Birthday of Zoë O'Brien:5/7:kept"},
        {&m_Al, "AL", "Adams", {}, "Birthday of Annie Adams:9/9:kept, Birthday of AL Adams:4/6:kept, "
                                   "Birthday of Zoë O'Brien:5/7:kept"}, // case counts
        // The couple's task of the new name is left alone; the old item goes.
        {&m_Al, "Anne", "Adams", {}, "Birthday of Annie Adams:9/9:kept, Birthday of Zoë O'Brien:5/7:kept"},
        // Given a date, the couple's task of that name becomes the item, as
        // saving a birthday always did.
        {&m_Ann, "Bo", "Adams", {1, 2}, "Birthday of Zoë O'Brien:5/7:kept, Birthday of Anne Adams:0/0:mine, "
                                        "Birthday of Bo Adams:1/2:mine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        ASSERT_TRUE(Rename(*c.guest, c.first, c.last, c.birthday));
        std::string expected = c.items;
        if (expected.find("Bo Adams") == std::string::npos)
            expected += MINE;
        EXPECT_EQ(Items(), expected);
    }
}

TEST_F(BirthdayItemsTest, AnItemAnotherGuestStillGoesByStays)
{
    const int otherAnn = CGuestAdding::AddUngroupedGuest(InvitedGuest("ann", "adams"), "", {});
    ASSERT_GT(otherAnn, 0);
    ASSERT_TRUE(Rename(m_Ann, "Annie", "Adams", {3, 5}));
    EXPECT_EQ(Items(), "Birthday of Ann Adams:3/5:kept, Birthday of Al Adams:4/6:kept, Birthday of Zoe Solo:5/7:kept" +
                           MINE + ", Birthday of Annie Adams:3/5:");
    ASSERT_TRUE(CGuestRemoval::RemoveGuest(otherAnn)); // the last to go by the name takes it along
    EXPECT_EQ(PlanValue("SELECT count(*) FROM CheckListItems WHERE ItemName='Birthday of Ann Adams'"), "0");
}

TEST_F(BirthdayItemsTest, ARemovedGuestOrFamilyTakesItsItemsAlong)
{
    // A couple's task under the name of a guest who has no item of its own.
    const int bo = CGuestAdding::AddUngroupedGuest(InvitedGuest("Bo", "Adams"), "", {});
    ASSERT_TRUE(CGuestRemoval::RemoveGuest(bo));
    EXPECT_EQ(Items(), "Birthday of Ann Adams:3/5:kept, Birthday of Al Adams:4/6:kept, Birthday of Zoe Solo:5/7:kept" +
                           MINE);

    ASSERT_TRUE(CGuestRemoval::RemoveGuest(m_Zoe.m_ID));
    EXPECT_EQ(Items(), "Birthday of Ann Adams:3/5:kept, Birthday of Al Adams:4/6:kept" + MINE);
    ASSERT_TRUE(CGuestRemoval::RemoveFamily(m_Family));
    EXPECT_EQ(Items(), MINE.substr(2));
}

TEST_F(BirthdayItemsTest, ARefusedItemWriteKeepsTheGuestAsItWas)
{
    const auto stored = [this] {
        return Items() + "|" + PlanValue("SELECT group_concat(FirstName) FROM Guests WHERE FamilyID=?", {m_Family});
    };
    CGuestRecord annie = m_Ann;
    annie.m_FirstName = "Annie";
    ExpectEachRefused(
        {
            {"UPDATE", "CheckListItems", "rename a family guest",
             [&] { return CGuestEditing::EditFamilyGuest(m_Family, annie, {}, "Ann", "Adams", {}); }},
            {"DELETE", "CheckListItems", "remove a guest", [&] { return CGuestRemoval::RemoveGuest(m_Ann.m_ID); }},
            {"DELETE", "CheckListItems", "remove a family", [&] { return CGuestRemoval::RemoveFamily(m_Family); }},
        },
        stored);
}

} // namespace
