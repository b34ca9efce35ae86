// The guest list screen: loading, layout and hit test, paint, selection by
// mouse and keys, the commands, the tutorial, printing and the export.

#include "CGuestListFixture.h"

#include "framework/CTypeAhead.h"
#include "framework/frmTutorialPrompt.h"
#include "platform/dialogs/CFileDialog.h"
#include "textbox/MousePosition.h"

#include "platform/print/CPrintSystem.h"
#include "tests/support/CCupsScheduler.h"
#include "tests/support/CPdfJobs.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/LongNames.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/TimeBound.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Builds a family record with only the address fields and the phone set, so the address-line
// helpers can be tested without a database; every other field keeps its default.
CFamilyRecord FamilyWith(const char* a1, const char* a2, const char* a3, const char* county, const char* postcode,
                         const char* phone)
{
    CFamilyRecord f;
    f.m_Address1 = a1;
    f.m_Address2 = a2;
    f.m_Address3 = a3;
    f.m_County = county;
    f.m_Postcode = postcode;
    f.m_Phone = phone;
    return f;
}

// Runs the guest list screen over a small fixed data set and checks its rows, layout, painting,
// keys, mouse, commands, tutorial, printing and export; the helpers read the screen's selection
// and button state back as short strings so each case can compare one value.
class GuestListTest : public CGuestListFixture {
protected:
    // Adams (2 guests, the second with an e-mail), Baker (none), Clark (1)
    // and one guest of no family, Zoë O'Brien, with a phone; the shipped
    // Sample family goes.
    void SetUp() override
    {
        // The base set-up runs first, so the two deletes below clear whatever it put in, the
        // shipped sample family included, before the test rows go in.
        CGuestListFixture::SetUp();
        Execute("DELETE FROM Guests");
        Execute("DELETE FROM Families");
        int adams = AddFamily("Adams");
        AddGuest(adams, "Ann", "Adams");
        AddGuest(adams, "Al", "Adams", "Sent", "al@example.org");
        AddFamily("Baker");
        AddGuest(AddFamily("Clark"), "Cy", "Clark");
        // Family ID 0 makes this a guest of no family; its ID is kept so hit tests and the e-mail
        // case can name it.
        m_Lone = AddGuest(0, "Zoë", "O'Brien", "Accepted", "zoe@example.org");
        // Phone and the child flag are written with a direct update, after the guest exists, since
        // the add call here takes neither.
        Execute(CString::Formatted("UPDATE Guests SET Phone='0123', Child='Yes' WHERE ID=%i", m_Lone));
    }
    void HitAt(int x, int y)
    {
        // The hit test reads the pointer from these globals rather than from an argument, so they
        // must be set before it runs.
        g_MouseX = x;
        g_MouseY = y;
        m_List->HitTest();
    }
    // Which row is selected, as "family/guest", "U" or "U/guest"; "" for none.
    CString Selected() const
    {
        // Checks each family's header before that family's guests, then the Ungrouped header, then
        // the guests of no family, and returns the first selected row it meets; a second selection
        // further down would go unreported.
        const frmGuestList& l = *m_List;
        for (int f = 0; f < l.m_FamilyCount; ++f) {
            if (l.m_FamilyRows.IsSelected(l.m_Families[f].m_ID))
                return CString::Formatted("%i", f);
            for (int g = 0; g < l.m_Families[f].m_GuestCount; ++g)
                if (l.m_GuestRows.IsSelected(l.m_Families[f].m_Guests[g].m_ID))
                    return CString::Formatted("%i/%i", f, g);
        }
        if (l.m_UngroupedSelected)
            return "U";
        for (int k = 0; k < l.m_UngroupedCount; ++k)
            if (l.m_GuestRows.IsSelected(l.m_UngroupedGuests[k].m_ID))
                return CString::Formatted("U/%i", k);
        return "";
    }
    CString Buttons()
    {
        // One character per button, in this fixed order: add family, add guest, edit, delete,
        // e-mail. For example "11110" means all but e-mail are enabled.
        CString states;
        for (const char* key : {"AddFamilyGroup", "AddGuest", "Edit", "Delete", "EmailGuest"})
            states += Enabled(key) ? "1" : "0";
        return states;
    }
    void AddManyFamilies(int count)
    {
        // All the inserts share one transaction, so adding a hundred families stays quick; without
        // the commit they would be rolled back.
        CDbTransaction transaction(g_MainConnection);
        // Names are zero-padded ("Family 007"), so name order equals number order, and all of them
        // sort after the three fixture families. Each family gets one guest.
        for (int i = 0; i < count; ++i)
            AddGuest(AddFamily(CString::Formatted("Family %03i", i).ToUtf8().c_str()), "G", "H");
        transaction.Commit();
    }
    CString StoredStatus(int id) const
    {
        return Value(CString::Formatted("SELECT InvitationStatus FROM Guests WHERE ID=%i", id));
    }

    // ID of the guest of no family, filled in by the set-up.
    int m_Lone = 0;
};

TEST_F(GuestListTest, LoadsFamiliesInNameOrderAndTheGuestsOfNoFamily)
{
    // Families come back sorted by name, so the first and third are the families added first and
    // third; the guest of no family is kept apart in its own list. With nothing selected only the
    // add-family button is enabled.
    frmGuestList& list = Open();
    ASSERT_EQ(list.m_FamilyCount, 3);
    EXPECT_EQ(list.m_Families[0].m_FamilyName, "Adams");
    EXPECT_EQ(list.m_Families[2].m_FamilyName, "Clark");
    EXPECT_EQ(list.m_Families[0].m_GuestCount, 2);
    ASSERT_EQ(list.m_UngroupedCount, 1);
    EXPECT_EQ(list.m_UngroupedGuests[0].m_LastName, "O'Brien");
    EXPECT_FALSE(Enabled("AddGuest"));
    EXPECT_TRUE(Enabled("AddFamilyGroup"));
}

