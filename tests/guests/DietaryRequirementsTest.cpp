// The dietary requirements screen: loading, layout and hit test, the
// commands with their button states and failed writes, the category popups,
// the guests popup, printing and the export.

#include "CGuestsFixture.h"

#include "guests/frmAddDietGuests.h"
#include "guests/frmDietaryCategoryPopup.h"
#include "guests/frmDietaryRequirements.h"

#include "framework/CTabStrip.h"
#include "framework/frmConfirm.h"

#include "tests/support/CLastPaint.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Runs the dietary requirements screen over a fixed set of three guests and three categories. It
// opens the screen through m_Driver and offers helpers that read back the buttons, titles and
// stored order as short strings.
class DietaryRequirementsTest : public CGuestsFixture {
protected:
    // Three categories: Vegans (Ann, and Dee who declined, and a guest who
    // is gone), Nuts (no guests), Halal (Bo). The shipped ones go.
    void SetUp() override
    {
        CGuestsFixture::SetUp();
        Execute("DELETE FROM DietGuests");
        Execute("DELETE FROM DietaryCategories");
        Execute("DELETE FROM Guests");
        // The help stage is set away from the first-use value, so opening the screen raises no
        // help notice and m_Notices holds only what each test causes. The help test sets it back
        // to 1.
        Execute("UPDATE Help SET ShowHelp='999' WHERE FormName='DietaryRequirements' AND HelpName='HelpStage'");
        m_Ann = AddGuest(0, "Ann", "Adams");
        m_Bo = AddGuest(0, "Bo", "Brown");
        m_Dee = AddGuest(0, "Dee", "Dunn", "Declined");
        m_Vegans = AddCategory("Vegans", 0);
        m_Nuts = AddCategory("Nuts", 1);
        m_Halal = AddCategory("Halal", 2);
        File(m_Vegans, m_Ann, "Ann Adams", 0);
        File(m_Vegans, m_Dee, "Dee Dunn", 1);
        // 999 is a guest ID with no guest row, so this category row points at a guest who is gone.
        File(m_Vegans, 999, "Gone Guest", 2);
        File(m_Halal, m_Bo, "Bo Brown", 0);
    }
    void TearDown() override
    {
        // The window is destroyed only when a test opened the screen and it still exists; a test
        // that destroyed it itself leaves nothing to destroy.
        if (m_Screen && m_Driver.Window())
            m_Screen->DestroyWindow();
        m_Screen.reset();
        CGuestsFixture::TearDown();
    }
    static int AddCategory(const char* title, int myIndex)
    {
        return Insert(CString::Formatted("INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('%s', %i)",
                                         EscapeQuotes(title), myIndex));
    }
    static void File(int category, int guest, const char* name, int myIndex)
    {
        Execute(CString::Formatted(
            "INSERT INTO DietGuests (CategoryID, GuestID, GuestName, MyIndex) VALUES (%i, %i, '%s', %i)", category,
            guest, EscapeQuotes(name), myIndex));
    }
    // LoadCategories runs after the driver opens the window, and the pending events are processed
    // before the screen is handed back.
    frmDietaryRequirements& Open()
    {
        m_Screen = std::make_unique<frmDietaryRequirements>();
        m_Driver.Open(*m_Screen);
        m_Screen->LoadCategories();
        CWndDriver::ProcessEvents();
        return *m_Screen;
    }
    void ClickAt(CPoint point)
    {
        m_Driver.MouseMove(point);
        m_Driver.Click(point);
        CWndDriver::ProcessEvents();
    }
    void Press(UINT key)
    {
        m_Driver.PressKey(key, CString());
        CWndDriver::ProcessEvents();
    }
    void ClickButton(const char* key)
    {
        // The ASSERT ends only this helper. The key is named, so a missing element shows which
        // one.
        ASSERT_TRUE(m_Driver.ClickElement(key)) << key;
        CWndDriver::ProcessEvents();
    }
    // Enabled state of the six buttons, "1" on, "0" off, in the order Add,
    // AddDietGuest, Edit, Delete, MoveUp, MoveDown.
    CString Buttons()
    {
        // For example, "100000" means only Add is enabled, as when nothing is selected.
        CString s;
        for (const char* key : {"AddDietaryCategory", "AddDietGuest", "Edit", "Delete", "MoveUp", "MoveDown"})
            s += m_Screen->m_ToolButtons.IsEnabled(key) ? "1" : "0";
        return s;
    }
    CString Titles() const
    {
        CString s;
        for (int i = 0; i < m_Screen->m_CategoryCount; ++i)
            s += (i ? "," : "") + m_Screen->m_Categories[i].m_Title;
        return s;
    }
    static CString StoredOrder()
    {
        CString s;
        CDbRecordset rows;
        // Ordered by MyIndex then ID, so equal places still list in a fixed order. Each entry is
        // "Title=index " with a trailing space.
        rows.Open(g_MainConnection, "SELECT Title, MyIndex FROM DietaryCategories ORDER BY MyIndex, ID");
        for (; !rows.IsEOF(); rows.MoveNext())
            s += ReadFieldString(rows, "Title") + CString::Formatted("=%i ", ReadFieldInt(rows, "MyIndex"));
        return s;
    }
    // The middle of category i's box, as painted.
    CPoint CategoryPoint(int i) const
    {
        // x 200 lies inside every block's x range of 17 to 503.
        const CDietCategoryRow& row = m_Screen->m_Categories[i];
        return CPoint(200, (row.m_Top + row.m_Bottom) / 2);
    }
    // The confirm popup gets the key together with its matching character text.
    static void Answer(CDialog& d, UINT key) { CWndDriver(&d).PressKey(key, key == 'Y' ? "y" : "n"); }
    static void FailWritesTo(const char* table)
    {
        // Three SQLite triggers abort every update, delete and insert on the table, so any write
        // the screen or popup makes fails and its failure path runs.
        Execute(CString::Formatted("CREATE TRIGGER fail_%s_update BEFORE UPDATE ON %s BEGIN SELECT RAISE(ABORT, "
                                   "'refused'); END",
                                   table, table));
        Execute(CString::Formatted("CREATE TRIGGER fail_%s_delete BEFORE DELETE ON %s BEGIN SELECT RAISE(ABORT, "
                                   "'refused'); END",
                                   table, table));
        Execute(CString::Formatted("CREATE TRIGGER fail_%s_insert BEFORE INSERT ON %s BEGIN SELECT RAISE(ABORT, "
                                   "'refused'); END",
                                   table, table));
    }

