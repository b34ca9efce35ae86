// The wedding party screen: loading with the title repair, the chart's
// geometry and scrolling, presses with the selection and tool buttons, the
// member popups with their GuestID rule, removal, printing and the export,
// and the group popups nothing else opens.

#include "CGuestsFixture.h"

#include "guests/CWeddingPartyChart.h"
#include "guests/frmWeddingParty.h"
#include "guests/frmWeddingPartyGroupPopup.h"
#include "guests/frmWeddingPartyGuestPopup.h"

#include "framework/frmConfirm.h"
#include "shell/frmHyperHelp.h"

#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Each test starts with empty member tables and no guests. The category tables are not cleared
// here, so the tests rely on the groups the base fixture leaves: eight on the bride's side and six
// on the groom's, as the counts below show. m_Screen holds the one open screen; Open replaces it
// and TearDown destroys it.
class WeddingPartyTest : public CGuestsFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first, so its connection is open before the deletes below run
        // against it.
        CGuestsFixture::SetUp();
        Execute("DELETE FROM WeddingPartyBrideGuests");
        Execute("DELETE FROM WeddingPartyGroomGuests");
        Execute("DELETE FROM Guests");
        // Every test but the welcome one starts from this stage value. The welcome test overwrites
        // it with '1' to make its notice appear.
        Execute("UPDATE Help SET ShowHelp='999' WHERE FormName='WeddingParty' AND HelpName='HelpStage'");
    }
    void TearDown() override
    {
        // The window is destroyed only while the driver still holds one. The pointer is then
        // dropped before the base fixture's teardown runs.
        if (m_Screen && m_Driver.Window())
            m_Screen->DestroyWindow();
        m_Screen.reset();
        CGuestsFixture::TearDown();
    }
    frmWeddingParty& Open()
    {
        // A screen left open by an earlier call is destroyed first. This lets a test change rows
        // and call Open again to see them loaded fresh from the database.
        if (m_Screen && m_Driver.Window())
            m_Screen->DestroyWindow();
        m_Screen = std::make_unique<frmWeddingParty>();
        m_Driver.Open(*m_Screen);
        // Messages queued by the opening are handled before the caller reads the screen's state.
        CWndDriver::ProcessEvents();
        return *m_Screen;
    }
    static const char* Table(bool bride) { return bride ? "WeddingPartyBrideGuests" : "WeddingPartyGroomGuests"; }
    static int GroupId(bool bride, const char* title)
    {
        // The side picks the category table. EscapeQuotes lets titles with an apostrophe, such as
        // "Groom's Men", go into the quoted literal.
        const char* table = bride ? "WeddingPartyBrideGuestsCategories" : "WeddingPartyGroomGuestsCategories";
        return Value(CString::Formatted("SELECT ID FROM %s WHERE WeddingPartyGuestCategoryTitle='%s'", table,
                                        EscapeQuotes(title)))
            .ToInt();
    }
    static int Place(bool bride, const char* title, const char* name, int myIndex, int guestId = 0)
    {
        // The member lands in the group found by title, with MyIndex as given and GuestID 0 unless
        // a guest is passed. The result of Insert serves as the new row's ID: the edit tests pass
        // it on as m_MemberID.
        return Insert(CString::Formatted(
            "INSERT INTO %s (CategoryID, GuestID, WeddingPartyGuestTitle, MyIndex) VALUES (%i, %i, '%s', %i)",
            Table(bride), GroupId(bride, title), guestId, EscapeQuotes(name), myIndex));
    }
    static void PlaceMany(bool bride, const char* title, int count)
    {
        // For example, a count of 3 for "Bridesmaids" stores "Bridesmaids 1" to "Bridesmaids 3"
        // with MyIndex 0 to 2. A count of 0 stores nothing.
        for (int i = 0; i < count; ++i)
            Place(bride, title, CString::Formatted("%s %i", title, i + 1).ToUtf8().c_str(), i);
    }
    void ClickAt(CPoint point)
    {
        // The pointer moves first, so hover state matches the click point as it would with a real
        // mouse.
        m_Driver.MouseMove(point);
        m_Driver.Click(point);
        CWndDriver::ProcessEvents();
    }
    void ClickButton(const char* key)
    {
        // A failed ASSERT here only returns from this helper. The calling test goes on and shows
        // the failure with the key.
        ASSERT_TRUE(m_Driver.ClickElement(key)) << key;
        CWndDriver::ProcessEvents();
    }
    // "1" enabled, "0" disabled: Add, Edit, Delete.
    CString Buttons()
    {
        CString s;
        // The order is fixed, so "011" means Add greyed while Edit and Delete are enabled.
        for (const char* key : {"AddWeddingPartyGuest", "Edit", "Delete"})
            s += m_Screen->m_ToolButtons.IsEnabled(key) ? "1" : "0";
        return s;
    }
    CString Names(bool bride, const char* title)
    {
        CString s;
        // Only the first count entries of the side's group array are read. Every group whose title
        // matches adds its members, comma-separated, so an unknown title gives an empty string.
        const auto& groups = bride ? m_Screen->m_BrideGroups : m_Screen->m_GroomGroups;
        int count = bride ? m_Screen->m_BrideGroupCount : m_Screen->m_GroomGroupCount;
        for (int i = 0; i < count; ++i)
            if (groups[i].m_Title == title)
                for (int j = 0; j < groups[i].m_MemberCount; ++j)
                    s += (s.IsEmpty() ? "" : ",") + groups[i].m_Members[j].m_Title;
        return s;
    }
    static CString Stored(bool bride, const CString& column)
    {
        CString s;
        CDbRecordset rows;
        // Rows come back in ID order, which is insertion order. For example, three members and the
        // MyIndex column give "Tom=0;Max=2;Tom=0;".
        rows.Open(g_MainConnection,
                  (CString("SELECT WeddingPartyGuestTitle, ") + column + " FROM " + Table(bride) + " ORDER BY ID")
                      .ToUtf8());
        for (; !rows.IsEOF(); rows.MoveNext())
            s += ReadFieldString(rows, "WeddingPartyGuestTitle") + "=" + ReadFieldString(rows, column) + ";";
        return s;
    }
    static void Refuse(const char* table, const char* what)
    {
        // The trigger aborts the given statement on the table, so the screen's own write fails.
        // Its name, refuse_<table>_<statement>, is what a test drops to lift the refusal.
        Execute(CString::Formatted("CREATE TRIGGER refuse_%s_%s BEFORE %s ON %s BEGIN SELECT RAISE(ABORT, "
                                   "'refused'); END",
                                   table, what, what, table));
    }
    // 'Y' sends "y". Any other key sends "n".
    static void Answer(CDialog& d, UINT key) { CWndDriver(&d).PressKey(key, key == 'Y' ? "y" : "n"); }

    // Owned here so TearDown can destroy the window even when a test fails partway.
    std::unique_ptr<frmWeddingParty> m_Screen;
    // Opens the screen and feeds it mouse, key and element clicks.
    CFormDriver m_Driver;
};