TEST_F(GuestListTest, AReloadInAnotherOrderKeepsExpansionAndSelectionWithTheirRows)
{
    frmGuestList& list = Open();
    // Kept by ID, since the rename below moves this family from first place to last.
    const int adams = list.m_Families[0].m_ID;
    list.m_FamilyRows.SetExpanded(adams, true);
    list.SelectFamilyGuest(2, 0); // Cy Clark, whose family unfolds
    // Renaming the first family to a name that sorts last changes the order on reload; expansion
    // and selection must follow the row IDs and not the old positions.
    Execute("UPDATE Families SET FamilyName='Zimmer' WHERE FamilyName='Adams'");
    list.LoadFamilies();
    list.LoadUngroupedGuests();
    ASSERT_EQ(list.m_FamilyCount, 3);
    EXPECT_EQ(list.m_Families[2].m_ID, adams);
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(adams));
    EXPECT_FALSE(list.m_FamilyRows.IsExpanded(list.m_Families[0].m_ID)) << "Baker, now first, stays folded";
    // The selected guest's family moves from index 2 to 1, because the renamed family now sorts
    // after it.
    EXPECT_EQ(Selected(), "1/0") << "Cy Clark, his family one place up";
    EXPECT_EQ(list.m_UngroupedCount, 1) << "the reload reads the guests of no family afresh";
}

// With nothing selected the guest buttons are greyed out: clicks on them
// open nothing and remove nothing.
TEST_F(GuestListTest, AClickOnAGreyedButtonDoesNothing)
{
    frmGuestList& list = Open();
    // The set-up opens the screen with nothing selected, so all three guest buttons must start
    // disabled for the clicks below to mean anything.
    ASSERT_FALSE(Enabled("AddGuest") || Enabled("Edit") || Enabled("Delete"));
    // The driver is expected to report nothing for clicks on disabled buttons, and the unchanged
    // counts show nothing was added or removed.
    EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{});
    EXPECT_EQ(list.m_FamilyCount, 3);
    EXPECT_EQ(list.m_UngroupedCount, 1);
}

TEST_F(GuestListTest, LayoutStacksTheBoxesAndKeepsTheOffsetWithinTheContent)
{
    frmGuestList& list = Open();
    struct {
        bool adams, baker, ungrouped;
        int bakerTop, clarkTop, total;
    } cases[] = {
        {false, false, false, 84 + 30, 84 + 60, 90 + 27},
        {true, false, false, 84 + 68, 84 + 98, 128 + 27},     // 27 + 2 x 19 + 3
        {false, true, false, 84 + 30, 84 + 79, 109 + 27},     // an empty family: 46 + 3
        {false, false, true, 84 + 30, 84 + 60, 90 + 27 + 19}, // one guest of no family
    };
    for (const auto& c : cases) {
        list.m_FamilyRows.SetExpanded(list.m_Families[0].m_ID, c.adams);
        list.m_FamilyRows.SetExpanded(list.m_Families[1].m_ID, c.baker);
        list.m_UngroupedExpanded = c.ungrouped;
        // An offset far past the content shows that the layout clamps it; since every case fits
        // the view, the clamp must bring it to 0.
        list.m_ScrollOffset = 500;
        list.LayoutRows();
        EXPECT_EQ(list.FamilyTop(1), c.bakerTop);
        EXPECT_EQ(list.FamilyTop(2), c.clarkTop);
        EXPECT_EQ(list.m_ScrollTotal, c.total);
        EXPECT_EQ(list.m_ScrollOffset, 0); // everything fits
    }
}

TEST_F(GuestListTest, TheHitTestNamesTheBoxUnderThePointer)
{
    frmGuestList& list = Open();
    // With the first family expanded its header is at 84 and its guest rows at 84 + 26 = 110 and
    // 110 + 19 = 129; the second family's header follows at 84 + 68 = 152, and its hint row at 152
    // + 26 = 178.
    list.m_FamilyRows.SetExpanded(list.m_Families[0].m_ID, true); // Adams: header 84, rows 110 and 129
    list.m_FamilyRows.SetExpanded(list.m_Families[1].m_ID, true); // Baker: header 152, hint row 178
    list.m_UngroupedExpanded = true;
    list.LayoutRows();
    // Lets the screen handle pending events so the layout is in place before the hits are taken.
    CWndDriver::ProcessEvents();
    int clark = list.FamilyTop(2);
    // The Ungrouped header follows the last family's 30-pixel box, and its first guest row starts
    // 26 pixels below the header's top.
    int lone = clark + 30 + 26; // the guest row under the Ungrouped header
    struct {
        int x, y, code, row, guest;
    } cases[] = {
        {200, 90, HIT_FAMILY, list.m_Families[0].m_ID, -1},
        {30, 90, HIT_FAMILY_EXPANDBOX, list.m_Families[0].m_ID, -1},
        {200, 115, HIT_GUEST, list.m_Families[0].m_ID, list.m_Families[0].m_Guests[0].m_ID},
        {53, 136, HIT_INVITATIONBOX, list.m_Families[0].m_ID, list.m_Families[0].m_Guests[1].m_ID},
        {64 + 437 - 83 + 5, 133, HIT_CHILDBOX, list.m_Families[0].m_ID, list.m_Families[0].m_Guests[1].m_ID},
        {64 + 437 - 13 + 5, 133, HIT_VEGETARIANBOX, list.m_Families[0].m_ID, list.m_Families[0].m_Guests[1].m_ID},
        {200, 183, HIT_FAMILY, list.m_Families[1].m_ID, -1}, // the hint row of an empty family
        {200, clark + 30 + 5, HIT_UNGROUPED, 0, -1},
        {30, clark + 30 + 10, HIT_UNGROUPED_EXPANDBOX, -1, -1},
        {200, lone + 5, HIT_LONEGUEST, -1, m_Lone},
        {64 + 437 - 83 + 5, lone + 5, HIT_LONEGUEST, -1, m_Lone}, // no indicator boxes of its own
        {600, 300, HIT_NONE, -1, -1},
    };
    for (const auto& c : cases) {
        // A code no hit returns, so a hit test that leaves the result untouched fails instead of
        // passing on the previous case's values.
        list.m_Hit = {99, -1, -1};
        HitAt(c.x, c.y);
        EXPECT_EQ(list.m_Hit.m_HitCode, c.code) << c.x << "," << c.y;
        if (c.row >= 0) {
            EXPECT_EQ(list.m_Hit.m_HitRowID, c.row) << c.x << "," << c.y;
        }
        if (c.guest >= 0) {
            EXPECT_EQ(list.m_Hit.m_HitSubRowID, c.guest) << c.x << "," << c.y;
        }
    }
}

