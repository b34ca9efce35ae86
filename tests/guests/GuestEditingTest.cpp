// Editing and deleting on the guest list: where the selection is looked
// for, the edit popup's questions and writes, the edit wizard, deletes with
// their dependants, and failed writes that leave everything as it was.

#include "CGuestListFixture.h"

#include "guests/frmEditFamily.h"
#include "guests/frmEditGuest.h"
#include "guests/frmEditGuestAttendance.h"
#include "guests/frmEditGuestContact.h"
#include "framework/frmConfirm.h"

#include <functional>

namespace {

// Each test starts with a family Lee holding Ann, plus Zed stored with FamilyID 0 as a guest of no
// family.
class GuestEditingTest : public CGuestListFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first so the database exists before rows are added.
        CGuestListFixture::SetUp();
        m_Lee = AddFamily("Lee");
        m_Ann = AddGuest(m_Lee, "Ann", "Lee");
        m_Lone = AddGuest(0, "Zed", "Solo");
    }
    // What kind of popup the next modal run is, answered by act.
    void Expect(std::function<void(CDialog&)> act = {})
    {
        // Emptied first, so a run where no popup opens leaves it empty.
        m_OpenedKind.Empty();
        CWndDriver::WhenModalShown([this, act](CDialog& d) {
            // Checked in this order, and the first match wins. For a confirm popup the kind
            // recorded is its whole message.
            if (dynamic_cast<frmEditGuestContact*>(&d))
                m_OpenedKind = "contact";
            else if (dynamic_cast<frmEditGuest*>(&d))
                m_OpenedKind = "guest";
            else if (dynamic_cast<frmEditFamily*>(&d))
                m_OpenedKind = "family";
            else if (auto* confirm = dynamic_cast<frmConfirm*>(&d))
                m_OpenedKind = confirm->m_Message;
            // Without an act the popup is closed unanswered with 0, so the call that opened it
            // returns.
            if (act)
                act(d);
            else
                d.EndDialog(0);
        });
    }
    // Presses the key with the character "y" for 'Y' and "n" for any other key.
    static void Answer(CDialog& d, UINT key) { CWndDriver(&d).PressKey(key, key == 'Y' ? "y" : "n"); }
    // Puts the guest in the seating plan with the placeholder name 'x'.
    void Seat(int id) { Execute(CString::Formatted("INSERT INTO SeatingPlanSeats (GuestID, GuestName) VALUES (%i, 'x')", id)); }
    void Party(int id, const char* side)
    {
        // side is "Bride" or "Groom" and picks the wedding-party table.
        Execute(CString::Formatted("INSERT INTO WeddingParty%sGuests (GuestID, WeddingPartyGuestTitle) VALUES (%i, 'x')", side, id));
    }
    int Rows(const char* table, int id) { return Count(CString::Formatted("SELECT * FROM %s WHERE GuestID=%i", table, id)); }
    // Counts the guest's rows in all four dependant tables. For example, a seat plus bride and
    // groom rows gives 3.
    int Places(int id)
    {
        return Rows("SeatingPlanSeats", id) + Rows("WeddingPartyBrideGuests", id) + Rows("WeddingPartyGroomGuests", id) +
               Rows("DietGuests", id);
    }
    CString Stored(int id, const char* column)
    {
        return Value(CString::Formatted("SELECT %s FROM Guests WHERE ID=%i", column, id));
    }
    // Runs the edit popup of Ann and acts inside it.
    int RunEditGuest(frmEditGuest& popup, const std::function<void(CFormDriver&)>& act)
    {
        // The popup is primed with Ann's stored values, with every event set to Yes.
        popup.m_FamilyID = m_Lee;
        popup.m_GuestID = m_Ann;
        popup.m_FirstName = "Ann";
        popup.m_LastName = "Lee";
        popup.m_Child = "No";
        popup.m_Vegetarian = "No";
        popup.m_InvitationStatus = "Unsent";
        popup.m_Service = popup.m_Reception = popup.m_EveningReception = popup.m_SeatingRequired = "Yes";
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            CFormDriver driver(&popup);
            act(driver);
            // Cancel ends the modal loop when act did not close the popup.
            if (popup.IsWindowVisible())
                driver.ClickElement("Cancel");
        });
    }

    int m_Lee = 0;
    int m_Ann = 0;
    int m_Lone = 0;
    CString m_OpenedKind;
};