// The middle of a single role's name row.
CPoint NameRow(int x, int y) { return CPoint(x + 50, y + 18 + 9); }

TEST_F(WeddingPartyTest, LoadingRepairsTheOldTitleAndKeepsEveryRow)
{
    // Amy goes into Bridesmaids before the rename. The repaired group must still hold her, so the
    // repair changes the title and not the group's ID.
    Place(true, "Bridesmaids", "Amy", 0);
    Execute("UPDATE WeddingPartyBrideGuestsCategories SET WeddingPartyGuestCategoryTitle='Bride''s Maids' "
            "WHERE WeddingPartyGuestCategoryTitle='Bridesmaids'");
    // An extra groom's group at MyIndex 6 is loaded as the seventh groom's group, but no chart box
    // belongs to it.
    Execute("INSERT INTO WeddingPartyGroomGuestsCategories (WeddingPartyGuestCategoryTitle, MyIndex) VALUES "
            "('Ushers', 6)");
    Place(false, "Ushers", "Ned", 0);
    Place(true, "Mother of the Bride", "Mum One", 0);
    Place(true, "Mother of the Bride", "Mum Two", 1);
    Place(true, "Mother of the Bride", "Mum Three", 2);
    // A member of no group of its side is never loaded.
    Execute("INSERT INTO WeddingPartyBrideGuests (CategoryID, GuestID, WeddingPartyGuestTitle, MyIndex) "
            "VALUES (999, 0, 'Lost', 0)");
    frmWeddingParty& s = Open();

    // No category keeps the old title after loading; the rename is written back to the table.
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuestsCategories WHERE WeddingPartyGuestCategoryTitle='Bride''s "
                    "Maids'"),
              0);
    EXPECT_EQ(Names(true, "Bridesmaids"), "Amy");
    // Eight bride's groups and seven groom's groups: the fixture's six plus Ushers.
    EXPECT_EQ(s.m_BrideGroupCount, 8);
    EXPECT_EQ(s.m_GroomGroupCount, 7);
    EXPECT_EQ(s.m_GroomGroups[6].m_Title, "Ushers");
    EXPECT_EQ(s.m_GroomGroups[6].m_MemberCount, 1);
    // Drawn nowhere: no box takes the extra title.
    const CWeddingPartyChart chart = s.Chart();
    // Kinds 1 to 14 are the chart's fourteen boxes. None of them maps to the seventh groom's
    // group.
    for (int kind = 1; kind <= 14; ++kind)
        EXPECT_NE(chart.GroupOf(kind), &s.m_GroomGroups[6]) << kind;
    // A single role keeps all three; the first by MyIndex is the one shown.
    EXPECT_EQ(Names(true, "Mother of the Bride"), "Mum One,Mum Two,Mum Three");
    EXPECT_EQ(chart.GroupOf(3)->m_Members[0].m_Title, "Mum One");
    // After opening, the Hits row 1 reads 1 in PlanWeddingParty.
    EXPECT_EQ(Value("SELECT PlanWeddingParty FROM Hits WHERE ID=1"), "1");
}

TEST_F(WeddingPartyTest, TheChartGrowsWithItsListsAndScrollsWithinIt)
{
    // Each case gives member counts for four lists and the expected chart height and box tops.
    // Each member after a list's first adds one 17-pixel row. Five bridesmaids add 4 × 17 = 68,
    // moving the page boys from 355 to 423. Four others add 3 × 17 = 51, making the height 446.
    struct {
        int bridesmaids, pageBoys, groomsMen, others;
        int height, pageBoysTop, flowerGirlsTop, othersTop;
    } const cases[] = {
        {0, 0, 0, 0, 395, 355, 408, 461},
        {1, 1, 1, 1, 395, 355, 408, 461},   // one member takes the room of none
        {5, 0, 0, 0, 463, 423, 476, 529},   // bridesmaids push the lower boxes down 68
        {5, 3, 0, 0, 497, 423, 510, 563},
        {0, 0, 10, 0, 442, 355, 408, 508},  // groom's men reach below the bride's column
        {0, 0, 0, 4, 446, 355, 408, 461},
    };
    for (const auto& c : cases) {
        Execute("DELETE FROM WeddingPartyBrideGuests");
        Execute("DELETE FROM WeddingPartyGroomGuests");
        PlaceMany(true, "Bridesmaids", c.bridesmaids);
        PlaceMany(true, "Page Boy", c.pageBoys);
        PlaceMany(false, "Groom's Men", c.groomsMen);
        // With no members the chart is 395 high. Ten groom's men lengthen the groom's column by
        // only 47 beyond the bride's, so the height becomes 442 and the lower boxes move down 47.
        PlaceMany(true, "Other Party Members", c.others);
        frmWeddingParty& s = Open();
        const CWeddingPartyChart chart = s.Chart();
        SCOPED_TRACE(testing::Message() << c.bridesmaids << "/" << c.pageBoys << "/" << c.groomsMen << "/" << c.others);
        EXPECT_EQ(s.m_PartyHeight, c.height);
        EXPECT_EQ(chart.PageBoysTop(), c.pageBoysTop);
        EXPECT_EQ(chart.FlowerGirlsTop(), c.flowerGirlsTop);
        EXPECT_EQ(chart.OtherMembersTop(), c.othersTop);
        // The bride's-side and groom's-side boxes for other party members always share one top.
        EXPECT_EQ(chart.Box(13).m_Y, chart.Box(14).m_Y);

        // The wheel steps 10, the arrows 50, both kept within 0 and height - 415.
        const int most = std::max(0, c.height - 415);
        for (int i = 0; i < 10; ++i)
            m_Driver.Wheel(CPoint(300, 300), -120);
        CWndDriver::ProcessEvents();
        EXPECT_EQ(s.m_ScrollOffset, std::min(100, most));
        // On a chart no taller than the view, most is 0 and no arrow shows, so the click moves
        // nothing and the expectation adds no 50.
        ClickAt(CPoint(385, 520)); // the down arrow, where it shows
        EXPECT_EQ(s.m_ScrollOffset, std::min(100 + (most > 0 ? 50 : 0), most));
        m_Driver.Wheel(CPoint(300, 300), 120);
        CWndDriver::ProcessEvents();
        EXPECT_EQ(s.m_ScrollOffset, std::max(0, std::min(150, most) - 10));
        // Five steps of 50 cover 250, more than the largest offset here: 497 - 415 = 82.
        for (int i = 0; i < 5; ++i)
            ClickAt(CPoint(385, 90)); // the up arrow
        EXPECT_EQ(s.m_ScrollOffset, 0);
    }
}