TEST_F(GuestListTest, WithTheScrollBarShowingBoxesAreNarrowerAndTheBarHitsNothing)
{
    // Thirty extra families make the content taller than the view, which brings up the scroll bar.
    AddManyFamilies(30);
    frmGuestList& list = Open();
    EXPECT_TRUE(list.m_ScrollBar.m_Visible);
    // The bar takes the right-hand strip: a point on it hits nothing, while a point just left of
    // it, inside the box's new right edge at 483, still hits the family.
    HitAt(490, 90); // on the bar
    EXPECT_EQ(list.m_Hit.m_HitCode, HIT_NONE);
    HitAt(482, 90); // the box now ends at 41 + 442
    EXPECT_EQ(list.m_Hit.m_HitCode, HIT_FAMILY);
    list.m_FamilyRows.SetExpanded(list.m_Families[0].m_ID, true);
    list.LayoutRows();
    // With the bar showing, the box is 417 wide instead of 437, so the child box sits 20 pixels
    // further left.
    HitAt(64 + 417 - 83 + 5, 115); // the child box moved 20 pixels left
    EXPECT_EQ(list.m_Hit.m_HitCode, HIT_CHILDBOX);
}

TEST_F(GuestListTest, TextsOfThePaint)
{
    // The total is adults plus children, and each word takes its plural for any count but 1, zero
    // included.
    EXPECT_EQ(frmGuestList::GuestCountLine(1, 1), "Number of guests: 2 (1 adult, 1 child)");
    EXPECT_EQ(frmGuestList::GuestCountLine(0, 0), "Number of guests: 0 (0 adults, 0 children)");
    struct {
        const char *a1, *a2, *a3, *county, *postcode, *expected;
    } cases[] = {
        {"1", "Lane", "Town", "Shire", "PC", "1 Lane"},
        {"", "Lane", "Town", "", "", "Lane"}, // leading blank removed
        {"", "", "Town", "Shire", "PC", "Town"},
        {"", "", "", "Shire", "PC", "Shire"},
        {"", "", "", "", "PC", "PC"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmGuestList::HeaderAddress(FamilyWith(c.a1, c.a2, c.a3, c.county, c.postcode, "")), c.expected);
    CGuestRecord g;
    g.m_FirstName = "Zoë";
    g.m_LastName = "O'Brien";
    g.m_Phone = "0123";
    // The phone is added in brackets only when the flag asks for it; a title, when set, goes
    // before the first name. Both forms end in a space.
    EXPECT_EQ(frmGuestList::GuestRowName(g, true), "Zoë O'Brien  (0123) ");
    g.m_Title = "Dr";
    EXPECT_EQ(frmGuestList::GuestRowName(g, false), "Dr Zoë O'Brien ");
}

TEST_F(GuestListTest, ThePaintShowsStatusIconsTheSelectionFrameAndTheNames)
{
    frmGuestList& list = Open();
    // Expanding every box puts all guest rows on screen, so their icons and names can be sampled.
    list.SetAllExpanded(true);
    CWndDriver::ProcessEvents();
    // The row of the guest of no family, 26 pixels below the Ungrouped header in view coordinates.
    int lone = list.m_UngroupedTop - list.m_ScrollOffset + 26;
    CWndImage before = m_Driver.Grab();
    // A status icon for each known status; none for any other text.
    COLORREF unsent = before.Pixel(47 + 7, 110 + 2 + 7);
    COLORREF sent = before.Pixel(47 + 7, 129 + 2 + 7);
    COLORREF accepted = before.Pixel(47 + 7, lone + 2 + 7);
    EXPECT_NE(unsent, sent);
    EXPECT_NE(sent, accepted);
    // A status text the screen does not know must not be drawn with the Unsent icon.
    list.m_Families[0].m_Guests[0].m_InvitationStatus = "Maybe";
    list.Invalidate(FALSE);
    EXPECT_NE(m_Driver.Grab().Pixel(47 + 7, 110 + 2 + 7), unsent);
    // "Zoë O'Brien (0123)" is drawn in the row.
    EXPECT_GT(before.CountDark(CRect(69, lone + 2, 250, lone + 16)), 40);

    // The box of the second guest in the first family, row top 129; selecting it must add the
    // black frame, well over 400 more black pixels.
    CRect frame(63, 128, 502, 148);
    int blackBefore = before.CountColour(frame, RGB(0, 0, 0));
    list.SelectFamilyGuest(0, 1);
    CWndDriver::ProcessEvents();
    EXPECT_GT(m_Driver.Grab().CountColour(frame, RGB(0, 0, 0)), blackBefore + 400);
}

TEST_F(GuestListTest, ALongOrChineseNameIsCutBeforeTheStatusBoxes)
{
    frmGuestList& list = Open();
    list.SetAllExpanded(true);
    CWndDriver::ProcessEvents();
    const int row = list.m_UngroupedTop - list.m_ScrollOffset + 26;
    const CWndImage shortName = m_Driver.Grab();
    // The name column ends 86 pixels left of the box's right edge at 501; from there to the box's
    // edge lie the status boxes and the gap before them.
    const int nameRight = 64 + 437 - 86; // the column's end: no scroll bar, no diet note
    for (const CString& name : {LongLatinName(), LongCjkName()}) {
        // Each long name goes through the same row, so any overflow would show as changed pixels
        // beside the column.
        list.m_UngroupedGuests[0].m_FirstName = name;
        list.Invalidate(FALSE);
        const CWndImage image = m_Driver.Grab();
        // Beside the column (the six boxes and the gap before them) nothing changed.
        int changed = 0;
        // Compares all 17 pixel rows of the guest row, from the column's end to two pixels past
        // the box, against the short-name image.
        for (int y = row; y < row + 17; ++y)
            for (int x = nameRight; x < 64 + 437 + 2; ++x)
                changed += image.Pixel(x, y) != shortName.Pixel(x, y);
        EXPECT_EQ(changed, 0) << name.ToUtf8();
        // The name runs up to the column's end, where its dots stand.
        EXPECT_GT(image.CountDark(CRect(nameRight - 20, row + 2, nameRight, row + 16)), 2) << name.ToUtf8();
    }
}

TEST_F(GuestListTest, DownAndUpWalkTheRows)
{
    frmGuestList& list = Open();
    // Only the first family and the Ungrouped header are open, so the case list walks a mix of
    // open and closed boxes.
    list.m_FamilyRows.SetExpanded(list.m_Families[0].m_ID, true);
    list.m_UngroupedExpanded = true;
    list.LayoutRows();
    struct {
        const char* from;
        bool down;
        const char* to;
    } cases[] = {
        {"0", true, "0/0"},   {"0/1", true, "1"},   {"1", true, "2"},      {"2", true, "U"},
        {"U", true, "U/0"},   {"U/0", true, "U/0"}, {"", true, ""},        {"0", false, "0"},
        {"0/0", false, "0"},  {"1", false, "0/1"},  {"U", false, "2"},     {"U/0", false, "U"},
        {"2/0", false, "2"},  {"", false, ""},
    };
    // Rebuilds a selection from the same string form; it reads single-digit indices only, which is
    // enough for this data set.
    auto select = [&](const CString& row) {
        list.ClearSelection();
        if (row == "U")
            list.m_UngroupedSelected = true;
        else if (row == "U/0")
            list.m_GuestRows.SetSelected(list.m_UngroupedGuests[0].m_ID, true);
        else if (row.Find('/') > 0)
            list.m_GuestRows.SetSelected(list.m_Families[row.Left(1).ToInt()].m_Guests[row.Mid(2).ToInt()].m_ID, true);
        else if (!row.IsEmpty())
            list.m_FamilyRows.SetSelected(list.m_Families[row.ToInt()].m_ID, true);
    };
    for (const auto& c : cases) {
        select(c.from);
        if (c.down)
            list.SelectNext();
        else
            list.SelectPrevious();
        EXPECT_EQ(Selected(), c.to) << c.from << (c.down ? " down" : " up");
    }
    // A collapsed Ungrouped header goes nowhere; a guest of a collapsed
    // family moves on and opens it again.
    list.m_UngroupedExpanded = false;
    select("U");
    list.SelectNext();
    EXPECT_EQ(Selected(), "U");
    list.m_FamilyRows.SetExpanded(list.m_Families[0].m_ID, false);
    select("0/0");
    list.SelectNext();
    EXPECT_EQ(Selected(), "0/1");
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(list.m_Families[0].m_ID));
}

