// Adding to the guest list: the seating rule, the popups' checks, names
// typed with accents and apostrophes, the new entries in the screen's
// lists, failed writes, the tutorial moves and birthdays.

#include "CGuestListFixture.h"

#include "guests/GuestPopupRules.h"
#include "guests/frmAddFamily.h"
#include "guests/frmAddFamilyMember.h"
#include "guests/frmAddGuestAttendance.h"
#include "guests/frmAddGuestContact.h"
#include "guests/frmEditFamily.h"
#include "guests/frmQuickAddFamily.h"

#include <functional>

namespace {

// Checks SeatingAfterPress, which gives the Seating Required box's new state after a press in the
// attendance boxes.
TEST(SeatingRule, FollowsTheReceptionBoxes)
{
    // Each row holds the Reception and Evening boxes before the press (r0, e0) and after it (r,
    // e), the seating box before it (s), and the seating box expected after it. For example, row
    // five has Reception unticked while Evening stays ticked, so seating keeps its tick.
    struct {
        bool r0, e0, r, e, s, expected;
    } cases[] = {
        {false, false, true, false, false, true},  // ticking Reception ticks seating
        {false, true, false, false, true, false},  // unticking Evening with Reception unticked
        {false, false, false, true, false, false}, // ticking Evening does not tick seating
        {true, false, false, false, true, false},  // unticking Reception with Evening unticked
        {true, true, false, true, true, true},     // unticking Reception, Evening still ticked
        {false, false, false, false, true, false}, // seating alone never stays
        {false, false, true, false, true, false},  // ticked with neither reception: the first press unticks it
        {true, false, true, false, false, false},  // a press elsewhere leaves an unticked seating box
    };
    // The failure message prints each bool as a digit, so a failing row reads like "10 -> 00
    // seating 1".
    for (const auto& c : cases)
        EXPECT_EQ(SeatingAfterPress(c.r0, c.e0, c.r, c.e, c.s), c.expected)
            << c.r0 << c.e0 << " -> " << c.r << c.e << " seating " << c.s;
}

// FamilyInputsNotice checks the family name before the address fields. Only empty strings count as
// missing, so a single blank passes.
TEST(FamilyChecks, NameFirstThenOneAddressLine)
{
    // start is the text the notice must begin with. An empty start means the inputs are valid and
    // no notice may come back.
    struct {
        const char *name, *a1, *a2, *a3, *county, *start;
    } cases[] = {
        {"", "", "", "", "", "Please complete the 'Family Name' field."},
        {"", "1", "", "", "", "Please complete the 'Family Name' field."},
        {"Lee", "", "", "", "", "Please complete at least one"},
        {"Lee", "", "", "", "Shire", ""},
        {"Lee", " ", "", "", "", ""}, // blanks count as filled
        {" ", "", "Lane", "", "", ""},
    };
    for (const auto& c : cases) {
        CString notice = FamilyInputsNotice(c.name, c.a1, c.a2, c.a3, c.county);
        // A non-empty expected start must sit at position 0, so it is compared as a prefix rather
        // than found anywhere in the text.
        if (*c.start)
            EXPECT_EQ(notice.Find(c.start), 0) << c.name << "|" << c.a1;
        else
            EXPECT_TRUE(notice.IsEmpty()) << c.name << "|" << c.a1;
    }
    // The full missing-address notice separates its lines with CRLF. The doubled backslash in the
    // literal is a single backslash in the text.
    EXPECT_EQ(FamilyInputsNotice("Lee", "", "", "", ""),
              "Please complete at least one of the following fields:\r\n\r\nAddress1\r\nAddress2\r\nAddress3\r\n"
              "City\\County.");
}

// Adds helpers to the guest-list fixture for running popups modally, refusing writes to a table
// and reading back stored guests.
class GuestAddingTest : public CGuestListFixture {
protected:
    // Runs a popup and acts inside it; the popup's result.
    static int Run(frmBase& popup, const std::function<void(CFormDriver&)>& act)
    {
        // RunModal calls the lambda while the popup's modal loop runs. If act left the popup open,
        // Cancel closes it so the loop ends and the test cannot hang. A popup closed that way
        // returns 0.
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            CFormDriver driver(&popup);
            act(driver);
            // A successful Accept or Enter has already closed the popup, so Cancel is only pressed
            // when it is still showing.
            if (popup.IsWindowVisible())
                driver.ClickElement("Cancel");
        });
    }
    // Creates an SQLite trigger that aborts each statement of the given kind on the table, so that
    // write fails with 'refused'. The trigger is named after the table, so each table can be
    // refused only once per database.
    void Failing(const char* table, const char* when = "INSERT")
    {
        Execute(CString::Formatted("CREATE TRIGGER Refuse%s BEFORE %s ON %s BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                   table, when, table));
    }
    // Clicks a tool button of the screen; the popup it opens is handled by act.
    void Command(const char* key, const std::function<void(CDialog&)>& act)
    {
        // The handler is registered before the click because the click opens a modal popup and
        // does not return until that popup closes.
        CWndDriver::WhenModalShown(act);
        CRect button;
        ASSERT_TRUE(m_Driver.FindElement(key, button));
        // Clicks the centre of the button's rectangle. For example, left 10 and right 30 give x =
        // 20.
        ClickAt(CPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
    }
    // Returns the first value the query yields. The where text is put into the SQL as it is.
    static CString Guest(const char* column, const char* where)
    {
        return Value(CString::Formatted("SELECT %s FROM Guests WHERE %s", column, where));
    }
};

// Each refused Accept must leave the popup open, show exactly one notice and write no guest.
TEST_F(GuestAddingTest, TheMemberPopupChecksInOrder)
{
    // Each case spoils one input of an otherwise valid popup and names a fragment of the notice it
    // must produce.
    struct {
        std::function<void(frmAddFamilyMember&)> change;
        const char* notice;
    } cases[] = {
        {[](frmAddFamilyMember& p) { p.SetText("Child", "maybe"); }, "for the 'Child' field."},
        {[](frmAddFamilyMember& p) { p.SetText("InvitationStatus", ""); }, "for the 'Invitation Status' field."},
        {[](frmAddFamilyMember& p) {
             // Seating stays ticked while all three events are unticked, which triggers the "must
             // invite" check.
             for (const char* key : {"Service", "Reception", "EveningReception"})
                 p.Tick(key, false);
             p.Tick("SeatingRequired", true);
         },
         "You must invite this guest"},
    };
    for (const auto& c : cases) {
        // Cleared on each pass so that the size check counts only this case's notice.
        m_Notices.clear();
        frmAddFamilyMember popup;
        popup.m_FamilyID = 1;
        // Every event is set to Yes so the only invalid input is the one the case changes.
        popup.m_Service = popup.m_Reception = popup.m_EveningReception = popup.m_SeatingRequired = "Yes";
        int result = Run(popup, [&](CFormDriver& driver) {
            c.change(popup);
            driver.ClickElement("Accept");
            // A non-null handle means Accept did not destroy the window.
            EXPECT_TRUE(popup.GetSafeHwnd() != nullptr); // stays open
        });
        // 0 is the result of the helper's Cancel, because Accept never closed the popup.
        EXPECT_EQ(result, 0);
        ASSERT_EQ(m_Notices.size(), 1u);
        EXPECT_NE(m_Notices[0].Find(c.notice), -1) << c.notice;
    }
    EXPECT_EQ(Count("SELECT * FROM Guests"), 2); // the Sample family's two
}

TEST_F(GuestAddingTest, TheMemberPopupStoresWhatWasTypedAndItsBirthday)
{
    // Fixes the current date so the birthday item's date does not depend on when the test runs.
    CDateUtil::SetFixedNow(Utc(1, 1, 2026));
    frmAddFamilyMember popup;
    popup.m_FamilyID = 1;
    // The default last name is expected to appear in the LastName field when the popup opens.
    popup.m_DefaultLastName = "Sample";
    popup.m_Service = "Yes";
    popup.m_Reception = popup.m_EveningReception = popup.m_SeatingRequired = "No";
    int result = Run(popup, [&](CFormDriver& driver) {
        EXPECT_EQ(popup.Text("LastName"), "Sample");
        EXPECT_TRUE(popup.Ticked("Service"));
        EXPECT_FALSE(popup.Ticked("Reception"));
        popup.SetText("Title", "Dr");
        driver.TypeInto("FirstName", "Zoë");
        // The field starts with "Sample", so it is emptied before typing to leave exactly
        // "O'Brien".
        popup.SetText("LastName", "");
        driver.TypeInto("LastName", "O'Brien");
        popup.SetText("BirthdayDay", "3");
        // "Novemeber" is the month list's own spelling and maps to month 11.
        popup.SetText("BirthdayMonth", "Novemeber");
        // Enter accepts the popup, just as the Accept button does.
        driver.PressKey(VK_RETURN);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(popup.m_LastName, "O'Brien");
    EXPECT_GT(popup.m_NewGuestID, 0);
    CString where = CString::Formatted("ID=%i", popup.m_NewGuestID);
    // The concatenation compares four columns in one string. ToUtf8 gives Guest the const char* it
    // takes, including the accented name.
    EXPECT_EQ(Guest("Title || '|' || FirstName || '|' || LastName || '|' || FamilyID", where.ToUtf8().c_str()),
              "Dr|Zoë|O'Brien|1");
    // The apostrophe is doubled inside the SQL literal to match the stored name "Zoë O'Brien". The
    // month 11 comes from "Novemeber".
    EXPECT_EQ(Value("SELECT DateDueMonth FROM CheckListItems WHERE ItemName='Birthday of Zoë O''Brien'"), "11");

    // A day without a month is kept in the row and writes no item.
    frmAddFamilyMember half;
    half.m_FamilyID = 1;
    half.m_Service = "Yes";
    // A day of 4 with no month still lets Accept succeed.
    ASSERT_EQ(Run(half, [&](CFormDriver& driver) {
                  driver.TypeInto("FirstName", "Al");
                  half.SetText("BirthdayDay", "4");
                  driver.ClickElement("Accept");
              }),
              IDOK);
    EXPECT_EQ(Guest("BirthdayDay", CString::Formatted("ID=%i", half.m_NewGuestID).ToUtf8().c_str()), "4");
    // The LIKE pattern catches any birthday item named after Al, whatever last name follows.
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName LIKE 'Birthday of Al%'"), 0);
}

TEST_F(GuestAddingTest, AFailedMemberWriteKeepsThePopupOpenAndWritesNothing)
{
    // The guest insert is allowed and only the birthday item's insert is refused, so the row count
    // below shows whether both writes were undone together.
    Failing("CheckListItems");
    frmAddFamilyMember popup;
    popup.m_FamilyID = 1;
    popup.m_Service = "Yes";
    int result = Run(popup, [&](CFormDriver& driver) {
        driver.TypeInto("FirstName", "Ann");
        popup.SetText("BirthdayDay", "3");
        popup.SetText("BirthdayMonth", "May");
        driver.ClickElement("Accept");
        // The typed name is still in the field after the refused write.
        EXPECT_EQ(popup.Text("FirstName"), "Ann");
    });
    // The popup returned 0 from the helper's Cancel, not IDOK.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Count("SELECT * FROM Guests WHERE FirstName='Ann'"), 0); // the guest row went back too
}

TEST_F(GuestAddingTest, TheFamilyPopupsStoreNamesWithOneApostrophe)
{
    frmAddFamily add;
    ASSERT_EQ(Run(add,
                  [&](CFormDriver& driver) {
                      driver.TypeInto("FamilyName", "O'Brien");
                      driver.ClickElement("Accept");
                      // The first Accept fails on the address rule, so the popup stays open for
                      // the county to be typed.
                      EXPECT_EQ(m_Notices.size(), 1u); // no address yet
                      // County alone is enough to meet the address rule.
                      driver.TypeInto("County", "Zoë's Shire");
                      driver.ClickElement("Accept");
                  }),
              IDOK);
    EXPECT_EQ(add.m_FamilyName, "O'Brien");
    // Both columns are read in one joined string to check that each apostrophe is stored once, not
    // doubled.
    CString row = Value(CString::Formatted("SELECT FamilyName || '|' || County FROM Families WHERE ID=%i", add.m_NewFamilyID));
    EXPECT_EQ(row, "O'Brien|Zoë's Shire");

    // The edit popup is primed from the values the add popup kept after its Accept.
    frmEditFamily edit;
    edit.m_FamilyID = add.m_NewFamilyID;
    edit.m_FamilyName = add.m_FamilyName;
    edit.m_County = add.m_County;
    ASSERT_EQ(Run(edit,
                  [&](CFormDriver& driver) {
                      // The name is shown with its apostrophe as stored.
                      EXPECT_EQ(edit.Text("FamilyName"), "O'Brien");
                      driver.TypeInto("Address1", "1 D'Arcy Way");
                      driver.PressKey(VK_RETURN);
                  }),
              IDOK);
    EXPECT_EQ(Value(CString::Formatted("SELECT Address1 FROM Families WHERE ID=%i", add.m_NewFamilyID)),
              "1 D'Arcy Way");
}

TEST_F(GuestAddingTest, AFailedFamilyInsertKeepsThePopupOpen)
{
    Failing("Families");
    for (bool quick : {false, true}) {
        m_Notices.clear();
        // Holding both popup types as frmBase lets one loop run them through Run. The static_cast
        // below needs both to derive from frmGuestPopup.
        std::unique_ptr<frmBase> popup;
        if (quick)
            popup = std::make_unique<frmQuickAddFamily>();
        else
            popup = std::make_unique<frmAddFamily>();
        int result = Run(*popup, [&](CFormDriver& driver) {
            driver.TypeInto("FamilyName", "Lee");
            driver.TypeInto("Address1", "1 Lane");
            driver.ClickElement("Accept");
            // The typed family name must survive the refused insert.
            EXPECT_EQ(static_cast<frmGuestPopup&>(*popup).Text("FamilyName"), "Lee");
        });
        EXPECT_EQ(result, 0) << quick;
        EXPECT_EQ(m_Notices.size(), 1u) << quick;
    }
}

TEST_F(GuestAddingTest, TheQuickPopupHandsOverTheFilledRows)
{
    frmQuickAddFamily popup;
    ASSERT_EQ(Run(popup,
                  [&](CFormDriver& driver) {
                      driver.TypeInto("FamilyName", "Smith");
                      driver.TypeInto("County", "Shire");
                      driver.TypeInto("FirstName1", "Zoë");
                      // Tab after a first name offers the family name as that row's last name,
                      // which gives "Smith" for row 1.
                      driver.PressKey(VK_TAB); // offers the family name
                      // Row 2 gets a last name and a Child tick but no first name. The two
                      // expected members are rows 1 and 3, so it is left out.
                      driver.TypeInto("LastName2", "Nobody");
                      popup.Tick("Check2", true);
                      driver.TypeInto("FirstName3", "Al");
                      driver.TypeInto("LastName3", "O'Brien");
                      popup.Tick("Check3", true);
                      driver.ClickElement("Accept");
                  }),
              IDOK);
    // Two members are handed over, rows 1 and 3, in row order.
    ASSERT_EQ(popup.m_MemberCount, 2);
    // The ChildFlags hold "Yes" or "No" from each row's check box.
    EXPECT_EQ(popup.m_FirstNames[0] + "|" + popup.m_LastNames[0] + "|" + popup.m_ChildFlags[0], "Zoë|Smith|No");
    EXPECT_EQ(popup.m_FirstNames[1] + "|" + popup.m_LastNames[1] + "|" + popup.m_ChildFlags[1], "Al|O'Brien|Yes");
}

TEST_F(GuestAddingTest, TheWizardPagesCheckTheirOwnInputs)
{
    frmAddGuestContact contact;
    ASSERT_EQ(Run(contact,
                  [&](CFormDriver& driver) {
                      driver.TypeInto("FirstName", "Zoë");
                      // Next with only a first name is refused with one notice and leaves page 1
                      // open.
                      driver.ClickElement("Next");
                      EXPECT_EQ(m_Notices.size(), 1u);
                      driver.TypeInto("LastName", "O'Brien");
                      driver.ClickElement("Next");
                  }),
              IDOK);
    // The page's only notice is the one for the missing last name.
    EXPECT_EQ(m_Notices.back(), "Please enter a first and last name");
    frmAddGuestAttendance attendance;
    ASSERT_EQ(Run(attendance,
                  [&](CFormDriver& driver) {
                      // With no event ticked, Accept on the attendance page gives a second notice.
                      for (const char* key : {"Service", "Reception", "EveningReception"})
                          attendance.Tick(key, false);
                      driver.ClickElement("Accept");
                      EXPECT_EQ(m_Notices.size(), 2u);
                      // Clicking the box ticks it again, so one event is chosen.
                      driver.ClickElement("EveningReception");
                      driver.ClickElement("Accept");
                  }),
              IDOK);
    EXPECT_EQ(attendance.m_EveningReception, "Yes");
    // An untouched page keeps its invitation status and child defaults.
    EXPECT_EQ(attendance.m_InvitationStatus, "Unsent");
    EXPECT_EQ(attendance.m_Child, "No");
}

// NewFamilyIndex gives the position a new family name would take in the case-insensitive order.
TEST_F(GuestAddingTest, ANewFamilyTakesItsPlaceByName)
{
    AddFamily("adams");
    AddFamily("Adams");
    AddFamily("Clark");
    frmGuestList& list = Open(); // adams, Adams, Clark, Sample (case ignored)
    EXPECT_EQ(list.NewFamilyIndex("Aaron"), 0);
    // "ADAMS" ties with both Adams entries and goes after them, at 2. "Aaron" goes first and "Zed"
    // goes last, at 4, the family count.
    EXPECT_EQ(list.NewFamilyIndex("ADAMS"), 2);
    EXPECT_EQ(list.NewFamilyIndex("Zed"), 4);
}

TEST_F(GuestAddingTest, AFamilyAddedOnTheScreenIsSelectedAndMovesTheTutorial)
{
    frmGuestList& list = Open(1);
    list.m_HelpStage = 1; // a stage 1 that no paint has shown yet
    Command("AddFamilyGroup", [this](CDialog& d) {
        CFormDriver driver(static_cast<frmBase*>(&d));
        driver.TypeInto("FamilyName", "Baker");
        driver.TypeInto("Address1", "2 Lane");
        driver.ClickElement("Accept");
    });
    // Baker sorts before Sample, so it takes index 0.
    int baker = FamilyIndex("Baker");
    ASSERT_EQ(baker, 0);
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(list.m_Families[baker].m_ID));
    // Sample, now at index 1, loses the selection the new family takes.
    EXPECT_FALSE(list.m_FamilyRows.IsSelected(list.m_Families[1].m_ID));
    // The stage moves both in memory and in the Help table.
    EXPECT_EQ(list.m_HelpStage, 2);
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='GuestList' AND HelpName='HelpStage'"), "2");

    // Stage 2: the popup's closing moves it on, added or not.
    Command("AddFamilyGroup", [](CDialog& d) { CFormDriver(static_cast<frmBase*>(&d)).ClickElement("Cancel"); });
    // Stage 2 moves to 3 on a Cancel as well.
    EXPECT_EQ(list.m_HelpStage, 3);
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='GuestList' AND HelpName='HelpStage'"), "3");
    // Sample and Baker: the cancelled popup added no family.
    EXPECT_EQ(list.m_FamilyCount, 2);
}

TEST_F(GuestAddingTest, AMemberAddedOnTheScreenBecomesTheFamilysLastGuest)
{
    int lee = AddFamily("Lee");
    int first = AddGuest(lee, "Ann", "Lee");
    // Ann's Reception and Seating are set to No so the new member's defaults can be seen to copy
    // the first guest's events rather than use all Yes.
    Execute(CString::Formatted("UPDATE Guests SET Reception='No', SeatingRequired='No' WHERE ID=%i", first));
    frmGuestList& list = Open(4);
    int family = FamilyIndex("Lee");
    // Selecting the family makes AddGuest open the member popup for it.
    list.SelectFamily(family);
    CString defaults;
    Command("AddGuest", [&](CDialog& d) {
        auto& popup = static_cast<frmAddFamilyMember&>(d);
        defaults = popup.YesNo("Service") + popup.YesNo("Reception") + popup.YesNo("EveningReception") +
                   popup.YesNo("SeatingRequired");
        CFormDriver driver(&popup);
        driver.TypeInto("FirstName", "Zoë");
        driver.TypeInto("Email", "zoe@example.org");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(defaults, "YesNoYesNo"); // the family's first guest's events
    const CFamilyRecord& record = list.m_Families[family];
    ASSERT_EQ(record.m_GuestCount, 2);
    EXPECT_EQ(record.m_Guests[1].m_FirstName, "Zoë");
    // The new member takes its address from the family.
    EXPECT_EQ(record.m_Guests[1].m_Address1, "1 Lane"); // the family's
    EXPECT_TRUE(list.m_GuestRows.IsSelected(record.m_Guests[1].m_ID));
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(record.m_ID));
    // Email Guest is enabled because the selected new guest has an email.
    EXPECT_TRUE(Enabled("EmailGuest"));
    // Stage 4 moved to 5, whose box the next paint showed (and moved on to 6).
    CWndDriver::RunUntil([&] { return list.m_HelpStage == 6 && m_Notices.size() == 2; });
    EXPECT_EQ(list.m_HelpStage, 6);
    ASSERT_EQ(m_Notices.size(), 2u); // the popup's help, then the tutorial's third box
    EXPECT_EQ(m_Notices[0].Find("Notice that the 'Last Name' field defaults"), 0);
    EXPECT_EQ(m_Notices[1].Find("Well done. Your new guest has appeared"), 0);
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='GuestList' AND HelpName='HelpStage'"), "6");
}

// A family without guests has no first guest to copy, so every box defaults to Yes.
TEST_F(GuestAddingTest, AnEmptyFamilyGivesEveryEventAsDefault)
{
    AddFamily("Empty");
    frmGuestList& list = Open();
    list.SelectFamily(FamilyIndex("Empty"));
    CString defaults;
    Command("AddGuest", [&](CDialog& d) {
        auto& popup = static_cast<frmAddFamilyMember&>(d);
        defaults = popup.YesNo("Service") + popup.YesNo("Reception") + popup.YesNo("EveningReception") +
                   popup.YesNo("SeatingRequired");
        // Only the defaults are read, so the popup is cancelled.
        CFormDriver(&popup).ClickElement("Cancel");
    });
    EXPECT_EQ(defaults, "YesYesYesYes");
}

TEST_F(GuestAddingTest, AQuickFamilyComesWithItsMembersInRowOrder)
{
    frmGuestList& list = Open();
    Command("QuickAddFamily", [](CDialog& d) {
        auto& popup = static_cast<frmQuickAddFamily&>(d);
        CFormDriver driver(&popup);
        driver.TypeInto("FamilyName", "O'Brien");
        driver.TypeInto("Address1", "1 Lane");
        // Row 1 gets a first and last name. Row 3 gets only a first name, and row 2 stays empty.
        driver.TypeInto("FirstName1", "Zoë");
        driver.TypeInto("LastName1", "O'Brien");
        driver.TypeInto("FirstName3", "Al");
        driver.ClickElement("Accept");
    });
    int family = FamilyIndex("O'Brien");
    ASSERT_GE(family, 0);
    const CFamilyRecord& record = list.m_Families[family];
    ASSERT_EQ(record.m_GuestCount, 2);
    // Guest 0 is row 1 and guest 1 is row 3: the empty row 2 is skipped and row order is kept.
    EXPECT_EQ(record.m_Guests[0].m_LastName, "O'Brien");
    EXPECT_EQ(record.m_Guests[1].m_FirstName, "Al");
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(record.m_ID));
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(record.m_ID));
    EXPECT_EQ(Guest("LastName", "FirstName='Zoë'"), "O'Brien");
    // Al is stored under the new family's ID.
    EXPECT_EQ(Guest("FamilyID", "FirstName='Al'"), CString::Formatted("%i", record.m_ID));
    // The list's record carries the ID of the stored row.
    EXPECT_EQ(Guest("ID", "FirstName='Al'"), CString::Formatted("%i", record.m_Guests[1].m_ID));
    EXPECT_EQ(list.m_HelpStage, 999); // the quick way moves no tutorial stage

    // A quick family with no member rows is still added, with zero guests.
    Command("QuickAddFamily", [](CDialog& d) {
        CFormDriver driver(static_cast<frmBase*>(&d));
        driver.TypeInto("FamilyName", "Alone");
        driver.TypeInto("County", "Shire");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(list.m_Families[FamilyIndex("Alone")].m_GuestCount, 0);
}

// The family and its members are one change: a refused member keeps the
// family out too, the popup open with what was typed, and the lists as they were.
TEST_F(GuestAddingTest, AFailedMemberWriteKeepsTheQuickPopupOpenAndStoresNoFamily)
{
    frmGuestList& list = Open();
    // The family count is taken before the refusal so it can be compared after the failed write.
    const int families = list.m_FamilyCount;
    // The trigger is added after the list has loaded, so only the quick popup's member inserts
    // fail.
    Failing("Guests");
    Command("QuickAddFamily", [](CDialog& d) {
        auto& popup = static_cast<frmQuickAddFamily&>(d);
        CFormDriver driver(&popup);
        driver.TypeInto("FamilyName", "Lee");
        driver.TypeInto("County", "Shire");
        driver.TypeInto("FirstName1", "Ann");
        driver.TypeInto("FirstName2", "Bo");
        driver.ClickElement("Accept");
        // The refused write leaves the popup showing with what was typed.
        EXPECT_TRUE(popup.IsWindowVisible());
        EXPECT_EQ(popup.Text("FamilyName") + "|" + popup.Text("FirstName2"), "Lee|Bo");
        // The popup is cancelled so that the Command call returns.
        driver.ClickElement("Cancel");
    });
    // Exactly one notice, GUEST_NOT_SAVED, is shown for the whole failed write.
    EXPECT_EQ(m_Notices, std::vector<CString>{GUEST_NOT_SAVED});
    EXPECT_EQ(list.m_FamilyCount, families);
    // A negative index means the list gained no "Lee" entry.
    EXPECT_LT(FamilyIndex("Lee"), 0);
    EXPECT_EQ(Count("SELECT * FROM Families WHERE FamilyName='Lee'"), 0);
    EXPECT_EQ(list.m_Families[FamilyIndex("Sample")].m_GuestCount, 2); // nobody went to another family
}

TEST_F(GuestAddingTest, TheWizardAddsAGuestOfNoFamilyWithItsBirthday)
{
    CDateUtil::SetFixedNow(Utc(1, 1, 2026));
    frmGuestList& list = Open();
    // With the ungrouped entry selected, AddGuest starts the two-page wizard instead of the member
    // popup.
    list.SelectUngroupedFamily();
    // Page 2's handler is registered inside page 1's, before Next is pressed, since Next leads to
    // page 2.
    CWndDriver::WhenModalShown([](CDialog& page1) {
        CWndDriver::WhenModalShown([](CDialog& page2) {
            auto& p = static_cast<frmAddGuestAttendance&>(page2);
            p.SetText("BirthdayDay", "3");
            p.SetText("BirthdayMonth", "May");
            CFormDriver(&p).ClickElement("Accept");
        });
        CFormDriver driver(static_cast<frmBase*>(&page1));
        driver.TypeInto("FirstName", "Zoë");
        driver.TypeInto("LastName", "O'Brien");
        driver.TypeInto("Phone", "0123");
        driver.ClickElement("Next");
    });
    // The button is clicked directly, not through Command, because the nested handlers are already
    // registered.
    CRect button;
    ASSERT_TRUE(m_Driver.FindElement("AddGuest", button));
    ClickAt(CPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
    // The new guest is the only ungrouped one.
    ASSERT_EQ(list.m_UngroupedCount, 1);
    const CGuestRecord& zoe = list.m_UngroupedGuests[0];
    EXPECT_EQ(zoe.m_LastName, "O'Brien");
    EXPECT_TRUE(list.m_GuestRows.IsSelected(zoe.m_ID));
    EXPECT_TRUE(list.m_UngroupedExpanded);
    // Email Guest stays disabled because no email was given.
    EXPECT_FALSE(Enabled("EmailGuest"));
    EXPECT_EQ(Guest("LastName || '|' || Phone || '|' || FamilyID", CString::Formatted("ID=%i", zoe.m_ID).ToUtf8().c_str()),
              "O'Brien|0123|0");
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Zoë O''Brien'"), 1);
}

} // namespace