TEST_F(WeddingPartyTest, TheArrowsShowOnlyForALongChart)
{
    Open();
    // With no members the chart fits the view. Five bridesmaids make it 463 high, which is long
    // enough to scroll.
    CWndImage shortChart = m_Driver.Grab();
    PlaceMany(true, "Bridesmaids", 5);
    Open();
    CWndImage longChart = m_Driver.Grab();
    // The up arrow's cell above the title box: white panel on a short chart,
    // the arrow on a long one.
    const CRect up(378, 84, 398, 100);
    // The count is of dark pixels within the cell where the up arrow is drawn.
    EXPECT_EQ(shortChart.CountDark(up), 0);
    EXPECT_GT(longChart.CountDark(up), 20);
    // Scrolled, the upper boxes slide under the panel's top edge and are cut at 81.
    m_Screen->ScrollBy(40);
    CWndDriver::ProcessEvents();
    CWndImage scrolled = m_Driver.Grab();
    // The pixel above the cut at 81 matches the unscrolled picture, so a scrolled box never paints
    // over the area above the panel.
    EXPECT_EQ(scrolled.Pixel(330, 79), longChart.Pixel(330, 79));
}

// Only the list rows in view are drawn: scrolled on by any step, the chart
// shows the picture it showed before, moved up by that step, with nothing
// missing at the view's top or bottom edge (the two arrows stay put).
TEST_F(WeddingPartyTest, AScrolledChartShowsTheSamePictureMovedUp)
{
    PlaceMany(true, "Bridesmaids", 30);
    PlaceMany(true, "Page Boy", 6);
    PlaceMany(false, "Groom's Men", 45);
    PlaceMany(true, "Other Party Members", 12);
    PlaceMany(false, "Other Party Members", 3);
    frmWeddingParty& s = Open();
    // Below the groom's men heading (18 pixels), 20 rows of 17 pixels, plus 8 to reach the middle
    // of the 21st row, which is index 20.
    ClickAt(CPoint(540, PARTY_LIST_TOP + 18 + 17 * 20 + 8)); // the 21st groom's man
    ASSERT_EQ(s.m_SelectedMember, 20);
    // The pointer is moved off the chart so no hover highlight differs between grabs.
    m_Driver.MouseMove(CPoint(5, 5));
    CWndDriver::ProcessEvents();
    // The arrow cells stay still while the picture moves, so a pixel is skipped whenever either of
    // its two compared positions lies in an arrow cell.
    auto arrow = [](int x, int y) { return x >= 378 && x < 398 && ((y >= 84 && y < 104) || (y >= 518 && y < 538)); };
    CWndImage before = m_Driver.Grab();
    int offset = s.m_ScrollOffset;
    const int most = s.m_PartyHeight - PARTY_VIEW_HEIGHT;
    // An offset above 500 makes the loop take many steps across the long lists.
    ASSERT_GT(most, 500);
    // Three notches per step. The last step is cut short at the largest offset, which is why the
    // distance moved is measured and not assumed.
    while (offset < most) {
        for (int notch = 0; notch < 3; ++notch)
            m_Driver.Wheel(CPoint(300, 300), -120);
        CWndDriver::ProcessEvents();
        const CWndImage after = m_Driver.Grab();
        const int moved = s.m_ScrollOffset - offset;
        ASSERT_GT(moved, 0);
        int differing = 0;
        // The pixel now at y must equal the one that was at y + moved, for every row that still
        // falls inside the view after the shift.
        for (int y = frmWeddingParty::kViewTop + 1; y + moved < frmWeddingParty::kViewBottom; ++y)
            for (int x = 26; x < 750; ++x)
                if (!arrow(x, y) && !arrow(x, y + moved))
                    differing += after.Pixel(x, y) != before.Pixel(x, y + moved) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "scrolled from " << offset << " by " << moved;
        // Each step is compared with the picture just before it, not with the first one.
        before = after;
        offset = s.m_ScrollOffset;
    }
}

// With no row selected, a click on a greyed button opens nothing and
// removes nobody.
TEST_F(WeddingPartyTest, AClickOnAGreyedButtonDoesNothing)
{
    Place(true, "Bridesmaids", "Amy", 0);
    Open();
    ASSERT_EQ(Buttons(), "000");
    EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{});
    // Amy is still in her group, so Delete's greyed button removed nobody.
    EXPECT_EQ(Names(true, "Bridesmaids"), "Amy");
}