    int m_Ann = 0, m_Bo = 0, m_Dee = 0;
    int m_Vegans = 0, m_Nuts = 0, m_Halal = 0;
    std::unique_ptr<frmDietaryRequirements> m_Screen;
    CFormDriver m_Driver;
};

TEST_F(DietaryRequirementsTest, LoadingLeavesOutDeclinedAndDeletedGuests)
{
    frmDietaryRequirements& s = Open();
    ASSERT_EQ(Titles(), "Vegans,Nuts,Halal");
    const CDietCategoryRow& vegans = s.m_Categories[0];
    ASSERT_EQ(vegans.m_GuestCount, 1);
    EXPECT_EQ(vegans.m_Guests[0].m_GuestName, "Ann Adams");
    EXPECT_EQ(vegans.m_Guests[0].m_GuestID, m_Ann);
    // Loading hides the declined and the gone guest but deletes neither row; all three stay
    // stored.
    EXPECT_EQ(Count("SELECT * FROM DietGuests WHERE CategoryID=" + CString::Formatted("%i", m_Vegans)), 3);

    // A category whose only guest declined is an empty 46-pixel box with its prompt.
    Execute(CString::Formatted("UPDATE Guests SET InvitationStatus='Declined' WHERE ID=%i", m_Bo));
    // Destroyed and opened again, so the change to the guest's status is read afresh.
    m_Screen->DestroyWindow();
    Open();
    EXPECT_EQ(m_Screen->m_Categories[2].m_GuestCount, 0);
    EXPECT_EQ(m_Screen->m_Categories[2].BoxHeight(), 46);
    CWndDriver::ProcessEvents();
    // The painted box matches BoxHeight, so the layout uses the same height the row reports.
    EXPECT_EQ(m_Screen->m_Categories[2].m_Bottom - m_Screen->m_Categories[2].m_Top, 46);
}