TEST_F(GuestListTest, TheToolButtonsFollowTheSelectionByKeyAndByMouse)
{
    frmGuestList& list = Open();
    list.SetAllExpanded(true);
    CWndDriver::ProcessEvents();
    // With a family selected every button but e-mail is on; e-mail needs a guest with an address.
    list.SelectFamily(0);
    EXPECT_EQ(Buttons(), "11110");
    Press(VK_DOWN);
    EXPECT_EQ(Selected(), "0/0");
    EXPECT_EQ(Buttons(), "11110"); // no e-mail
    // Tab moves on to a guest with an e-mail, which enables the fifth button; Shift+Tab comes back
    // to the first guest.
    Press(VK_TAB);
    EXPECT_EQ(Buttons(), "11111");
    Press(VK_TAB, CString(), MK_SHIFT);
    EXPECT_EQ(Selected(), "0/0");
    // Selected from code, the Ungrouped header leaves only the add-guest button on; chosen by a
    // mouse click below, add-family is on too.
    list.SelectUngroupedFamily();
    EXPECT_EQ(Buttons(), "01000");
    Press(VK_DOWN);
    EXPECT_EQ(Selected(), "U/0");
    EXPECT_EQ(Buttons(), "01111");

    // The click positions are in view coordinates, so the scroll offset is taken off the header's
    // content position.
    int ungroupedTop = list.m_UngroupedTop - list.m_ScrollOffset;
    ClickAt(CPoint(200, ungroupedTop + 26 + 8));
    EXPECT_EQ(Selected(), "U/0");
    EXPECT_EQ(Buttons(), "11111");
    ClickAt(CPoint(200, ungroupedTop + 8));
    EXPECT_EQ(Selected(), "U");
    EXPECT_EQ(Buttons(), "11000");
    ClickAt(GuestPoint(0, 1));
    EXPECT_EQ(Selected(), "0/1");
    EXPECT_EQ(Buttons(), "11111");
    // Clicking a guest records the index of the family it belongs to, here the first.
    EXPECT_EQ(list.m_GuestFamilyIndex, 0);
    ClickAt(FamilyPoint(2));
    EXPECT_EQ(Selected(), "2");
    EXPECT_EQ(Buttons(), "11110");
}