TEST_F(WeddingPartyTest, PressesSelectRowsAndSetTheButtons)
{
    Place(true, "Bridesmaids", "Amy", 0);
    Place(true, "Bridesmaids", "Bea", 1);
    frmWeddingParty& s = Open();
    EXPECT_EQ(Buttons(), "000");
    // In these cases a member row's kind is its box's kind plus 20: 29 is a bridesmaid under
    // heading 9. The list heading starts at 302, and each 17-pixel row starts 18 below it. Add
    // stays enabled on a list row, while an empty single place offers Add alone.
    struct {
        CPoint at;
        int kind, member;
        const char* buttons;
    } const cases[] = {
        {NameRow(127, 141), 1, 0, "100"},      // the empty bride's name row selects her title
        {CPoint(200, 150), 1, 0, "100"},
        {CPoint(180, 310), 9, 0, "100"},       // a list's heading
        {CPoint(180, 302 + 18 + 8), 29, 0, "111"},
        {CPoint(180, 302 + 18 + 17 + 8), 29, 1, "111"},
        {CPoint(180, 302 + 18), 29, 0, "111"}, // the shared edge: the lower row wins
        {CPoint(180, 302 + 18 + 17), 29, 1, "111"},
        {CPoint(540, 302 + 18 + 8), 10, 0, "100"}, // the empty groom's men's row
        {CPoint(540, 478 + 9), 14, 0, "100"}, // below the longer bride's column
        {CPoint(700, 120), 0, 0, "000"},       // empty panel
    };
    for (const auto& c : cases) {
        ClickAt(c.at);
        EXPECT_EQ(s.m_SelectionKind, c.kind) << c.at.x << "," << c.at.y;
        EXPECT_EQ(s.m_SelectedMember, c.member) << c.at.x << "," << c.at.y;
        EXPECT_EQ(Buttons(), c.buttons) << c.at.x << "," << c.at.y;
    }
    // Once the bride is entered her name row is a member row, and a press on
    // the title's lower edge selects it too.
    Place(true, "The Bride", "Jane Sample", 0);
    Open();
    ClickAt(NameRow(127, 141));
    EXPECT_EQ(m_Screen->m_SelectionKind, 21);
    EXPECT_EQ(Buttons(), "011");
    // y 159 lies on the title's lower edge, above the name row's middle at 168, and still selects
    // the member.
    ClickAt(CPoint(200, 159));
    EXPECT_EQ(m_Screen->m_SelectionKind, 21);
    ClickAt(CPoint(200, 150));
    EXPECT_EQ(m_Screen->m_SelectionKind, 1);
    EXPECT_EQ(Buttons(), "011"); // a filled single place takes no second person

    // Printing and navigation clear the selection.
    CRecordingPrinter printer;
    ClickButton("Print");
    EXPECT_EQ(printer.JobCount(), 1);
    EXPECT_EQ(m_Screen->m_SelectionKind, 0);
    EXPECT_EQ(Buttons(), "000");
    ClickAt(NameRow(127, 141));
    // The button asks for the venues menu with the service sub-menu and clears the selection
    // first.
    ClickButton("UpTo");
    EXPECT_EQ(m_Screen->m_SelectionKind, 0);
    EXPECT_EQ(g_RequestedScreen, "VENUESMENU");
    EXPECT_EQ(g_RequestedSubKey, "SERVICEMENU");
}

TEST_F(WeddingPartyTest, TheHoverFollowsThePointerWithoutTakingEmptyListRows)
{
    Place(true, "Page Boy", "Tom", 0);
    frmWeddingParty& s = Open();
    // Unlike a press, hover skips an empty list row but still takes a single role's empty name
    // row. With only Tom in the list, his row keeps its own bottom edge, since no lower row shares
    // it.
    struct {
        CPoint at;
        int kind, index;
    } const cases[] = {
        {NameRow(127, 141), 21, 0},               // a single role's empty row hovers like a filled one
        {CPoint(180, 302 + 18 + 8), 0, 0},        // an empty list row takes no hover
        {CPoint(180, 302 + 18), 9, 0},            // its top line belongs to the heading
        {CPoint(180, 355 + 18 + 8), 31, 0},       // the page boy
        {CPoint(180, 355 + 18 + 17), 31, 0},      // the row's own bottom edge
    };
    for (const auto& c : cases) {
        m_Driver.MouseMove(c.at);
        CWndDriver::ProcessEvents();
        EXPECT_EQ(s.m_HoverKind, c.kind) << c.at.x << "," << c.at.y;
        EXPECT_EQ(s.m_HoverIndex, c.index) << c.at.x << "," << c.at.y;
    }
}

TEST_F(WeddingPartyTest, AMissingRoleTakesNoCommand)
{
    // Without this category the Father of the Bride box has no group behind it.
    Execute("DELETE FROM WeddingPartyBrideGuestsCategories WHERE WeddingPartyGuestCategoryTitle='Father of the Bride'");
    frmWeddingParty& s = Open();
    ClickAt(NameRow(212, 194));
    // The press still selects the box's kind, but the role maps to no group index, so every button
    // stays greyed.
    EXPECT_EQ(s.m_SelectionKind, 4);
    EXPECT_EQ(s.GetGroupIndexForRole(4), -1);
    EXPECT_EQ(Buttons(), "000");
    // No popup opens (one would hold the test up), nothing is written.
    m_Driver.DoubleClick(NameRow(212, 194));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuests"), 0);
    // The call leaves the chart at 395, the empty chart's height from the growth cases.
    s.AppendMember(12345, "Nobody", "Bride", 1);
    EXPECT_EQ(s.m_PartyHeight, 395);
}

TEST_F(WeddingPartyTest, AddAndEditThroughTheScreenKeepTheListsInStep)
{
    int ann = AddGuest(0, "Ann", "Adams");
    // MyIndex 4 leaves gaps below, so the next page boy is expected at 5.
    Place(true, "Page Boy", "Tom", 4);
    frmWeddingParty& s = Open();

    // A double press on an empty place opens the add popup with its heading; Enter accepts.
    CString heading;
    // The handler runs when the modal popup shows. It records the heading, types the guest and
    // presses Enter, so Enter accepts here.
    CWndDriver::WhenModalShown([&heading](CDialog& d) {
        auto& popup = static_cast<frmAddWeddingPartyGuest&>(d);
        heading = popup.m_Heading;
        popup.SetText("Guests", "Ann Adams");
        CWndDriver(&popup).PressKey(VK_RETURN);
    });
    m_Driver.DoubleClick(NameRow(127, 141));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(heading, "CHOOSE THE BRIDE");
    EXPECT_EQ(Names(true, "The Bride"), "Ann Adams");
    // The title stays selected after the add, and Add greys because the place is now filled.
    EXPECT_EQ(s.m_SelectionKind, 1);
    EXPECT_EQ(Buttons(), "011");
    // The chart's member carries the stored row's ID, and GuestID links to Ann because the typed
    // line matches her name exactly.
    int stored = Value("SELECT ID FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle='Ann Adams'").ToInt();
    EXPECT_EQ(s.Chart().GroupOf(1)->m_Members[0].m_ID, stored);
    EXPECT_EQ(Value("SELECT GuestID FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle='Ann Adams'").ToInt(),
              ann);

    // The Add button on a page boy's row adds a page boy after the last.
    ClickAt(CPoint(180, 355 + 18 + 8));
    EXPECT_EQ(s.m_SelectionKind, 31);
    CWndDriver::WhenModalShown([](CDialog& d) {
        auto& popup = static_cast<frmAddWeddingPartyGuest&>(d);
        EXPECT_EQ(popup.m_Role, 11);
        popup.SetText("Guests", "Sam");
        CFormDriver(&popup).ClickElement("Accept");
    });
    ClickButton("AddWeddingPartyGuest");
    EXPECT_EQ(Names(true, "Page Boy"), "Tom,Sam");
    // One past Tom's MyIndex of 4, not the member count.
    EXPECT_EQ(Value("SELECT MyIndex FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle='Sam'"), "5");
    // A second page boy adds one 17-pixel row.
    EXPECT_EQ(s.m_PartyHeight, 395 + 17);
    EXPECT_EQ(s.m_SelectionKind, 31); // the new member is not selected

    // A double press on a member row edits it in place.
    ClickAt(CPoint(180, 355 + 18 + 17 + 8));
    CWndDriver::WhenModalShown([](CDialog& d) {
        auto& popup = static_cast<frmEditWeddingPartyGuest&>(d);
        EXPECT_EQ(popup.Text("Guests"), "Sam");
        popup.SetText("Guests", "Samuel");
        CFormDriver(&popup).ClickElement("Accept");
    });
    m_Driver.DoubleClick(CPoint(180, 355 + 18 + 17 + 8));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(Names(true, "Page Boy"), "Tom,Samuel");

    // Cancel changes nothing.
    CWndDriver::WhenModalShown([](CDialog& d) { CFormDriver(static_cast<frmBase*>(&d)).ClickElement("Cancel"); });
    ClickButton("Edit");
    EXPECT_EQ(Names(true, "Page Boy"), "Tom,Samuel");
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuests"), 3);
}