TEST_F(DietaryRequirementsTest, LayoutAndHitTestFollowTheBoxHeights)
{
    frmDietaryRequirements& s = Open();
    // 1 guest: 19 + 29; empty: 48; 1 guest: 48 — less 2.
    EXPECT_EQ(s.m_ScrollTotal, 48 + 48 + 48 - 2);
    EXPECT_FALSE(s.m_ScrollBar.m_Visible);
    struct {
        int x, y, kind, index;
    } const cases[] = {
        // edges belong to the block: x 17 to 503, y 100 to 146; 2 pixels between blocks
        {17, 100, 1, 0}, {503, 146, 1, 0}, {504, 120, 0, 0}, {200, 147, 0, 0}, {200, 148, 1, 1},
        {200, 242, 1, 2}, {200, 243, 0, 0}, {16, 120, 0, 0},
    };
    for (const auto& c : cases) {
        s.HitTest(CPoint(c.x, c.y));
        EXPECT_EQ(s.m_Hit.m_Kind, c.kind) << c.x << "," << c.y;
        if (c.kind == 1) {
            EXPECT_EQ(s.m_Hit.m_CategoryIndex, c.index) << c.x << "," << c.y;
        }
    }

    // Enough guests for the bar: boxes narrow by 20 and the offset stays within the content.
    for (int i = 0; i < 25; ++i)
        File(m_Nuts, m_Bo, "Bo Brown", i);
    s.ReloadCategoryGuests(m_Nuts);
    EXPECT_EQ(s.m_ScrollTotal, 48 + (19 * 25 + 29) + 48 - 2);
    EXPECT_TRUE(s.m_ScrollBar.m_Visible);
    // With the bar shown the right edge moves from 503 to 483: x 490 now falls on the bar and x
    // 476 is still in the block.
    s.HitTest(CPoint(490, 120));
    EXPECT_EQ(s.m_Hit.m_Kind, 0); // on the bar
    s.HitTest(CPoint(476, 120));
    EXPECT_EQ(s.m_Hit.m_Kind, 1);
    // An offset far past the end is expected to be clamped by LayoutRows to the total less 431.
    s.m_ScrollOffset = 10000;
    s.LayoutRows();
    EXPECT_EQ(s.m_ScrollOffset, s.m_ScrollTotal - 431);
    // The first block, scrolled out above the band, is still hit over its height.
    s.m_ScrollOffset = 30;
    s.HitTest(CPoint(483, 71));
    EXPECT_EQ(s.m_Hit.m_Kind, 1);
    EXPECT_EQ(s.m_Hit.m_CategoryIndex, 0);
    s.HitTest(CPoint(490, 71)); // narrowed by the bar's 20 pixels
    EXPECT_EQ(s.m_Hit.m_Kind, 0);
}

// The tab strip: in the catering screen's place, under the whole heading,
// with the dietary tab joining the list panel.
TEST_F(DietaryRequirementsTest, TheTabStripSitsWhereTheCateringScreensDoes)
{
    Open();
    const CLastPaint painted(*m_Screen);
    const COLORREF current = RGB(82, 124, 175);
    const COLORREF other = RGB(129, 160, 207);
    int above = 0;
    // No tab colour may appear on the line just above the strip, so the strip starts exactly at
    // kStripTop.
    for (int x = 13; x < 300; ++x) {
        const COLORREF c = painted.Pixel(x, CTabStrip::kStripTop - 1);
        above += c == current || c == other;
    }
    EXPECT_EQ(above, 0);
    EXPECT_EQ(painted.Pixel(200, CTabStrip::kStripTop), current);
    EXPECT_EQ(painted.Pixel(60, CTabStrip::kStripTop + 2), other);
    EXPECT_EQ(painted.Pixel(200, CTabStrip::kStripBottom), current);
}

// With nothing selected a click on a greyed button opens nothing.
TEST_F(DietaryRequirementsTest, AClickOnAGreyedButtonDoesNothing)
{
    Open();
    ASSERT_EQ(Buttons(), "100000");
    // An empty list from ClickDisabledToolButtons means no greyed button reacted; the titles and
    // the empty selection confirm nothing changed.
    EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{});
    EXPECT_EQ(Titles(), "Vegans,Nuts,Halal");
    EXPECT_EQ(m_Screen->FirstSelected(), -1);
}

TEST_F(DietaryRequirementsTest, PressesAndKeysSetTheSelectionAndTheButtons)
{
    Open();
    EXPECT_EQ(Buttons(), "100000");
    ClickAt(CategoryPoint(0));
    EXPECT_TRUE(m_Screen->m_Categories[0].m_Selected);
    // With the first category selected, MoveUp is the only tool off. The middle category enables
    // all six.
    EXPECT_EQ(Buttons(), "111101");
    ClickAt(CategoryPoint(1));
    EXPECT_EQ(Buttons(), "111111");
    Press(VK_DOWN);
    EXPECT_TRUE(m_Screen->m_Categories[2].m_Selected);
    EXPECT_EQ(Buttons(), "111111"); // the keys leave the buttons alone
    // A down key on the last category keeps it selected.
    Press(VK_DOWN);
    EXPECT_TRUE(m_Screen->m_Categories[2].m_Selected);
    ClickAt(CategoryPoint(0));
    Press(VK_UP);
    EXPECT_TRUE(m_Screen->m_Categories[0].m_Selected);
    // A press on the tool strip keeps the selection; one below it clears it.
    ClickAt(CPoint(400, 12));
    EXPECT_TRUE(m_Screen->m_Categories[0].m_Selected);
    ClickAt(CPoint(300, 520));
    EXPECT_EQ(m_Screen->FirstSelected(), -1);
    EXPECT_EQ(Buttons(), "100000") << "nothing selected: nothing to add guests to";
    // The tab leads back to the catering details.
    ClickAt(CPoint(60, 85));
    EXPECT_EQ(g_RequestedScreen, "CATERINGDETAILS");
}