TEST_F(GuestEditingTest, TheSelectionIsLookedForInOneOrder)
{
    frmGuestList& list = Open(8);
    int lee = FamilyIndex("Lee");
    // Each case selects rows, then gives the popup kind EditSelected must open and the question
    // DeleteSelected must ask.
    struct {
        const char* what;
        std::function<void()> select;
        const char* edit;
        const char* question;
    } cases[] = {
        {"ungrouped guest wins",
         [&] {
             // An ungrouped guest and a family member are both selected. The ungrouped guest wins
             // and opens the contact page.
             list.m_GuestRows.SetSelected(list.m_UngroupedGuests[0].m_ID, true);
             list.m_GuestRows.SetSelected(list.m_Families[lee].m_Guests[0].m_ID, true);
             list.m_GuestFamilyIndex = lee;
         },
         "contact", "Do you wish to remove Zed Solo from your guest list?"},
        {"member of the family named last",
         [&] {
             list.m_GuestRows.SetSelected(list.m_Families[lee].m_Guests[0].m_ID, true);
             list.m_GuestFamilyIndex = lee;
         },
         "guest", "Do you wish to remove Ann Lee from your guest list?"},
        {"an index past the families finds no member, then the family",
         [&] {
             list.m_FamilyRows.SetSelected(list.m_Families[lee].m_ID, true);
             list.m_GuestRows.SetSelected(list.m_Families[lee].m_Guests[0].m_ID, true);
             // The family index equals the family count, so it points past the last family. No
             // member is found and the selected family is used.
             list.m_GuestFamilyIndex = list.m_FamilyCount;
         },
         "family", "Do you wish to remove the family Lee from your guest list. All guests that are part of this "
                   "family will also be removed."},
        {"nothing selected", [] {}, "", ""},
    };
    for (const auto& c : cases) {
        list.ClearSelection();
        c.select();
        bool opens = *c.edit != 0; // with nothing selected no popup may open
        m_OpenedKind.Empty();
        // A handler is registered only when a popup must open, since a leftover one would catch a
        // later popup.
        if (opens)
            Expect();
        list.EditSelected();
        EXPECT_EQ(m_OpenedKind, c.edit) << c.what;
        // The stage is reset to 8 before each delete. The next check expects 9 even when nothing
        // was selected.
        list.m_HelpStage = 8;
        if (opens)
            Expect([](CDialog& d) { Answer(d, 'N'); });
        list.DeleteSelected();
        EXPECT_EQ(m_OpenedKind, c.question) << c.what;
        EXPECT_EQ(list.m_HelpStage, 9) << c.what; // moves whatever was asked
    }
    // Sample's two guests plus Ann and Zed.
    EXPECT_EQ(Count("SELECT * FROM Guests"), 4); // every No kept them
}