TEST_F(WeddingPartyTest, ThePopupsTakeHeadingAndSideFromTheRoleCode)
{
    // The add popup turns a member-row code into its box code: 29 to 9 and 34 to 14. The edit
    // popup keeps the code it was given. Heading and side follow the code in both popups.
    struct {
        bool edit;
        int code;
        const char* heading;
        const char* side;
        int roleAfter;
    } const cases[] = {
        {false, 29, "ADD A BRIDES MAID", "Bride", 9},
        {false, 13, "ADD A PARTY MEMBER", "Bride", 13},
        {false, 14, "ADD A PARTY MEMBER", "Groom", 14},
        {false, 34, "ADD A PARTY MEMBER", "Groom", 14},
        {false, 7, "CHOOSE THE MAID OF HONOUR", "Bride", 7},
        {false, 8, "CHOOSE THE BEST MAN", "Groom", 8},
        {false, 21, "", "Groom", 21},
        {true, 29, "ADD A BRIDES MAID", "Bride", 29},
        {true, 21, "CHOOSE THE BRIDE", "Bride", 21},
        {true, 22, "CHOOSE THE GROOM", "Groom", 22},
        {true, 3, "CHOOSE THE MOTHER OF THE BRIDE", "Bride", 3},
    };
    for (const auto& c : cases) {
        std::unique_ptr<frmWeddingPartyGuestPopup> popup;
        if (c.edit)
            popup = std::make_unique<frmEditWeddingPartyGuest>();
        else
            popup = std::make_unique<frmAddWeddingPartyGuest>();
        popup->m_Role = c.code;
        CFormDriver driver;
        driver.Open(*popup);
        EXPECT_EQ(popup->m_Heading, c.heading) << c.code;
        EXPECT_EQ(popup->m_Side, c.side) << c.code;
        EXPECT_EQ(popup->m_Role, c.roleAfter) << c.code;
        // Destroyed before the next case creates its popup.
        popup->DestroyWindow();
    }
}

TEST_F(WeddingPartyTest, TheAddPopupWritesTheSidesTableAtTheNextPlace)
{
    AddGuest(0, "Pat", "O'Brien");
    Execute("UPDATE Guests SET MiddleNames='Mary' WHERE FirstName='Pat'");
    // Ann's guest is declined but must still be offered. Pat's middle name goes between his first
    // and last names.
    AddGuest(0, "Ann", "Adams", "Declined");
    struct {
        std::vector<int> stored;
        int next;
    } const places[] = {{{}, 0}, {{0, 2, 4}, 5}, {{3, 9999}, 0}};
    const int others = GroupId(true, "Other Party Members");
    for (const auto& p : places) {
        Execute("DELETE FROM WeddingPartyBrideGuests");
        for (int v : p.stored)
            Place(true, "Other Party Members", "x", v);
        EXPECT_EQ(frmAddWeddingPartyGuest::NextMyIndex(others, "Bride"), p.next);
    }
    Execute("DELETE FROM WeddingPartyBrideGuests");

    // Code 13 writes the bride's table and 14 the groom's, each into its own side's Other Party
    // Members group.
    for (int code : {13, 14}) {
        frmAddWeddingPartyGuest popup;
        popup.m_Role = code;
        popup.m_CategoryID = GroupId(code == 13, "Other Party Members");
        CFormDriver driver;
        driver.Open(popup);
        // Every guest, declined ones too, middle names between.
        CDropDownPopup& list = *popup.DropDown("Guests")->m_List;
        // Both guests are listed, declined included. Ann Adams comes before Pat, who was added
        // first, so the list is not in insertion order.
        ASSERT_EQ(list.m_Count, 2);
        EXPECT_EQ(list.m_Items[0].m_Text, "Ann Adams");
        EXPECT_EQ(list.m_Items[1].m_Text, "Pat Mary O'Brien");
        EXPECT_EQ(list.m_VisibleRows, 10);
        // Empty: the notice, and the popup stays.
        popup.OnAccept();
        EXPECT_EQ(m_Notices.back(), "Please enter a name for this guest, or click 'Cancel'");
        EXPECT_TRUE(popup.IsWindowVisible());
        popup.SetText("Guests", "Pat Mary O'Brien");
        // A named accept stores the line as the title and hands back the new row's ID.
        popup.OnAccept();
        EXPECT_EQ(popup.m_GuestTitle, "Pat Mary O'Brien");
        EXPECT_GT(popup.m_NewMemberID, 0);
        popup.DestroyWindow();
    }
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuests WHERE WeddingPartyGuestTitle='Pat Mary O''Brien'"), 1);
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyGroomGuests WHERE WeddingPartyGuestTitle='Pat Mary O''Brien'"), 1);

    // A refused insert: one notice, nothing handed over, the popup stays.
    Refuse("WeddingPartyBrideGuests", "INSERT");
    frmAddWeddingPartyGuest popup;
    popup.m_Role = 9;
    popup.m_CategoryID = GroupId(true, "Bridesmaids");
    CFormDriver driver;
    driver.Open(popup);
    size_t before = m_Notices.size();
    popup.SetText("Guests", "Amy");
    popup.OnAccept();
    // Exactly one notice, no ID handed over, and the popup stays open for another try.
    EXPECT_EQ(m_Notices.size(), before + 1);
    EXPECT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ(popup.m_NewMemberID, 0);
    popup.DestroyWindow();
}