TEST_F(DietaryRequirementsTest, TheFirstUseHelpShowsOnceAndTheWheelScrolls)
{
    Execute("UPDATE Help SET ShowHelp='1' WHERE FormName='DietaryRequirements' AND HelpName='HelpStage'");
    Open();
    CWndDriver::ProcessEvents();
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0].Find("A few of your guests may have special dietary needs."), 0);
    // The notice must begin with the help text, and showing it stores stage 2. The repaint that
    // follows must not show it again.
    EXPECT_EQ(Value("SELECT ShowHelp FROM Help WHERE FormName='DietaryRequirements' AND HelpName='HelpStage'"), "2");
    m_Screen->Invalidate(FALSE);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(m_Notices.size(), 1u);

    // Twenty-five more rows for Nuts: the bar shows and the wheel moves its thumb 20 track pixels.
    for (int i = 0; i < 25; ++i)
        File(m_Nuts, m_Bo, "Bo Brown", i);
    m_Screen->ReloadCategoryGuests(m_Nuts);
    // -120 is one notch down. The offset must grow by more than 20, because each track pixel
    // stands for more than one list pixel, and a notch up must bring it back to 0.
    m_Driver.Wheel(CPoint(200, 200), -120);
    CWndDriver::ProcessEvents();
    int down = m_Screen->m_ScrollOffset;
    EXPECT_GT(down, 20); // 20 track pixels are more than 20 list pixels
    m_Driver.Wheel(CPoint(200, 200), 120);
    CWndDriver::ProcessEvents();
    EXPECT_EQ(m_Screen->m_ScrollOffset, 0);
}