TEST_F(GuestListTest, EnterAndTheArrowsExpandAndCollapse)
{
    frmGuestList& list = Open();
    list.SelectFamily(1);
    Press(VK_RETURN);
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(list.m_Families[1].m_ID));
    EXPECT_EQ(Selected(), "1");
    Press(VK_BACK);
    EXPECT_FALSE(list.m_FamilyRows.IsExpanded(list.m_Families[1].m_ID));
    Press(VK_RIGHT);
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(list.m_Families[1].m_ID));
    list.SelectUngroupedFamily();
    Press(VK_SPACE, " ");
    EXPECT_TRUE(list.m_UngroupedExpanded);
    EXPECT_EQ(Selected(), "U");
}

TEST_F(GuestListTest, TypeAheadFindsTheFirstFamilyAtOrAfterTheLetters)
{
    // Two more families make a run of names starting with B and one that starts with an accented
    // capital, for the letter and accent cases.
    AddFamily("Émile");
    AddFamily("Brown");
    frmGuestList& list = Open(); // Adams, Baker, Brown, Clark, Émile
    // The key code and the typed text are passed apart; the search reads the text, so key '2' with
    // text "é" searches for é.
    Press('B', "b");
    EXPECT_EQ(list.m_FamilyRows.IsSelected(list.m_Families[FamilyIndex("Baker")].m_ID), true);
    Press('R', "r"); // "br"
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(list.m_Families[FamilyIndex("Brown")].m_ID));
    // Firing the timer stands in for half a second without a letter and empties the typed text, so
    // the next letter starts a new search.
    list.FireTimer(TYPEAHEAD_TIMER); // half a second without a letter
    EXPECT_TRUE(list.m_TypeAhead.IsEmpty());
    Press('C', "c");
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(list.m_Families[FamilyIndex("Clark")].m_ID));
    list.FireTimer(TYPEAHEAD_TIMER);
    Press('2', "é");
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(list.m_Families[FamilyIndex("Émile")].m_ID));
    list.FireTimer(TYPEAHEAD_TIMER);
    // When no family sorts at or after the text, the selection is left as it was.
    Press('Z', "z"); // nothing sorts after z: the selection stays
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(list.m_Families[FamilyIndex("Émile")].m_ID));
    list.FireTimer(TYPEAHEAD_TIMER);
    Press('3', "3");
    // Neither a digit nor a letter typed with Ctrl reaches the search text, and the selection
    // stays.
    Press('A', "a", MK_CONTROL);
    EXPECT_TRUE(list.m_TypeAhead.IsEmpty()); // digits and Ctrl never search
    EXPECT_TRUE(list.m_FamilyRows.IsSelected(list.m_Families[FamilyIndex("Émile")].m_ID));
}

TEST(TypeAheadRoutine, TakesTypedLettersLowered)
{
    CTypeAhead search;
    // Text is kept lower-cased. A true second argument refuses the letter, and the apostrophe is
    // refused while the third argument is true but taken when it is false.
    EXPECT_TRUE(search.Add("É", false, true));
    EXPECT_FALSE(search.Add("'", false, true));
    EXPECT_TRUE(search.Add("'", false, false));
    EXPECT_FALSE(search.Add("m", true, true));
    EXPECT_EQ(search.Text(), "é'");
    // A name is reached when it sorts at or after the typed text, case aside: "éz" comes after
    // "é'", but "é" comes before it.
    EXPECT_TRUE(search.IsReachedBy("Éz"));
    EXPECT_FALSE(search.IsReachedBy("É"));
}

TEST_F(GuestListTest, OneWheelNotchMovesTheThumbTwentyPixels)
{
    AddManyFamilies(100);
    frmGuestList& list = Open();
    ASSERT_TRUE(list.m_ScrollBar.m_Visible);
    double thumb = list.m_ScrollBar.m_ThumbPos;
    // A wheel delta of -120 is one notch down. The thumb moves 20 pixels, and the offset moves the
    // matching share of the content: 20 x total height / track length.
    m_Driver.Wheel(CPoint(200, 200), -120);
    CWndDriver::ProcessEvents();
    EXPECT_DOUBLE_EQ(list.m_ScrollBar.m_ThumbPos, thumb + 20);
    int expected = static_cast<int>(20.0 * list.m_ScrollTotal / list.m_ScrollBar.m_TrackLength);
    EXPECT_NEAR(list.m_ScrollOffset, expected, 1);
    // Three notches up after one down go past the top, and the offset must stop at 0, not go
    // negative.
    m_Driver.Wheel(CPoint(200, 200), 240);
    m_Driver.Wheel(CPoint(200, 200), 120);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(list.m_ScrollOffset, 0); // stops at the top
}