TEST_F(WeddingPartyTest, TheGuestIdFollowsWhatTheLineShows)
{
    int ann = AddGuest(0, "Ann", "Adams");
    int twin = AddGuest(0, "Ann", "Adams");
    int bo = AddGuest(0, "Bo", "Brown");
    // twin has the same name as ann and was added after her. A picked guest counts only while the
    // line still shows that guest's name; otherwise the line's text is looked up. "Ann Adamson"
    // with Bo picked gives 0, and "Ann Adams" typed gives ann, the first of that name.
    struct {
        const char* text;
        int picked;
        int guestId;
    } const cases[] = {
        {"Ann Adams", twin, twin}, // picked: the picked one, even beside a namesake
        {"Ann Adamson", bo, 0},    // picked, then typed over
        {"Bo Brown", 0, bo},       // typed exactly
        {"Ann Adams", 0, ann},     // typed: the first of that name
        {"Cy Cole", 0, 0},         // a name that is no guest
    };
    for (const auto& c : cases) {
        Execute("DELETE FROM WeddingPartyBrideGuests");
        frmAddWeddingPartyGuest popup;
        popup.m_Role = 11;
        popup.m_CategoryID = GroupId(true, "Page Boy");
        CFormDriver driver;
        driver.Open(popup);
        CDropDownBox* box = popup.DropDown("Guests");
        // The box opens with no guest picked.
        EXPECT_EQ(box->m_Value, 0);
        box->m_Text = c.text;
        box->m_Value = c.picked;
        EXPECT_EQ(frmWeddingPartyGuestPopup::ChosenGuestId(*box), c.guestId) << c.text;
        popup.OnAccept();
        // The table is emptied each round, so it holds one row, "text=id;".
        EXPECT_EQ(Stored(true, "GuestID"), CString(c.text) + CString::Formatted("=%i;", c.guestId));
        popup.DestroyWindow();
    }

    // The edit popup accepted with its name as it was keeps the stored guest;
    // a change takes the rule's id.
    Execute("DELETE FROM WeddingPartyBrideGuests");
    // The stored member links to twin, not to the first Ann.
    int member = Place(true, "Page Boy", "Ann Adams", 0, twin);
    for (const char* text : {"Ann Adams", "Bo Brown"}) {
        frmEditWeddingPartyGuest popup;
        popup.m_Role = 31;
        popup.m_MemberID = member;
        popup.m_GuestTitle = "Ann Adams";
        CFormDriver driver;
        driver.Open(popup);
        EXPECT_EQ(popup.Text("Guests"), "Ann Adams");
        popup.SetText("Guests", text);
        popup.OnAccept();
        popup.DestroyWindow();
        // Accepted with its name unchanged, the member keeps twin, although typing that line would
        // give ann.
        if (CString(text) == "Ann Adams") {
            EXPECT_EQ(Stored(true, "GuestID"), CString::Formatted("Ann Adams=%i;", twin));
        }
    }
    // The second round typed Bo Brown, so the rule's id for that name replaced twin.
    EXPECT_EQ(Stored(true, "GuestID"), CString::Formatted("Bo Brown=%i;", bo));

    // Empty line: the edit popup's own notice; a refused update keeps it open.
    frmEditWeddingPartyGuest popup;
    popup.m_Role = 31;
    popup.m_MemberID = member;
    popup.m_GuestTitle = "Bo Brown";
    CFormDriver driver;
    driver.Open(popup);
    popup.SetText("Guests", "");
    popup.OnAccept();
    // The edit popup's notice differs from the add popup's wording.
    EXPECT_EQ(m_Notices.back(), "Please choose a guest from the list below, or click 'Cancel'");
    // From here every update of the bride's table fails.
    Refuse("WeddingPartyBrideGuests", "UPDATE");
    size_t before = m_Notices.size();
    popup.SetText("Guests", "Cy Cole");
    popup.OnAccept();
    EXPECT_EQ(m_Notices.size(), before + 1);
    EXPECT_TRUE(popup.IsWindowVisible());
    popup.DestroyWindow();
    // The refused update left the row as the second round wrote it.
    EXPECT_EQ(Stored(true, "GuestID"), CString::Formatted("Bo Brown=%i;", bo));
}

TEST_F(WeddingPartyTest, RemovingAMemberAsksThenDeletesOnlyThatRow)
{
    int tom = AddGuest(0, "Tom", "Page");
    Place(true, "Page Boy", "Tom", 0, tom);
    Place(true, "Page Boy", "Dan O'Neil", 1);
    Place(true, "Page Boy", "Max", 2);
    Place(true, "Other Party Members", "Tom", 0, tom);
    frmWeddingParty& s = Open();
    // Selects the second page boy row, Dan O'Neil, member index 1.
    ClickAt(CPoint(180, 355 + 18 + 17 + 8));
    ASSERT_EQ(s.m_SelectionKind, 31);

    CString asked;
    CWndDriver::WhenModalShown([&asked](CDialog& d) {
        asked = static_cast<frmConfirm&>(d).m_Message;
        // Answering no leaves the list and the selection as they were.
        Answer(d, 'N');
    });
    ClickButton("Delete");
    // The name goes into the message unescaped, apostrophe and all.
    EXPECT_EQ(asked, "Do you wish to remove the guest 'Dan O'Neil' from your wedding party? Note, this will not "
                     "delete the guest from yor guest list.");
    EXPECT_EQ(Names(true, "Page Boy"), "Tom,Dan O'Neil,Max");
    EXPECT_EQ(s.m_SelectionKind, 31);
    EXPECT_EQ(s.m_SelectedMember, 1);

    CWndDriver::WhenModalShown([](CDialog& d) { Answer(d, 'Y'); });
    // The Delete key takes the same path as the button, confirmation included.
    m_Driver.PressKey(VK_DELETE);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(Names(true, "Page Boy"), "Tom,Max");
    // The remaining MyIndex values are not renumbered. The other Tom, a different row that links
    // the same guest, is untouched.
    EXPECT_EQ(Stored(true, "MyIndex"), "Tom=0;Max=2;Tom=0;");
    EXPECT_EQ(s.m_SelectionKind, 0);
    EXPECT_EQ(Buttons(), "000");
    // The guest himself stays in the guest list.
    EXPECT_EQ(Count("SELECT * FROM Guests"), 1);

    // Nothing selected, or an empty list's heading: the key does nothing.
    m_Driver.PressKey(VK_DELETE);
    // y 310 is the empty Bridesmaids heading, kind 9, which has no member to remove.
    ClickAt(CPoint(180, 310));
    m_Driver.PressKey(VK_DELETE);
    CWndDriver::ProcessEvents();
    // Tom, Max and the other Tom remain.
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuests"), 3);

    // A refused delete keeps the member on screen, with one notice.
    Refuse("WeddingPartyBrideGuests", "DELETE");
    ClickAt(CPoint(180, 355 + 18 + 8));
    CWndDriver::WhenModalShown([](CDialog& d) { Answer(d, 'Y'); });
    ClickButton("Delete");
    EXPECT_EQ(Names(true, "Page Boy"), "Tom,Max");
    // This is the first notice of the test, so the count is 1.
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(s.m_SelectionKind, 31);
}