// The repaint draws only what the band shows: scrolled three rows further,
// the band is the same picture moved up three rows, so no row cut by the
// band's top or bottom edge is left out.
TEST_F(DietaryRequirementsTest, TheBandShowsTheSamePictureWhereverTheListIsScrolled)
{
    for (int i = 0; i < 60; ++i)
        File(m_Nuts, m_Bo, CString::Formatted("Guest %i", i).ToUtf8().c_str(), i);
    Open();
    const int top = frmDietaryRequirements::kListTop;
    const int bottom = top + frmDietaryRequirements::kViewHeight;
    // Three guest rows of 19 pixels each.
    const int shift = 3 * 19;
    auto band = [&](int offset) {
        m_Screen->m_ScrollOffset = offset;
        m_Screen->Invalidate(FALSE);
        CWndDriver::ProcessEvents();
        const CLastPaint painted(*m_Screen);
        std::vector<COLORREF> pixels;
        for (int y = top; y < bottom; ++y)
            for (int x = 15; x < frmDietaryRequirements::kScrollX - 7; x += 3)
                pixels.push_back(painted.Pixel(x, y));
        return pixels;
    };
    // Offsets that are not multiples of 19 leave rows cut by the band's edges. After the shift,
    // sample i of after must equal sample i plus 57 rows of before.
    for (int offset : {7, 120, 500}) {
        SCOPED_TRACE(offset);
        const std::vector<COLORREF> before = band(offset);
        const std::vector<COLORREF> after = band(offset + shift);
        const size_t row = before.size() / (bottom - top);
        int differing = 0;
        for (size_t i = 0; i + shift * row < before.size(); ++i)
            differing += after[i] != before[i + shift * row];
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(DietaryRequirementsTest, TheAddPopupPlacesTheNewCategoryAfterTheLast)
{
    struct {
        std::vector<int> stored;
        int expected;
    } const cases[] = {{{}, 0}, {{0, 2, 7}, 8}, {{0, 9999}, 0}};
    for (const auto& c : cases) {
        Execute("DELETE FROM DietaryCategories");
        for (int v : c.stored)
            AddCategory("x", v);
        EXPECT_EQ(frmAddDietaryCategory::NextMyIndex(), c.expected);
    }
    Execute("DELETE FROM DietaryCategories");
    AddCategory("Vegans", 0);
    Open();
    // The callback runs once the popup is shown modally. Accepting an empty title raises a notice
    // and keeps the popup open, Enter accepts nothing, and Accept with a title writes it at place
    // 1.
    CWndDriver::WhenModalShown([](CDialog& d) {
        CFormDriver driver(static_cast<frmBase*>(&d));
        driver.ClickElement("Accept"); // empty: a notice, the popup stays
        EXPECT_TRUE(d.IsWindowVisible());
        driver.TypeInto("CategoryTitle", "Children's menu");
        // Enter accepts nothing; only the Accept button does.
        CWndDriver(&d).PressKey(VK_RETURN);
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(Count("SELECT * FROM DietaryCategories"), 1);
        driver.ClickElement("Accept");
    });
    ClickButton("AddDietaryCategory");
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Titles(), "Vegans,Children's menu");
    EXPECT_EQ(Value("SELECT Title FROM DietaryCategories WHERE MyIndex=1"), "Children's menu");
    // The new entry on screen must carry the ID the table gave it.
    EXPECT_EQ(m_Screen->m_Categories[1].m_ID, Value("SELECT ID FROM DietaryCategories WHERE MyIndex=1").ToInt());

    // Cancel must write no category.
    CWndDriver::WhenModalShown([](CDialog& d) { CFormDriver(static_cast<frmBase*>(&d)).ClickElement("Cancel"); });
    ClickButton("AddDietaryCategory");
    EXPECT_EQ(Count("SELECT * FROM DietaryCategories"), 2);
}

TEST_F(DietaryRequirementsTest, TheEditPopupRenamesAndAFailedWriteKeepsItOpen)
{
    Open();
    ClickAt(CategoryPoint(1));
    // The popup opens filled with the selected category's title. Enter must neither close it nor
    // write the rename; only Accept does.
    CWndDriver::WhenModalShown([](CDialog& d) {
        auto& popup = static_cast<frmEditDietaryCategory&>(d);
        EXPECT_EQ(popup.Text("CategoryTitle"), "Nuts");
        popup.SetText("CategoryTitle", "Nut Allergies");
        CWndDriver(&popup).PressKey(VK_RETURN);
        EXPECT_TRUE(popup.IsWindowVisible());
        EXPECT_EQ(Count("SELECT * FROM DietaryCategories WHERE Title='Nut Allergies'"), 0);
        CFormDriver(&popup).ClickElement("Accept");
    });
    ClickButton("Edit");
    EXPECT_EQ(Titles(), "Vegans,Nut Allergies,Halal");
    EXPECT_EQ(Value(CString::Formatted("SELECT Title FROM DietaryCategories WHERE ID=%i", m_Nuts)), "Nut Allergies");

    FailWritesTo("DietaryCategories");
    int result = -1;
    // The visibility is captured inside the callback, since the popup is gone by the time the
    // click returns. 1 means a refused write kept the popup open.
    CWndDriver::WhenModalShown([&result](CDialog& d) {
        auto& popup = static_cast<frmEditDietaryCategory&>(d);
        popup.SetText("CategoryTitle", "Peanuts");
        CFormDriver(&popup).ClickElement("Accept");
        result = d.IsWindowVisible() ? 1 : 0;
        CFormDriver(&popup).ClickElement("Cancel");
    });
    ClickButton("Edit");
    EXPECT_EQ(result, 1);
    // The refused rename gives one notice and leaves the titles as they were.
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Titles(), "Vegans,Nut Allergies,Halal");
}