TEST_F(GuestListTest, SelectingAFamilyBelowTheViewScrollsItIn)
{
    AddManyFamilies(100);
    frmGuestList& list = Open();
    int last = list.m_FamilyCount - 1;
    // The first selection lets the paint place the far row; the second, after it, is the one
    // expected to scroll the row into view.
    list.SelectFamily(last);
    CWndDriver::ProcessEvents();
    list.SelectFamily(last); // now that the paint has placed it
    CWndDriver::ProcessEvents();
    // The header's lower edge is 28 pixels below its top, and 533 is the list's bottom, so the row
    // is scrolled just far enough.
    EXPECT_EQ(list.FamilyTop(last) + 28, 533); // its bottom at the list's bottom
    list.SelectFamily(0);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(list.m_ScrollOffset, 0);
    EXPECT_EQ(list.FamilyTop(0), 84);
}

TEST_F(GuestListTest, PressesOutsideTheStripsClearTheSelectionAndTheExpandBoxToggles)
{
    frmGuestList& list = Open();
    list.SelectFamily(0);
    // Presses at y 500 fall below all content. In the expand-box strip and the scroll-bar strip
    // they keep the selection; only a press in the list's own area clears it, leaving just the
    // add-family button on.
    ClickAt(CPoint(30, 500)); // the expand-box strip: nothing there, selection kept
    EXPECT_EQ(Selected(), "0");
    ClickAt(CPoint(490, 500)); // the scroll-bar strip
    EXPECT_EQ(Selected(), "0");
    ClickAt(CPoint(300, 500)); // empty list area
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Buttons(), "10000");

    // The expand box of the third family, 11 pixels down its header; each click toggles the box
    // and also selects the family.
    CPoint box(31, list.FamilyTop(2) + 11);
    ClickAt(box);
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(list.m_Families[2].m_ID));
    EXPECT_EQ(Selected(), "2");
    ClickAt(box);
    EXPECT_FALSE(list.m_FamilyRows.IsExpanded(list.m_Families[2].m_ID));
    EXPECT_EQ(Selected(), "2");
}

TEST_F(GuestListTest, ShiftClicksCycleTheStatusAndStoreIt)
{
    frmGuestList& list = Open();
    list.m_FamilyRows.SetExpanded(list.m_Families[0].m_ID, true);
    list.LayoutRows();
    CWndDriver::ProcessEvents();
    // Centre of the status icon on the first guest row of the first family, at row top 110.
    CPoint status(53, 110 + 2 + 7);
    const CGuestRecord& ann = list.m_Families[0].m_Guests[0];
    ClickAt(status); // without Shift nothing changes
    EXPECT_EQ(ann.m_InvitationStatus, "Unsent");
    // Shift is held down through the driver as well as passed with each click, so both the key
    // state and the click flags show it.
    m_Driver.KeyDown(VK_SHIFT, CString(), MK_SHIFT);
    // With Shift each click moves the status one step along Unsent, Sent, Accepted and back to
    // Unsent, and each step is stored at once.
    const char* cycle[] = {"Sent", "Accepted", "Unsent"};
    for (const char* next : cycle) {
        ClickAt(status, MK_SHIFT);
        EXPECT_EQ(ann.m_InvitationStatus, next);
        EXPECT_EQ(StoredStatus(ann.m_ID), next);
    }
    // One more Shift-click before Shift is released leaves the stored status at Sent; the direct
    // update below then replaces it.
    ClickAt(status, MK_SHIFT);
    m_Driver.KeyUp(VK_SHIFT);
    int annId = ann.m_ID;
    Execute(CString::Formatted("UPDATE Guests SET InvitationStatus='Declined' WHERE ID=%i", annId));
    // The window is rebuilt so the status is read back from the database rather than from the old
    // records.
    m_List->DestroyWindow();
    frmGuestList& again = Open();
    EXPECT_EQ(again.m_Families[0].m_Guests[0].m_InvitationStatus, "Declined"); // the stored status shows
    again.m_FamilyRows.SetExpanded(again.m_Families[0].m_ID, true);
    again.LayoutRows();
    CWndDriver::ProcessEvents();
    m_Driver.KeyDown(VK_SHIFT, CString(), MK_SHIFT);
    ClickAt(status, MK_SHIFT);
    m_Driver.KeyUp(VK_SHIFT);
    // Declined is outside the cycle, so a Shift-click leaves it as it is and raises no notice.
    EXPECT_EQ(again.m_Families[0].m_Guests[0].m_InvitationStatus, "Declined"); // never changes
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(GuestListTest, AFailedStatusWriteKeepsTheOldStatusAndSaysSoOnce)
{
    frmGuestList& list = Open();
    // The trigger aborts every update of the guests table, so the status write must fail.
    Execute("CREATE TRIGGER NoStatus BEFORE UPDATE ON Guests BEGIN SELECT RAISE(ABORT, 'refused'); END");
    list.CycleInvitationStatus(list.m_Families[0].m_ID, list.m_Families[0].m_Guests[0].m_ID);
    EXPECT_EQ(list.m_Families[0].m_Guests[0].m_InvitationStatus, "Unsent");
    // A failed write leaves the record's old status in place and raises exactly one notice.
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(GuestListTest, EmailOpensAMailLinkForTheSelectedGuest)
{
    frmGuestList& list = Open();
    list.SelectFamilyGuest(0, 1);
    CWndDriver::ProcessEvents();
    CRect button;
    ASSERT_TRUE(m_Driver.FindElement("EmailGuest", button));
    // Clicks the middle of the e-mail button as a user would, rather than calling the command.
    ClickAt(CPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(m_Opened[0], "mailto:al@example.org");
    // The same command also works for a guest of no family when called directly.
    list.SelectUngroupedGuest(0);
    list.EmailSelectedGuest();
    EXPECT_EQ(m_Opened.back(), "mailto:zoe@example.org");
}

TEST_F(GuestListTest, TheTutorialIsOfferedOnceAndYesShowsTheFirstBox)
{
    // Marks the first tutorial step as still to be shown, so opening the screen offers the
    // tutorial.
    Execute("UPDATE Help SET ShowHelp='Yes' WHERE FormName='GuestList' AND HelpName='FirstAddFamily'");
    int offers = 0;
    // The handler counts every modal that comes up and accepts it, so a second offer would raise
    // the count.
    CWndDriver::WhenModalShown([&offers](CDialog& d) {
        ++offers;
        static_cast<frmTutorialPrompt&>(d).OnAccept(); // "Yes Please"
    });
    frmGuestList& list = Open(0);
    // Waits for the single offer and for the notice that follows acceptance; both come after the
    // window is open rather than during it.
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return offers == 1 && m_Notices.size() == 1; }));
    EXPECT_NE(m_Notices[0].Find("We have added a single family for you called 'Sample'"), -1);
    EXPECT_TRUE(list.m_FamilyRows.IsExpanded(list.m_Families[0].m_ID));
    // Accepting moves the tutorial to stage 2 and stores that stage, while the first-step flag
    // stays at Yes.
    EXPECT_EQ(list.m_HelpStage, 2);
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='GuestList' AND HelpName='HelpStage'"), "2");
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='GuestList' AND HelpName='FirstAddFamily'"), "Yes");
    // A repaint and 50 milliseconds of events must bring no second offer and no second notice.
    list.Invalidate(FALSE);
    CWndDriver::RunFor(50);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(GuestListTest, NeverStoresTheRefusal)
{
    // The modal is answered with the refusal, which is expected to store stage 999.
    CWndDriver::WhenModalShown([](CDialog& d) { static_cast<frmTutorialPrompt&>(d).OnNext(1); }); // "Never"
    frmGuestList& list = Open(0);
    // Waits on the stage because the answer arrives after the window has opened.
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return list.m_HelpStage == 999; }));
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='GuestList' AND HelpName='HelpStage'"), "999");
}