TEST_F(WeddingPartyTest, TheGroupRoutinesRemoveAndRenumberInOneTransaction)
{
    Place(true, "Page Boy", "Tom", 3);
    Place(true, "Page Boy", "Max", 7);
    frmWeddingParty& s = Open();
    // Group index 5 on the bride's side holds the page boys. Their MyIndex values 3 and 7 become 0
    // and 1, in MyIndex order.
    ASSERT_TRUE(s.RenumberMembers(5));
    EXPECT_EQ(Stored(true, "MyIndex"), "Tom=0;Max=1;");

    // A refused update on the groom's category table is enough to fail the bride-side delete.
    Refuse("WeddingPartyGroomGuestsCategories", "UPDATE");
    EXPECT_FALSE(s.DeleteGroup(5, "Bride"));
    EXPECT_EQ(m_Notices.size(), 1u);
    // Nothing of the failed delete stays: the group count, its members and the category rows are
    // unchanged.
    EXPECT_EQ(s.m_BrideGroupCount, 8);
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuests"), 2);
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuestsCategories"), 8);

    Execute("DROP TRIGGER refuse_WeddingPartyGroomGuestsCategories_UPDATE");
    // With the refusal lifted, the group goes together with both of its members.
    ASSERT_TRUE(s.DeleteGroup(5, "Bride"));
    EXPECT_EQ(s.m_BrideGroupCount, 7);
    EXPECT_EQ(Count("SELECT * FROM WeddingPartyBrideGuests"), 0);
    // The seven remaining categories are renumbered 0 to 6, with no gap where the page boys stood.
    EXPECT_EQ(Value("SELECT group_concat(MyIndex) FROM (SELECT MyIndex FROM WeddingPartyBrideGuestsCategories "
                    "ORDER BY MyIndex)"),
              "0,1,2,3,4,5,6");
    // Flower Girl, which followed the deleted group, moves down into index 5.
    EXPECT_EQ(Value("SELECT MyIndex FROM WeddingPartyBrideGuestsCategories WHERE "
                    "WeddingPartyGuestCategoryTitle='Flower Girl'"),
              "5");
    EXPECT_EQ(Buttons(), "000");
}

// The bride's-side walks and the group routines that no command calls.
TEST_F(WeddingPartyTest, TheUncalledWalksAndGroupRoutinesKeepTheirSteps)
{
    frmWeddingParty& s = Open();
    auto selected = [&] {
        CString flags;
        for (int i = 0; i < s.m_BrideGroupCount; ++i)
            flags += s.m_BrideGroups[i].m_Selected ? "1" : "0";
        return flags;
    };
    // Each step takes two calls: the first marks the way, the second selects.
    s.m_BrideGroups[2].m_Selected = true;
    s.SelectNextBrideGroup();
    EXPECT_EQ(selected(), "00000000");
    EXPECT_TRUE(s.m_PendingSelect);
    EXPECT_EQ(s.m_PendingIndex, 2);
    s.SelectNextBrideGroup();
    EXPECT_EQ(selected(), "00010000");
    EXPECT_FALSE(s.m_PendingSelect);
    // After the first backward call, the pending index reads 2. The second call selects group 2.
    s.SelectPreviousBrideGroup();
    EXPECT_EQ(s.m_PendingIndex, 2);
    s.SelectPreviousBrideGroup();
    EXPECT_EQ(selected(), "00100000");
    // The last group has no next one: the walk keeps its mark.
    s.ClearSelectionFlags();
    // With group 7 marked and pending, the forward walk leaves group 7 selected.
    s.m_BrideGroups[7].m_Selected = true;
    s.m_PendingIndex = 7;
    s.SelectNextBrideGroup();
    EXPECT_EQ(selected(), "00000001");

    // AppendGroup reads the row from the table, so the row must exist before the call.
    Execute("INSERT INTO WeddingPartyGroomGuestsCategories (WeddingPartyGuestCategoryTitle, MyIndex) "
            "VALUES ('Ushers', 6)");
    s.AppendGroup("Ushers", "Groom");
    ASSERT_EQ(s.m_GroomGroupCount, 7);
    // The appended group carries the stored ID and starts with no members.
    EXPECT_EQ(s.m_GroomGroups[6].m_ID, GroupId(false, "Ushers"));
    EXPECT_EQ(s.m_GroomGroups[6].m_MemberCount, 0);
    s.SetGroupTitle(6, "Ring Bearers", "Groom");
    // SetGroupTitle renames the group in memory; the table row keeps its title.
    EXPECT_EQ(s.m_GroomGroups[6].m_Title, "Ring Bearers");
    // After these calls all three tool buttons read enabled.
    EXPECT_EQ(Buttons(), "111");
}