TEST_F(DietaryRequirementsTest, DeletingRemovesEveryRowOfTheCategoryAndRenumbers)
{
    Open();
    ClickAt(CategoryPoint(0));
    // Answering no keeps the list and its selection.
    CWndDriver::WhenModalShown([](CDialog& d) { Answer(d, 'N'); });
    ClickButton("Delete");
    EXPECT_EQ(Titles(), "Vegans,Nuts,Halal");
    EXPECT_TRUE(m_Screen->m_Categories[0].m_Selected);

    CString asked;
    CWndDriver::WhenModalShown([&asked](CDialog& d) {
        asked = static_cast<frmConfirm&>(d).m_Message;
        Answer(d, 'Y');
    });
    // The Delete key asks the same question as the button, naming the category.
    Press(VK_DELETE);
    EXPECT_EQ(asked, "Do you wish to remove the dietary requirement category 'Vegans'? \r\n WARNING: All guests "
                     "within this category will also be removed.");
    EXPECT_EQ(Titles(), "Nuts,Halal");
    // The remaining categories are renumbered from 0. The hidden rows of the declined and the gone
    // guest are removed along with the shown one.
    EXPECT_EQ(StoredOrder(), "Nuts=0 Halal=1 ");
    // The declined guest's row and the gone guest's row go too.
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM DietGuests WHERE CategoryID=%i", m_Vegans)), 0);
    EXPECT_EQ(Buttons(), "100000");
    // After renumbering, the next place is 2.
    EXPECT_EQ(frmAddDietaryCategory::NextMyIndex(), 2);

    // A refused write keeps list and rows, with one notice.
    FailWritesTo("DietGuests");
    ClickAt(CategoryPoint(1));
    CWndDriver::WhenModalShown([](CDialog& d) { Answer(d, 'Y'); });
    // With DietGuests writes refused, the category, its place and its guest row all stay, and
    // there is one notice.
    ClickButton("Delete");
    EXPECT_EQ(Titles(), "Nuts,Halal");
    EXPECT_EQ(StoredOrder(), "Nuts=0 Halal=1 ");
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM DietGuests WHERE CategoryID=%i", m_Halal)), 1);
    EXPECT_EQ(m_Notices.size(), 1u);
}

TEST_F(DietaryRequirementsTest, MovesTradeTheStoredPlaces)
{
    // Halal's place is set to 5, so a move can be seen trading the two stored places rather than
    // renumbering them.
    Execute(CString::Formatted("UPDATE DietaryCategories SET MyIndex=5 WHERE ID=%i", m_Halal));
    Open();
    ClickAt(CategoryPoint(1));
    ClickButton("MoveDown");
    EXPECT_EQ(Titles(), "Vegans,Halal,Nuts");
    EXPECT_TRUE(m_Screen->m_Categories[2].m_Selected);
    // Nuts takes 5 and Halal takes Nuts' 1; Nuts stays selected at the bottom, where MoveDown is
    // off.
    EXPECT_EQ(StoredOrder(), "Vegans=0 Halal=1 Nuts=5 ");
    EXPECT_EQ(Buttons(), "111110");
    ClickButton("MoveUp");
    EXPECT_EQ(Titles(), "Vegans,Nuts,Halal");
    EXPECT_EQ(StoredOrder(), "Vegans=0 Nuts=1 Halal=5 ");
    EXPECT_EQ(m_Screen->m_Categories[1].m_GuestCount, 0);
    // Guests move with their categories: Halal's guest is still shown under Halal.
    EXPECT_EQ(m_Screen->m_Categories[2].m_Guests[0].m_GuestName, "Bo Brown");

    // Equal places: the whole list is numbered afresh in the new order.
    Execute("UPDATE DietaryCategories SET MyIndex=4");
    // All places equal 4, so trading them would change nothing; the whole list is expected to be
    // renumbered 0 to 2 in the new order.
    ClickButton("MoveUp");
    EXPECT_EQ(Titles(), "Nuts,Vegans,Halal");
    EXPECT_EQ(StoredOrder(), "Nuts=0 Vegans=1 Halal=2 ");
    EXPECT_EQ(Buttons(), "111101");

    FailWritesTo("DietaryCategories");
    // With category writes refused, the move is not shown and one notice is raised.
    ClickButton("MoveDown");
    EXPECT_EQ(Titles(), "Nuts,Vegans,Halal");
    EXPECT_EQ(m_Notices.size(), 1u);
}

// A move the plan refuses because the list was stale (the category went
// last behind the screen's back) is not shown: the list is read again as
// stored, the chosen category stays chosen, and the couple is told.
TEST_F(DietaryRequirementsTest, AStaleMoveShowsWhatIsStoredAndSaysSo)
{
    Open();
    ClickAt(CategoryPoint(1)); // Nuts, above Halal
    // Behind the screen's back, Nuts is given place 7, so the screen's view of the order no longer
    // matches the table.
    Execute(CString::Formatted("UPDATE DietaryCategories SET MyIndex=7 WHERE ID=%i", m_Nuts));
    ClickButton("MoveDown");
    EXPECT_EQ(m_Notices, std::vector<CString>{"Your change to the dietary requirements could not be saved."});
    EXPECT_EQ(Titles(), "Vegans,Halal,Nuts");
    // The list is read again as stored: Halal keeps 2, Nuts keeps 7 and nothing is renumbered.
    // Nuts stays selected, now last, with MoveDown off.
    EXPECT_EQ(StoredOrder(), "Vegans=0 Halal=2 Nuts=7 ");
    EXPECT_TRUE(m_Screen->m_Categories[2].m_Selected);
    EXPECT_EQ(Buttons(), "111110");
    EXPECT_EQ(m_Screen->m_Categories[1].m_Guests[0].m_GuestName, "Bo Brown") << "each keeps its guests";
}

