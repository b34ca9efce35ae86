// A guest's birthday on the check list: the due year by today's date, the
// month and day texts, rewriting an existing item, names with apostrophes.

#include "CGuestsFixture.h"

#include "guests/GuestBirthdayItem.h"

namespace {

class GuestBirthdayItemTest : public CGuestsFixture {
protected:
    void SetUp() override
    {
        CGuestsFixture::SetUp();
        CDateUtil::SetFixedNow(Utc(15, 6, 2026));
    }
    static CString Item(const char* column, const char* name = "Birthday of Ann Lee")
    {
        return Value(CString::Formatted("SELECT %s FROM CheckListItems WHERE ItemName='%s'", column,
                                        EscapeQuotes(name)));
    }
};

TEST_F(GuestBirthdayItemTest, TheItemIsDueOnTheNextBirthday)
{
    struct {
        const char* day;
        const char* month;
        const char* year;
        const char* monthNumber;
    } cases[] = {
        {"15", "June", "2026", "6"}, // today
        {"14", "June", "2027", "6"}, // yesterday
        {"16", "Jun", "2026", "6"},  // tomorrow, short form
        {"1", "Novemeber", "2026", "11"},
        {"1", "Nov", "2026", "11"},
        {"31", "April", "2027", "4"}, // written as chosen
        {"29", "February", "2027", "2"},
        {"31", "August", "2026", "8"},
    };
    for (const auto& c : cases) {
        Execute("DELETE FROM CheckListItems");
        EXPECT_TRUE(WriteBirthdayItem("Ann", "Lee", c.day, c.month));
        EXPECT_EQ(Item("DateDueYear"), c.year) << c.day << " " << c.month;
        EXPECT_EQ(Item("DateDueMonth"), c.monthNumber) << c.month;
        EXPECT_EQ(Item("DateDueDay"), c.day);
    }
    EXPECT_EQ(Item("Description"),
              "Have you bought a card and present? Don't forget to post the card at least two days ahead of time");
    EXPECT_EQ(Item("IsBirthday"), "Yes");
    EXPECT_EQ(Item("Reminder1") + Item("Reminder2") + Item("Reminder3"), "720");
}

TEST_F(GuestBirthdayItemTest, ADateThatIsNoDateWritesNoItem)
{
    const char* cases[][2] = {{"32", "May"}, {"3rd", "May"}, {"0", "May"}, {"", "May"}, {"3", "Novem"},
                              {"3", "may"},  {"3", ""},      {"-1", "May"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(WriteBirthdayItem("Ann", "Lee", c[0], c[1]));
        EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Ann Lee'"), 0)
            << c[0] << " " << c[1];
    }
}

TEST_F(GuestBirthdayItemTest, AcceptingAgainReopensTheOneItem)
{
    WriteBirthdayItem("Ann", "Lee", "3", "May");
    CString id = Item("ID");
    Execute("UPDATE CheckListItems SET CompletedStatus=1, Reminder1Reminded='Yes', Reminder3Reminded='Yes', "
            "MyNotes='kept' WHERE ItemName='Birthday of Ann Lee'");
    WriteBirthdayItem("Ann", "Lee", "20", "July");
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Ann Lee'"), 1);
    EXPECT_EQ(Item("ID"), id);
    EXPECT_EQ(Item("CompletedStatus"), "0");
    EXPECT_EQ(Item("Reminder1Reminded") + Item("Reminder3Reminded"), "NoNo");
    EXPECT_EQ(Item("DateDueDay") + "/" + Item("DateDueMonth") + "/" + Item("DateDueYear"), "20/7/2026");
    EXPECT_EQ(Item("MyNotes"), "kept");
}

TEST_F(GuestBirthdayItemTest, AnApostropheIsStoredOnceAndFoundAgain)
{
    WriteBirthdayItem("Zoë", "O'Brien", "3", "May");
    WriteBirthdayItem("Zoë", "O'Brien", "4", "May");
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Zoë O''Brien'"), 1);
    EXPECT_EQ(Item("DateDueDay", "Birthday of Zoë O'Brien"), "4");
}

TEST_F(GuestBirthdayItemTest, AFailedWriteIsReported)
{
    Execute("CREATE TRIGGER NoItems BEFORE INSERT ON CheckListItems BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(WriteBirthdayItem("Ann", "Lee", "3", "May"));
}

} // namespace