TEST_F(WeddingPartyTest, TheExportAndThePrintoutListTheFourteenSections)
{
    // The file is read in binary mode so the \r\n line ends reach the comparison unchanged. The
    // temporary folder lives until the lambda returns, after the read.
    auto exported = [this]() {
        CTempFolder folder;
        std::string path = (std::filesystem::path(folder.Path()) / "party.txt").string();
        EXPECT_TRUE(m_Screen->m_Export.ExportBeginAt(path.c_str()));
        m_Screen->WriteList();
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    };
    const char* const headings[] = {"The Bride", "The Groom", "Mother of the Bride", "Father of the Bride",
                                    "Mother of the Groom", "Father of the Groom", "Maid of Honour", "Bridesmaids",
                                    "Page Boys", "Flower Girls", "Best Man", "Groom's Men",
                                    "Other Party Members (Bride's Side)", "Other Party Members (Groom's Side)"};
    // The expected text is the title line and a line holding one space, then, for each of the
    // fourteen sections in this fixed order, its heading, its names and another one-space line.
    // The pair's int is the section's position in headings.
    auto expected = [&](const std::vector<std::pair<int, std::string>>& names) {
        std::string s = "Wedding Party\r\n \r\n";
        for (int i = 0; i < 14; ++i) {
            s += std::string(headings[i]) + "\r\n";
            for (const auto& n : names)
                if (n.first == i)
                    s += n.second + "\r\n";
            s += " \r\n";
        }
        return s;
    };
    Open();
    EXPECT_EQ(exported(), expected({}));

    Place(true, "The Bride", "Jane Sample", 0);
    Open();
    std::string onlyBride = exported();
    EXPECT_EQ(onlyBride, expected({{0, "Jane Sample"}}));
    // Checks the opening bytes directly: the bride's name sits between her heading and the
    // one-space line before The Groom.
    EXPECT_EQ(onlyBride.find("Wedding Party\r\n \r\nThe Bride\r\nJane Sample\r\n \r\nThe Groom\r\n \r\nMother of the "
                             "Bride\r\n \r\n"),
              0u);

    // Single roles print their first member, lists all; a plan lacking a
    // group prints its heading alone, whatever the order of the groups.
    Place(false, "The Best Man", "Ben", 0);
    Place(false, "The Best Man", "Second Ben", 1);
    Place(true, "Flower Girl", "Flo", 0);
    Place(true, "Flower Girl", "Fay", 1);
    Place(false, "Other Party Members", "Oscar", 0);
    // The groom's mother category is removed and Flower Girl is moved to MyIndex -1. The sections
    // still come out in the fixed order, and the missing group prints its heading alone.
    Execute("DELETE FROM WeddingPartyGroomGuestsCategories WHERE WeddingPartyGuestCategoryTitle='Mother of the Groom'");
    Execute("UPDATE WeddingPartyBrideGuestsCategories SET MyIndex=-1 WHERE WeddingPartyGuestCategoryTitle='Flower "
            "Girl'");
    Open();
    // Position 10 is Best Man, where only the first member, Ben, appears. Position 13 is the
    // groom's side of other party members.
    EXPECT_EQ(exported(), expected({{0, "Jane Sample"}, {9, "Flo"}, {9, "Fay"}, {10, "Ben"}, {13, "Oscar"}}));

    CRecordingPrinter printer;
    m_Screen->PrintList();
    ASSERT_EQ(printer.JobCount(), 1);
    CString text = printer.LastJob().pages.at(0).Text();
    // Each part must be found after the one before it, so the page keeps the export's order.
    int last = -1;
    for (const char* part : {"Wedding Party", "The Bride", "Jane Sample", "Flower Girls", "Flo", "Fay", "Best Man",
                             "Ben", "Groom's Side", "Oscar"}) {
        int at = text.Find(part, last + 1);
        EXPECT_GT(at, last) << part << "\n" << text.ToUtf8();
        last = at;
    }
    // A single role's second member is left off the printout as well.
    EXPECT_EQ(text.Find("Second Ben"), -1);
}

TEST_F(WeddingPartyTest, TheWelcomeShowsOnceAndHelpOpensItsQuestions)
{
    // Stage '1' makes the screen post the welcome once it opens.
    Execute("UPDATE Help SET ShowHelp='1' WHERE FormName='WeddingParty' AND HelpName='HelpStage'");
    frmWeddingParty& s = Open();
    CWndDriver::ProcessEvents();
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], "Welcome to the Wedding Party screen.\r\n\r\nClick the yellow 'Help' icon to get started.");
    // The stage moves to '2' after the notice is shown.
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='WeddingParty' AND HelpName='HelpStage'"), "2");
    // A repaint does not bring the notice back.
    s.Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(m_Notices.size(), 1u);

    ClickButton("Help");
    ASSERT_NE(s.m_HelpWindow, nullptr);
    // Help opens a window holding five questions.
    EXPECT_EQ(s.m_HelpWindow->m_QuestionCount, 5);
    s.m_HelpWindow->DestroyWindow();
}

TEST_F(WeddingPartyTest, TheGroupPopupsAddAndRename)
{
    {
        frmAddWeddingPartyGroup popup;
        CFormDriver driver;
        driver.Open(popup);
        // With no title, the popup posts the title notice first. With a title, it asks for the
        // side next.
        popup.OnAccept();
        EXPECT_EQ(m_Notices.back(), "Please enter a group name, or click 'Cancel'");
        popup.SetText("CategoryTitle", "Ushers' Friends");
        popup.OnAccept();
        EXPECT_EQ(m_Notices.back(), "Please choose either Bride or Groom from the dropdown");
        popup.SetText("BrideOrGroom", "Neither");
        // Only the Accept button takes the group, never the Enter key.
        CWndDriver(&popup).PressKey(VK_RETURN);
        EXPECT_EQ(Value("SELECT COUNT(*) FROM WeddingPartyGroomGuestsCategories WHERE "
                        "WeddingPartyGuestCategoryTitle='Ushers'' Friends'"),
                  "0");
        // With "Neither" as the side, the row goes into the groom's table, at MyIndex 6, after the
        // groom's six groups.
        popup.OnAccept();
        popup.DestroyWindow();
    }
    EXPECT_EQ(Value("SELECT MyIndex FROM WeddingPartyGroomGuestsCategories WHERE "
                    "WeddingPartyGuestCategoryTitle='Ushers'' Friends'"),
              "6");
    Execute("DELETE FROM WeddingPartyBrideGuestsCategories");
    // With no bride's categories left, the next place is 0.
    EXPECT_EQ(frmAddWeddingPartyGroup::NextMyIndex("Bride"), 0);

    int id = GroupId(false, "Ushers' Friends");
    frmEditWeddingPartyGroup popup;
    popup.m_GroupTitle = "Ushers' Friends";
    popup.m_Side = "Groom";
    popup.m_GroupID = id;
    CFormDriver driver;
    driver.Open(popup);
    EXPECT_EQ(popup.Text("CategoryTitle"), "Ushers' Friends");
    popup.SetText("CategoryTitle", "Ushers");
    // Enter does not rename: the old title still finds the same ID.
    CWndDriver(&popup).PressKey(VK_RETURN);
    EXPECT_EQ(GroupId(false, "Ushers' Friends"), id);
    popup.SetText("CategoryTitle", "");
    // The edit popup's notice uses "title" where the add popup's says "name".
    popup.OnAccept();
    EXPECT_EQ(m_Notices.back(), "Please enter a group title, or click 'Cancel'");
    popup.SetText("CategoryTitle", "Ushers");
    popup.OnAccept();
    popup.DestroyWindow();
    // The rename is written to the row with the popup's ID.
    EXPECT_EQ(Value(CString::Formatted("SELECT WeddingPartyGuestCategoryTitle FROM WeddingPartyGroomGuestsCategories "
                                       "WHERE ID=%i",
                                       id)),
              "Ushers");
}

} // namespace