class DietGuestsPopupTest : public DietaryRequirementsTest {
protected:
    // The category ID is given before the popup opens, so the popup loads that category's guests.
    std::unique_ptr<frmAddDietGuests> OpenPopup(int category)
    {
        auto popup = std::make_unique<frmAddDietGuests>();
        popup->SetCategoryID(category);
        m_PopupDriver.Open(*popup);
        CWndDriver::ProcessEvents();
        return popup;
    }
    void Release(CPoint at)
    {
        m_PopupDriver.MouseMove(at);
        m_PopupDriver.Click(at);
        CWndDriver::ProcessEvents();
    }
    // Each guest is written as last name then first name, the form the popup's lists are sorted
    // by.
    static CString Names(const CArray<CGuestRecord>& list)
    {
        CString s;
        for (int i = 0; i < list.GetSize(); ++i)
            s += (i ? "," : "") + list[i].m_LastName + " " + list[i].m_FirstName;
        return s;
    }
    CFormDriver m_PopupDriver;
};

TEST_F(DietGuestsPopupTest, LoadsSelectsMovesAndCounts)
{
    AddGuest(0, "Zoe", "Smith");
    AddGuest(0, "anna", "Smith");
    auto popup = OpenPopup(m_Vegans);
    // Declined guests are offered and stay; the gone guest's row is dropped.
    EXPECT_EQ(Names(popup->m_Included), "Adams Ann,Dunn Dee");
    // Smith Zoe sorts before Smith anna, so the order is case-sensitive, with capitals first.
    EXPECT_EQ(Names(popup->m_NotIncluded), "Brown Bo,Smith Zoe,Smith anna");

    // Rows are 15 apart from y 173; the left hit area is x 34 to 252.
    Release(CPoint(100, 173 + 15 * 1 + 5)); // Smith Zoe
    Release(CPoint(100, 173 + 15 * 2 + 5)); // Smith anna
    Release(CPoint(100, 173 + 5));          // Brown Bo
    // Each left click toggles its row, so clicking Brown Bo again deselects him.
    EXPECT_EQ(popup->m_SelectedCount, 3);
    Release(CPoint(100, 173 + 5));
    EXPECT_EQ(popup->m_SelectedCount, 2);
    Release(CPoint(400, 173 + 5)); // a right row counts nothing
    EXPECT_EQ(popup->m_SelectedCount, 2);
    // The right-hand row is selected but not counted, because m_SelectedCount counts only
    // left-hand selections.
    EXPECT_TRUE(popup->m_Rows.IsSelected(popup->m_Included[0].m_ID));

    // A press elsewhere, released over "include selected", moves once.
    m_PopupDriver.MouseMove(CPoint(300, 200));
    m_PopupDriver.MouseDown(CPoint(300, 200));
    m_PopupDriver.MouseMove(CPoint(290, 275));
    m_PopupDriver.MouseUp(CPoint(290, 275));
    CWndDriver::ProcessEvents();
    EXPECT_EQ(popup->m_SelectedCount, 0);
    EXPECT_EQ(Names(popup->m_NotIncluded), "Brown Bo");
    EXPECT_EQ(Names(popup->m_Included), "Adams Ann,Dunn Dee,Smith Zoe,Smith anna");
    // Moved guests arrive unselected and the count drops to 0.
    EXPECT_FALSE(popup->m_Rows.IsSelected(popup->m_Included[2].m_ID));
}

TEST_F(DietGuestsPopupTest, AcceptWritesTheRightListInOrder)
{
    int obrien = AddGuest(0, "Pat", "O'Brien");
    int nameless = AddGuest(0, "", "");
    // A guest with empty names gets the stored name of a single space.
    File(m_Nuts, nameless, " ", 0);
    auto popup = OpenPopup(m_Nuts);
    EXPECT_EQ(popup->m_Included.GetSize(), 1); // empty names survive
    popup->IncludeAll();
    popup->ExcludeSelected();
    // Nothing is selected, so ExcludeSelected moves no one; Accept writes the whole right list
    // with places from 0.
    popup->OnAccept();
    CDbRecordset rows;
    rows.Open(g_MainConnection, "SELECT GuestID, GuestName, MyIndex FROM DietGuests WHERE CategoryID=? ORDER BY MyIndex",
              {m_Nuts});
    CString written;
    for (; !rows.IsEOF(); rows.MoveNext())
        written += CString::Formatted("%i:", ReadFieldInt(rows, "MyIndex")) + ReadFieldString(rows, "GuestName") + ";";
    // Sorted by "LastName FirstName": the nameless guest's key " " sorts first.
    EXPECT_EQ(written, "0: ;1:Ann Adams;2:Bo Brown;3:Dee Dunn;4:Pat O'Brien;");
    EXPECT_EQ(Value(CString::Formatted("SELECT GuestID FROM DietGuests WHERE GuestName='Pat O''Brien'")).ToInt(),
              obrien);
}