TEST_F(GuestListTest, PrintedLines)
{
    struct {
        const char *a1, *a2, *a3, *county, *phone, *expected;
    } cases[] = {
        {"", "", "", "", "555", "   -    Phone:555"},
        {"1", "Lane", "", "", "", "1 Lane"},
        {"1", "", "Town", "Shire", "", "1, Town, Shire"},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmGuestList::FamilyAddressLine(FamilyWith(c.a1, c.a2, c.a3, c.county, "PC", c.phone)), c.expected);
    CGuestRecord g;
    g.m_FirstName = "Ann";
    // A guest line starts with a six-space indent; the line for a guest of no family adds a dash
    // and the phone after the name.
    EXPECT_EQ(frmGuestList::GuestLine(g), "      Ann ");
    g.m_MiddleNames = "B";
    g.m_LastName = "Lee";
    g.m_Phone = "77";
    EXPECT_EQ(frmGuestList::UngroupedGuestLine(g), "      Ann B Lee   -   77");
}

TEST_F(GuestListTest, TheExportWritesEveryFamilyWithItsGuests)
{
    frmGuestList& list = Open();
    CTempFolder folder;
    // The file goes in a temporary folder, and the file dialog's answer is queued beforehand, so
    // the export runs with no dialog on screen.
    std::string path = (std::filesystem::path(folder.Path()) / "guests.txt").string();
    CFileDialog::QueueTestAnswer(IDOK, path.c_str());
    list.PrintListToFile();
    // Read in binary, so the expected text can check the CRLF line ends byte for byte.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // Each block ends with a rule of 80 underscores. A line of one space then opens the next
    // heading, and every family the fixture adds prints the address line "1 Lane".
    std::string rule(80, '_');
    std::string expected = "Guest List\r\n" + rule + "\r\n \r\nAdams Family\r\n1 Lane\r\n      Ann Adams\r\n"
                           "      Al Adams\r\n" + rule + "\r\n \r\nBaker Family\r\n1 Lane\r\n" + rule +
                           "\r\n \r\nClark Family\r\n1 Lane\r\n      Cy Clark\r\n" + rule +
                           "\r\n \r\nUngrouped Guests\r\n      Zoë O'Brien   -   0123\r\n" + rule + "\r\n";
    EXPECT_EQ(bytes.str(), expected);
}

TEST_F(GuestListTest, APrintedNameTooLongForThePageIsCutWithDotsOnOneLine)
{
    CRecordingPrinter printer;
    frmGuestList& list = Open();
    for (const CString& name : {LongLatinName(), LongCjkName()}) {
        // The long name is both the heading of the first family and the line of the guest of no
        // family, so each must be cut.
        list.m_UngroupedGuests[0].m_FirstName = name;
        list.m_Families[0].m_FamilyName = name;
        list.PrintList();
        const CPrintRecord& job = printer.LastJob();
        // The right margin is one twentieth of the page width; no text run may pass it.
        const int margin = job.width / 20;
        // The page's lines: runs on one baseline (a fallback font makes
        // several) follow each other without overlap.
        std::vector<CPrintedText> lines;
        for (const CPrintedText& run : job.pages.at(0).texts) {
            EXPECT_LE(run.right, job.width - margin) << run.text.ToUtf8();
            // Runs on one baseline are joined into one line, and each must start where the one
            // before it ended, allowing a pixel; a new line must sit below the last, so a name
            // wrapped onto two lines fails.
            if (!lines.empty() && lines.back().baseline == run.baseline) {
                EXPECT_GE(run.x, lines.back().right - 1) << run.text.ToUtf8();
                lines.back().text += run.text;
                lines.back().right = run.right;
            } else {
                EXPECT_TRUE(lines.empty() || run.baseline > lines.back().baseline) << run.text.ToUtf8();
                lines.push_back(run);
            }
        }
        int names = 0;
        for (const CPrintedText& line : lines)
            if (line.text.Find(name.Left(12)) >= 0) {
                ++names;
                EXPECT_EQ(line.text.Right(3), CString("...")) << line.text.ToUtf8();
                EXPECT_GT(line.right, job.width - margin - job.width / 10) << "cut at the margin";
            }
        EXPECT_EQ(names, 2) << "the family's heading and the guest's line: " << name.ToUtf8();
    }
}