TEST_F(GuestEditingTest, TheEditPopupShowsWhatIsStoredAndRefusesAStatusNotInItsList)
{
    frmEditGuest popup;
    int result = RunEditGuest(popup, [&](CFormDriver& driver) {
        popup.SetText("InvitationStatus", "Maybe"); // as a stored row might hold it
        EXPECT_EQ(popup.Text("FirstName"), "Ann");
        // The birthday boxes only allow choices from their lists, while Title also takes typed
        // text.
        EXPECT_FALSE(popup.DropDown("BirthdayDay")->m_Editable);
        EXPECT_FALSE(popup.DropDown("BirthdayMonth")->m_Editable);
        EXPECT_TRUE(popup.DropDown("Title")->m_Editable);
        driver.ClickElement("Accept");
        // The status outside the list is refused, leaving the popup open for a valid one.
        EXPECT_TRUE(popup.IsWindowVisible());
        popup.SetText("InvitationStatus", "Sent");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_NE(m_Notices[0].Find("'Invitation Status' field"), -1);
    EXPECT_EQ(Stored(m_Ann, "InvitationStatus"), "Sent");
}

TEST_F(GuestEditingTest, DecliningASeatedPartyMemberAsksOnce)
{
    Seat(m_Ann);
    Party(m_Ann, "Bride");
    Party(m_Ann, "Groom");
    for (UINT key : {UINT('N'), UINT('Y')}) {
        int questions = 0;
        frmEditGuest popup;
        int result = RunEditGuest(popup, [&](CFormDriver& driver) {
            // Declining while Ann holds a seat and places in both parties leads to the removal
            // question.
            popup.SetText("InvitationStatus", "Declined");
            popup.Tick("SeatingRequired", false);
            // Registered before Accept because the question opens modally inside that click.
            CWndDriver::WhenModalShown([&](CDialog& d) {
                ++questions;
                EXPECT_NE(static_cast<frmConfirm&>(d).m_Message.Find("and is also included in your wedding party"), -1);
                Answer(d, key);
            });
            driver.ClickElement("Accept");
            // Pumps pending events so a close or a second question has its chance to happen before
            // the checks.
            CWndDriver::ProcessEvents();
            if (key == 'N') {
                EXPECT_TRUE(popup.IsWindowVisible()); // stays open, nothing written
            }
        });
        // Seat and both party rows lead to one question, not one each.
        EXPECT_EQ(questions, 1);
        if (key == 'N') {
            EXPECT_EQ(result, 0);
            // N keeps all three places and the old status.
            EXPECT_EQ(Places(m_Ann), 3);
            EXPECT_EQ(Stored(m_Ann, "InvitationStatus"), "Unsent");
        } else {
            EXPECT_EQ(result, IDOK);
            // Y removes the seat and both party rows and writes the new values.
            EXPECT_EQ(Places(m_Ann), 0);
            EXPECT_EQ(Stored(m_Ann, "InvitationStatus"), "Declined");
            EXPECT_EQ(Stored(m_Ann, "SeatingRequired"), "No");
        }
    }
}

// The events check fails before any question, so no confirm handler is registered.
TEST_F(GuestEditingTest, ARefusedAcceptAsksNothingAndRemovesNothing)
{
    Seat(m_Ann);
    Party(m_Ann, "Bride");
    frmEditGuest popup;
    int result = RunEditGuest(popup, [&](CFormDriver& driver) {
        popup.SetText("InvitationStatus", "Declined");
        for (const char* key : {"Service", "Reception", "EveningReception"})
            popup.Tick(key, false);
        driver.ClickElement("Accept"); // a question here would wait for an answer
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0].Find("You must invite this guest"), 0);
    // The seat and bride rows remain.
    EXPECT_EQ(Places(m_Ann), 2);
}

TEST_F(GuestEditingTest, ARenameRewritesTheCopiesAndTakesTheBirthdayItemAlong)
{
    CDateUtil::SetFixedNow(Utc(1, 1, 2026));
    Seat(m_Ann);
    // The diet table keeps its own copy of the guest's name.
    Execute(CString::Formatted("INSERT INTO DietGuests (GuestID, GuestName) VALUES (%i, 'Ann Lee')", m_Ann));
    frmEditGuest middle;
    // Adding a middle name leaves the copy as "Ann Lee", so the copies use the first and last
    // names only.
    RunEditGuest(middle, [&](CFormDriver& driver) {
        driver.TypeInto("MiddleNames", "May");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(Value(CString::Formatted("SELECT GuestName FROM DietGuests WHERE GuestID=%i", m_Ann)), "Ann Lee");

    frmEditGuest rename;
    // Ann starts with a 3 May birthday so the rename carries an existing item.
    rename.m_BirthdayDay = "3";
    rename.m_BirthdayMonth = "May";
    // The item's notes and ID show whether the rename moved this row or wrote a new one.
    const int item = Insert("INSERT INTO CheckListItems (ItemName, IsBirthday, MyNotes) "
                            "VALUES ('Birthday of Ann Lee', 'Yes', 'a scarf')");
    ASSERT_EQ(RunEditGuest(rename,
                           [&](CFormDriver& driver) {
                               rename.SetText("FirstName", "");
                               driver.TypeInto("FirstName", "Zoë");
                               rename.SetText("LastName", "");
                               driver.TypeInto("LastName", "O'Brien");
                               rename.SetText("BirthdayDay", "3");
                               rename.SetText("BirthdayMonth", "May");
                               driver.ClickElement("Accept");
                           }),
              IDOK);
    EXPECT_EQ(Value(CString::Formatted("SELECT GuestName FROM DietGuests WHERE GuestID=%i", m_Ann)), "Zoë O'Brien");
    EXPECT_EQ(Value(CString::Formatted("SELECT GuestName FROM SeatingPlanSeats WHERE GuestID=%i", m_Ann)),
              "Zoë O'Brien");
    // ID, notes and day joined in one string. For example, item 7 gives "7a scarf3", meaning the
    // same row was renamed.
    EXPECT_EQ(Value("SELECT ID || MyNotes || DateDueDay FROM CheckListItems WHERE ItemName='Birthday of Zoë O''Brien'"),
              CString::Formatted("%ia scarf3", item));
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Ann Lee'"), 0);
}

TEST_F(GuestEditingTest, AFailedGuestUpdateLeavesEveryTableAsItWas)
{
    Seat(m_Ann);
    // Every update of Guests is refused, so the seat removal done for the decline must be undone
    // with it.
    Execute("CREATE TRIGGER NoUpdate BEFORE UPDATE ON Guests BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmEditGuest popup;
    int result = RunEditGuest(popup, [&](CFormDriver& driver) {
        popup.SetText("InvitationStatus", "Declined");
        // The decline asks about the seat, and Y lets the write go ahead to the refused update.
        CWndDriver::WhenModalShown([](CDialog& d) { Answer(d, 'Y'); });
        driver.ClickElement("Accept");
        EXPECT_TRUE(popup.IsWindowVisible());
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Rows("SeatingPlanSeats", m_Ann), 1); // the removal went back with the update
}

TEST_F(GuestEditingTest, TheWizardWritesEveryValueOfAGuestOfNoFamily)
{
    // Bride and Groom hold values so the wizard's write can be seen to clear them.
    Execute(CString::Formatted("UPDATE Guests SET Bride='b', Groom='g' WHERE ID=%i", m_Lone));
    frmGuestList& list = Open();
    // An ungrouped guest opens the two-page edit wizard.
    list.SelectUngroupedGuest(0);
    // Cancelling page 2 writes nothing.
    CWndDriver::WhenModalShown([](CDialog& page1) {
        CWndDriver::WhenModalShown([](CDialog& page2) { CFormDriver(static_cast<frmBase*>(&page2)).ClickElement("Cancel"); });
        auto& p = static_cast<frmEditGuestContact&>(page1);
        p.SetText("FirstName", "");
        CFormDriver(&p).ClickElement("Next"); // no check on this page
    });
    list.EditSelected();
    // The cancelled page 2 left both the list and the row with "Zed".
    EXPECT_EQ(list.m_UngroupedGuests[0].m_FirstName, "Zed");
    EXPECT_EQ(Stored(m_Lone, "FirstName"), "Zed");

    CWndDriver::WhenModalShown([](CDialog& page1) {
        CWndDriver::WhenModalShown([](CDialog& page2) {
            auto& p = static_cast<frmEditGuestAttendance&>(page2);
            EXPECT_EQ(p.Text("InvitationStatus"), "Unsent");
            CFormDriver driver(&p);
            driver.TypeInto("SpecialRequirements", "Zoë's nuts");
            p.SetText("Child", "Yes");
            p.SetText("BirthdayDay", "3");
            p.SetText("BirthdayMonth", "May");
            driver.ClickElement("Accept");
        });
        auto& p = static_cast<frmEditGuestContact&>(page1);
        CFormDriver driver(&p);
        // Every contact field is emptied so only the values typed next are stored.
        for (const char* key : {"FirstName", "MiddleNames", "LastName", "Address1", "Address2", "Address3", "County",
                                "Postcode", "Phone", "Email"})
            p.SetText(key, "");
        driver.TypeInto("FirstName", "Zoë");
        driver.TypeInto("LastName", "O'Brien");
        driver.TypeInto("Address1", "1 D'Arcy Way");
        driver.TypeInto("Email", "zoe@example.org");
        p.SetText("Title", "Dr");
        driver.ClickElement("Next");
    });
    list.EditSelected();
    const CGuestRecord& zoe = list.m_UngroupedGuests[0];
    EXPECT_EQ(zoe.m_LastName, "O'Brien");
    EXPECT_EQ(Stored(m_Lone, "Title || '|' || FirstName || '|' || LastName || '|' || Address1 || '|' || Email"),
              "Dr|Zoë|O'Brien|1 D'Arcy Way|zoe@example.org");
    EXPECT_EQ(Stored(m_Lone, "SpecialDietaryRequirements || '|' || Child || '|' || BirthdayDay || BirthdayMonth"),
              "Zoë's nuts|Yes|3May");
    // Bride and Groom are now empty and FamilyID stays 0, so the joined text is just "0".
    EXPECT_EQ(Stored(m_Lone, "Bride || Groom || FamilyID"), "0");
    // Email Guest is enabled because the guest now has an email.
    EXPECT_TRUE(Enabled("EmailGuest"));
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Zoë O''Brien'"), 1);
}

TEST_F(GuestEditingTest, AGuestIsDeletedWithItsPlacesAndItsBirthdayItem)
{
    Seat(m_Ann);
    Party(m_Ann, "Groom");
    Execute(CString::Formatted("INSERT INTO DietGuests (GuestID, GuestName) VALUES (%i, 'Ann Lee')", m_Ann));
    Execute("INSERT INTO CheckListItems (ItemName, IsBirthday) VALUES ('Birthday of Ann Lee', 'Yes')");
    frmGuestList& list = Open();
    int lee = FamilyIndex("Lee");
    list.SelectFamilyGuest(lee, 0);
    Expect([](CDialog& d) { Answer(d, 'Y'); });
    // The Delete key starts the same delete as the toolbar.
    Press(VK_DELETE);
    // The note names only the seating plan, though party and diet rows are removed too.
    EXPECT_EQ(m_OpenedKind, "Do you wish to remove Ann Lee from your guest list?\r\n\r\nNote: This guest will also be "
                        "removed from your seating plan.");
    EXPECT_EQ(list.m_Families[lee].m_GuestCount, 0);
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM Guests WHERE ID=%i", m_Ann)), 0);
    EXPECT_EQ(Places(m_Ann), 0);
    EXPECT_EQ(Count("SELECT * FROM CheckListItems WHERE ItemName='Birthday of Ann Lee'"), 0);
    // Nothing is left selected, so Edit and Delete are disabled.
    EXPECT_FALSE(Enabled("Edit"));
    EXPECT_FALSE(Enabled("Delete"));
}

TEST_F(GuestEditingTest, DeletingAPayerNamesItsCostsAndLeavesThemWithTheMainPayer)
{
    auto cost = [this](int payer) {
        Execute(CString::Formatted("INSERT INTO Costs (Name, Budget, CategoryID, PayerID) VALUES ('c', '1', 'x', %i)",
                                   payer));
    };
    cost(m_Ann);
    cost(m_Ann);
    cost(m_Lone);
    // A payer ID that matches no guest; its cost must stay untouched.
    cost(9999);
    frmGuestList& list = Open();
    Seat(m_Ann);
    list.SelectFamilyGuest(FamilyIndex("Lee"), 0);
    Expect([](CDialog& d) { Answer(d, 'Y'); });
    list.DeleteSelected();
    EXPECT_EQ(m_OpenedKind, "Do you wish to remove Ann Lee from your guest list?\r\n\r\nNote: This guest will also be "
                            "removed from your seating plan.\r\n\r\nNote: This guest pays for 2 costs in your budget. "
                            "They will be paid by the main payer instead.");
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM Costs WHERE PayerID=%i", m_Ann)), 0);
    // Ann's two costs now belong to PayerID 0, the main payer.
    EXPECT_EQ(Count("SELECT * FROM Costs WHERE PayerID=0"), 2);

    // Zed has no seat, so the question has no seating note, and one cost takes the singular
    // wording.
    list.SelectUngroupedGuest(0);
    Expect([](CDialog& d) { Answer(d, 'N'); });
    list.DeleteSelected();
    EXPECT_EQ(m_OpenedKind, "Do you wish to remove Zed Solo from your guest list?\r\n\r\nNote: This guest pays for 1 "
                            "cost in your budget. It will be paid by the main payer instead.");
    // Answering N keeps Zed as payer.
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM Costs WHERE PayerID=%i", m_Lone)), 1) << "No keeps the payer";
    EXPECT_EQ(Count("SELECT * FROM Costs WHERE PayerID=9999"), 1);
}

TEST_F(GuestEditingTest, DeletingAFamilyNamesTheCostsItsGuestsPayFor)
{
    Execute(CString::Formatted("INSERT INTO Costs (Name, Budget, CategoryID, PayerID) VALUES ('c', '1', 'x', %i)", m_Ann));
    frmGuestList& list = Open();
    list.SelectFamily(FamilyIndex("Lee"));
    Expect([](CDialog& d) { Answer(d, 'Y'); });
    list.DeleteSelected();
    EXPECT_EQ(m_OpenedKind, "Do you wish to remove the family Lee from your guest list. All guests that are part of "
                            "this family will also be removed.\r\n\r\nNote: The guests of this family pay for 1 cost "
                            "in your budget. It will be paid by the main payer instead.");
    // Ann's cost moves to the main payer with her family.
    EXPECT_EQ(Count("SELECT * FROM Costs WHERE PayerID=0"), 1);
}

TEST_F(GuestEditingTest, AFamilyIsDeletedWithEveryGuestItHoldsInTheTable)
{
    AddFamily("Empty");
    frmGuestList& list = Open();
    int hidden = AddGuest(m_Lee, "Hid", "Den"); // added after the screen loaded
    Seat(hidden);
    // Lee has guests and Empty has none. Each must leave the list after a Yes.
    for (const char* name : {"Lee", "Empty"}) {
        list.SelectFamily(FamilyIndex(name));
        Expect([](CDialog& d) { Answer(d, 'Y'); });
        list.DeleteSelected();
        EXPECT_EQ(FamilyIndex(name), -1) << name;
    }
    // The guest added after loading is deleted too, with its seat.
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM Guests WHERE FamilyID=%i", m_Lee)), 0);
    EXPECT_EQ(Rows("SeatingPlanSeats", hidden), 0);
    EXPECT_EQ(Count("SELECT * FROM Families WHERE FamilyName IN ('Lee', 'Empty')"), 0);
}

TEST_F(GuestEditingTest, AFailedDeleteKeepsTheEntryAndSaysSo)
{
    frmGuestList& list = Open();
    Seat(m_Ann);
    // Every delete from Guests is refused, so the family's deletion must fail as a whole.
    Execute("CREATE TRIGGER NoDelete BEFORE DELETE ON Guests BEGIN SELECT RAISE(ABORT, 'refused'); END");
    int lee = FamilyIndex("Lee");
    list.SelectFamily(lee);
    Expect([](CDialog& d) { Answer(d, 'Y'); });
    list.DeleteSelected();
    // The family keeps its index and its guest in the list after the failed delete.
    EXPECT_EQ(FamilyIndex("Lee"), lee);
    EXPECT_EQ(list.m_Families[lee].m_GuestCount, 1);
    EXPECT_EQ(Rows("SeatingPlanSeats", m_Ann), 1);
    EXPECT_EQ(Count("SELECT * FROM Families WHERE FamilyName='Lee'"), 1);
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(GuestEditingTest, CtrlKeysEditAndDeleteOnlyWhileTheirButtonsAreEnabled)
{
    frmGuestList& list = Open();
    list.SelectUngroupedFamily(); // "Edit" and "Delete" disabled
    Press('E', "e", MK_CONTROL);  // a popup here would wait for an answer
    Press('X', "x", MK_CONTROL);
    Press('D', "d", MK_CONTROL);
    // The letters were not taken as type-ahead text while the buttons were disabled.
    EXPECT_TRUE(list.m_TypeAhead.IsEmpty());
    list.SelectFamily(FamilyIndex("Lee"));
    for (UINT key : {UINT('E'), UINT('X'), UINT('D')}) {
        Expect();
        // The character sent is the key's lower case, e.g. 'E' - 'A' + 'a' = 'e'.
        Press(key, CString(char(key - 'A' + 'a')), MK_CONTROL);
        // Ctrl+E opens the family edit popup. Ctrl+X and Ctrl+D both ask the delete question,
        // compared on its first ten characters.
        EXPECT_EQ(m_OpenedKind.Left(key == 'E' ? 6 : 10), key == 'E' ? "family" : "Do you wis") << char(key);
    }
}

} // namespace