TEST_F(DietGuestsPopupTest, AFailedReadOrWriteNeverEmptiesTheCategory)
{
    FailWritesTo("DietGuests");
    {
        auto popup = OpenPopup(m_Vegans);
        // Excluding everyone and accepting must fail against the refused writes with one notice,
        // leaving all three rows.
        popup->ExcludeAll();
        popup->OnAccept();
        EXPECT_EQ(m_Notices.size(), 1u);
        EXPECT_EQ(Count(CString::Formatted("SELECT * FROM DietGuests WHERE CategoryID=%i", m_Vegans)), 3);
        popup->DestroyWindow();
    }
    // Only the delete trigger goes, so a delete could now succeed. With Guests renamed, the
    // popup's load fails.
    Execute("DROP TRIGGER fail_DietGuests_delete");
    Execute("ALTER TABLE Guests RENAME TO GuestsAside");
    auto popup = OpenPopup(m_Vegans);
    EXPECT_TRUE(popup->m_LoadFailed);
    // After a failed load, Accept must write nothing, so an empty list from a failed read cannot
    // clear the category.
    popup->OnAccept();
    EXPECT_EQ(Count(CString::Formatted("SELECT * FROM DietGuests WHERE CategoryID=%i", m_Vegans)), 3);
    // Renamed back before the popup is destroyed, so later tests see the table.
    Execute("ALTER TABLE GuestsAside RENAME TO Guests");
    popup->DestroyWindow();
}

TEST_F(DietaryRequirementsTest, TheScreenReloadsACategoryAfterItsGuestsAreChosen)
{
    Open();
    ClickAt(CategoryPoint(1));
    CWndDriver::WhenModalShown([](CDialog& d) {
        auto& popup = static_cast<frmAddDietGuests&>(d);
        popup.IncludeAll();
        CFormDriver(&popup).ClickElement("Accept");
    });
    ClickButton("AddDietGuest");
    // The reload after Accept shows all three guests, the declined one included. It disappears
    // only when the screen is loaded again.
    ASSERT_EQ(m_Screen->m_Categories[1].m_GuestCount, 3); // declined guest shown until the next visit
    EXPECT_EQ(m_Screen->m_Categories[1].m_Guests[0].m_GuestName, "Ann Adams");
}

TEST_F(DietaryRequirementsTest, TheExportAndThePrintoutHoldWhatTheScreenHolds)
{
    Execute(CString::Formatted("DELETE FROM DietaryCategories WHERE ID=%i", m_Nuts));
    frmDietaryRequirements& s = Open();
    CTempFolder folder;
    std::string path = (std::filesystem::path(folder.Path()) / "diets.txt").string();
    // ExportBeginAt sends the export to the given path, so WriteList's output can be read back.
    ASSERT_TRUE(s.m_Export.ExportBeginAt(path.c_str()));
    s.WriteList();
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string rule(80, '_');
    // Each category is written as an 80-underscore rule, its title, a line holding a space, its
    // shown guests, a closing rule and another space line, all with CRLF endings. The declined
    // guest is left out.
    EXPECT_EQ(bytes.str(), "Dietary Requirements\r\n \r\n" + rule + "\r\nVegans\r\n \r\nAnn Adams\r\n" + rule +
                               "\r\n \r\n" + rule + "\r\nHalal\r\n \r\nBo Brown\r\n" + rule + "\r\n \r\n");

    CRecordingPrinter printer;
    s.PrintList();
    // CRecordingPrinter captures the job; the page text must hold the title and the same
    // categories and guests in the same order, without the declined guest.
    ASSERT_EQ(printer.JobCount(), 1);
    CString text = printer.LastJob().pages.at(0).Text();
    int title = text.Find("Dietary Requirements");
    int vegans = text.Find("Vegans");
    int ann = text.Find("Ann Adams");
    int halal = text.Find("Halal");
    EXPECT_TRUE(title >= 0 && title < vegans && vegans < ann && ann < halal) << text.ToUtf8();
    EXPECT_EQ(text.Find("Dee Dunn"), -1);
}

} // namespace