TEST_F(GuestListTest, ThePrintoutListsFamiliesThenTheUngroupedGuests)
{
    CRecordingPrinter printer;
    frmGuestList& list = Open();
    list.PrintList();
    ASSERT_EQ(printer.JobCount(), 1);
    CString text = printer.LastJob().pages.at(0).Text();
    // The positions must rise in this order: title, first family, a guest of the last family, the
    // Ungrouped heading, then the guest of no family with the phone.
    int title = text.Find("Guest List");
    int adams = text.Find("Adams Family");
    int cy = text.Find("Cy Clark");
    int ungrouped = text.Find("Ungrouped Guests");
    int zoe = text.Find("Zoë O'Brien   -   0123");
    EXPECT_TRUE(title >= 0 && title < adams && adams < cy && cy < ungrouped && ungrouped < zoe) << text.ToUtf8();

    // With the tables empty the printout still carries the Ungrouped heading but no family
    // heading.
    Execute("DELETE FROM Guests");
    Execute("DELETE FROM Families");
    m_List->DestroyWindow();
    Open().PrintList();
    ASSERT_EQ(printer.JobCount(), 2);
    CString empty = printer.LastJob().pages.at(0).Text();
    EXPECT_NE(empty.Find("Ungrouped Guests"), -1);
    EXPECT_EQ(empty.Find("Family"), -1);
}

// The guest list printed through a real scheduler of the test's own with
// one queue, the default, writing its jobs to a file.
class GuestListQueueTest : public GuestListTest {
protected:
    void SetUp() override
    {
        GuestListTest::SetUp();
        // Skips the cases where no scheduler can be started. The queue is made the default, so the
        // print goes to it without a choice.
        REQUIRE_SCHEDULER(m_Cups);
        ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    }
    void TearDown() override
    {
        // Puts the print system's wait bound back to 0, since one case below raises it.
        CPrintSystem::SetAnswerBound(std::chrono::milliseconds(0));
        GuestListTest::TearDown();
    }
    CCupsScheduler m_Cups;
};

TEST_F(GuestListQueueTest, ThePrintoutReachesTheQueueWithoutANotice)
{
    Open().PrintList();
    EXPECT_TRUE(m_Notices.empty());
    ASSERT_FALSE(m_Cups.WaitForDocument("VirtualPDF", 20000).empty()) << m_Cups.Log();
    const std::string text = CPdfJobs::Text(m_Cups.QueueFile("VirtualPDF"));
    const size_t title = text.find("Guest List"), adams = text.find("Adams Family"), zoe = text.find("Zoë O'Brien");
    EXPECT_TRUE(title != std::string::npos && adams != std::string::npos && zoe != std::string::npos &&
                title < adams && adams < zoe)
        << text;
}

// Counts the paints the windows receive.
class CPaintCounter : public QObject {
public:
    int m_Paints = 0;

protected:
    // Returning false lets every event go on to its window; the filter only counts paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_Paints;
        return false;
    }
};

TEST_F(GuestListQueueTest, WhileTheSchedulerIsStoppedTheListPaintsAndThenTheDocumentIsSaved)
{
    // The print system waits at most 1.5 seconds for the scheduler before saving the document.
    CPrintSystem::SetAnswerBound(std::chrono::milliseconds(1500));
    frmGuestList& list = Open();
    // The same printout taken by the scheduler at once: the work beside the wait.
    const auto work = time_bound::TimeOf([&] { list.PrintList(); });
    ASSERT_TRUE(m_Notices.empty());
    CPaintCounter counter;
    qApp->installEventFilter(&counter);
    // Asks for a repaint every 100 milliseconds; the paints counted while the scheduler is paused
    // show the window kept drawing during the wait.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] { list.Invalidate(FALSE); });
    repaint.start(100);
    m_Cups.Pause();
    const auto start = std::chrono::steady_clock::now();
    list.PrintList();
    const auto took = std::chrono::steady_clock::now() - start;
    m_Cups.Resume();
    repaint.stop();
    qApp->removeEventFilter(&counter);

    // The wait must take the bound once, plus the print's own work, and not more.
    EXPECT_LT(took, time_bound::BoundBesideWork(std::chrono::milliseconds(1500), work))
        << "the bound once, and the printout's own work";
    EXPECT_GE(counter.m_Paints, 5) << "the list painted while it waited";
    // With no answer the document is saved under the documents folder taken from the environment,
    // and one notice names the saved file.
    const std::string pdf = std::string(std::getenv("XDG_DOCUMENTS_DIR")) + "/Orvanta - Guest List.pdf";
    EXPECT_NE(CPdfJobs::Text(pdf).find("Adams Family"), std::string::npos);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0].ToUtf8(), "The print system did not answer, so the document was saved as " + pdf);
}

} // namespace
