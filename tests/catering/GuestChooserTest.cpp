// The guest chooser of the catering item popups: filters, moves with their
// sort, selection by release, the footers, the layout and scroll bars, the
// controls' looks; then in the popup, the letter tips and the mouse while
// the item is not charged per head, and the mode squares that do nothing.

#include "catering/CGuestChooser.h"
#include "catering/frmCateringItemPopup.h"
#include "data/DatabaseRoutines.h"
#include "framework/CSharedFonts.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CGuestRecord Guest(const char* first, const char* last, const char* child = "No", const char* veg = "No",
                   const char* diet = "", const char* reception = "Yes", const char* evening = "No")
{
    static int nextId = 1;
    CGuestRecord guest;
    guest.m_ID = nextId++;
    guest.m_FirstName = first;
    guest.m_LastName = last;
    guest.m_Child = child;
    guest.m_Vegetarian = veg;
    guest.m_SpecialDietaryRequirements = diet;
    guest.m_Reception = reception;
    guest.m_EveningReception = evening;
    return guest;
}

// The names of the list, or of its shown guests only.
std::vector<std::string> Names(const CArray<CGuestRecord>& list, const CRowStates* shownBy = nullptr)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!shownBy || shownBy->IsShown(list[i].m_ID))
            names.push_back((list[i].m_LastName + " " + list[i].m_FirstName).ToUtf8());
    return names;
}

// The point at the middle of the k-th shown row of a list, at offset 0.
CPoint RowPoint(int list, int k) { return CPoint(list == 0 ? 100 : 400, 173 + 15 * k + 7); }

class GuestChooserTest : public ::testing::Test {
protected:
    CArray<CGuestRecord> m_Left;
    CArray<CGuestRecord> m_Right;
    CGuestChooser m_Chooser{m_Left, m_Right};

    void Load(std::initializer_list<CGuestRecord> guests)
    {
        for (const CGuestRecord& g : guests)
            m_Left.Add(g);
        m_Chooser.Reset();
        m_Chooser.Layout();
    }
    void Click(CPoint point)
    {
        m_Chooser.Press(point);
        m_Chooser.Release(point);
        m_Chooser.Layout();
    }
    CPoint Button(CGuestChooser::EControl control)
    {
        const CPoint points[CGuestChooser::ControlCount] = {{290, 285}, {290, 307}, {290, 329}, {290, 351},
                                                            {39, 160},  {257, 160}, {326, 160}, {540, 160}};
        return points[control];
    }
};

} // namespace

TEST_F(GuestChooserTest, EachFilterShowsItsGuests)
{
    CGuestRecord plain = Guest("Plain", "A");
    CGuestRecord vegDiet = Guest("VegDiet", "B", "No", "Yes", "nuts");
    CGuestRecord emptyChild = Guest("Blank", "C", "");
    CGuestRecord child = Guest("Kid", "D", "Yes");
    CGuestRecord both = Guest("Both", "E", "No", "No", "", "Yes", "Yes");
    CGuestRecord evening = Guest("Late", "F", "No", "No", "", "No", "Yes");
    struct {
        const char* filter;
        std::vector<bool> shown; // plain, vegDiet, emptyChild, child, both, evening
    } const cases[] = {
        {"All", {true, true, true, true, true, true}},
        {"All With No Diet Req", {true, false, true, true, true, true}},
        {"Vegetarians", {false, true, false, false, false, false}},
        {"Special Diet Reqs", {false, true, false, false, false, false}},
        {"Children", {false, false, true, true, false, false}},
        {"Reception Only", {true, true, true, true, true, false}},
        {"Evening Reception Only", {false, false, false, false, true, true}},
    };
    const CGuestRecord* guests[] = {&plain, &vegDiet, &emptyChild, &child, &both, &evening};
    for (const auto& c : cases)
        for (size_t g = 0; g < 6; ++g)
            EXPECT_EQ(CGuestChooser::Passes(*guests[g], c.filter, true), c.shown[g]) << c.filter << " guest " << g;
    EXPECT_FALSE(CGuestChooser::Passes(plain, "children", false)) << "an unknown filter leaves the guest as it was";
    EXPECT_TRUE(CGuestChooser::Passes(plain, "children", true));
    // The c letter asks for "Yes": an empty Child is shown by Children yet has no c.
    EXPECT_FALSE(m_Chooser.ShowsLetter(emptyChild, 0));
    EXPECT_TRUE(m_Chooser.ShowsLetter(vegDiet, 4));
    EXPECT_TRUE(m_Chooser.ShowsLetter(vegDiet, 5));
    EXPECT_EQ(CGuestChooser::LetterText(vegDiet, 4), CString("nuts"));
}

TEST_F(GuestChooserTest, FilterArrowsCycleBothWaysAndDeselectOnlyTheirList)
{
    Load({Guest("Ann", "Able"), Guest("Bo", "Berry", "Yes")});
    m_Right.Add(Guest("Cy", "Cole"));
    m_Chooser.Layout();
    Click(RowPoint(0, 0));
    m_Chooser.m_ListsChanged = true;
    m_Chooser.Layout();
    Click(RowPoint(1, 0));
    ASSERT_EQ(m_Chooser.m_NotIncludedSelectedCount, 1);
    ASSERT_TRUE(m_Chooser.m_Rows.IsSelected(m_Right[0].m_ID));

    Click(Button(CGuestChooser::PrevLeft));
    EXPECT_EQ(m_Chooser.m_Filter[0], CString("Evening Reception Only"));
    EXPECT_EQ(m_Chooser.m_NotIncludedSelectedCount, 0);
    EXPECT_EQ(m_Chooser.SelectedText(), CString("Selected: 0"));
    EXPECT_FALSE(m_Chooser.m_Rows.IsSelected(m_Left[0].m_ID));
    EXPECT_TRUE(m_Chooser.m_Rows.IsSelected(m_Right[0].m_ID)) << "the other list keeps its selection";
    EXPECT_EQ(m_Chooser.m_Filter[1], CString("All"));
    for (int step = 0; step < 5; ++step)
        Click(Button(CGuestChooser::NextLeft));
    EXPECT_EQ(m_Chooser.m_Filter[0], CString("Children"));
    EXPECT_EQ(Names(m_Left, &m_Chooser.m_Rows), std::vector<std::string>{"Berry Bo"});
}

TEST_F(GuestChooserTest, MovesRefilterAndSortTheReceivingList)
{
    Load({Guest("Zed", "adams"), Guest("Bea", "Cole", "Yes"), Guest("Al", "Cole", "Yes"), Guest("Ed", "Baker")});
    for (int step = 0; step < 4; ++step)
        Click(Button(CGuestChooser::NextLeft)); // Children
    Click(Button(CGuestChooser::IncludeAllButton));
    EXPECT_EQ(Names(m_Right), (std::vector<std::string>{"Cole Al", "Cole Bea"})) << "only the children, sorted";
    EXPECT_EQ(m_Chooser.TotalText(), CString("Total: 2"));

    // Back to All on the left; the right list shows children only.
    for (int step = 0; step < 3; ++step)
        Click(Button(CGuestChooser::NextLeft));
    ASSERT_EQ(m_Chooser.m_Filter[0], CString("All"));
    for (int step = 0; step < 4; ++step)
        Click(Button(CGuestChooser::NextRight));
    Click(RowPoint(0, 0)); // adams, Zed: lower case sorts after capitals, so he is last
    ASSERT_EQ(Names(m_Left), (std::vector<std::string>{"adams Zed", "Baker Ed"})) << "loaded order kept until a move";
    Click(Button(CGuestChooser::IncludeSelectedButton));
    EXPECT_EQ(Names(m_Right), (std::vector<std::string>{"Cole Al", "Cole Bea", "adams Zed"}));
    EXPECT_FALSE(m_Chooser.m_Rows.IsShown(m_Right[2].m_ID)) << "an adult is hidden at once under Children";
    EXPECT_EQ(m_Chooser.TotalText(), CString("Total: 2/3"));
    EXPECT_FALSE(m_Chooser.m_Rows.IsSelected(m_Right[2].m_ID));
    EXPECT_EQ(m_Chooser.m_NotIncludedSelectedCount, 0);

    // Nothing selected: nothing moves, the list is still sorted.
    Click(Button(CGuestChooser::ExcludeSelectedButton));
    EXPECT_EQ(m_Right.GetSize(), 3);
    Click(Button(CGuestChooser::ExcludeAllButton));
    EXPECT_EQ(Names(m_Right), std::vector<std::string>{"adams Zed"}) << "only what the filter shows leaves";
    EXPECT_EQ(Names(m_Left), (std::vector<std::string>{"Baker Ed", "Cole Al", "Cole Bea"}));
}

TEST_F(GuestChooserTest, AReleaseTogglesTheShownRowUnderIt)
{
    Load({Guest("Ann", "Able"), Guest("Bo", "Berry")});
    m_Chooser.Press(RowPoint(0, 1));
    EXPECT_FALSE(m_Chooser.m_Rows.IsSelected(m_Left[1].m_ID)) << "a press selects nothing";
    m_Chooser.Release(RowPoint(0, 1));
    EXPECT_TRUE(m_Chooser.m_Rows.IsSelected(m_Left[1].m_ID));
    EXPECT_TRUE(m_Chooser.m_Rows.IsHovered(m_Left[1].m_ID));
    // A double click is one press and two releases: the row ends as it was.
    m_Chooser.Press(RowPoint(0, 0));
    m_Chooser.Release(RowPoint(0, 0));
    m_Chooser.Release(RowPoint(0, 0));
    EXPECT_FALSE(m_Chooser.m_Rows.IsSelected(m_Left[0].m_ID));
    EXPECT_EQ(m_Chooser.m_NotIncludedSelectedCount, 1);
    // Outside the row band (x 34 to 252) nothing toggles, nor below the last row.
    m_Chooser.Release(CPoint(33, 180));
    m_Chooser.Release(CPoint(253, 180));
    m_Chooser.Release(CPoint(100, 173 + 15 * 1 + 15)); // past the last row
    EXPECT_FALSE(m_Chooser.m_Rows.IsSelected(m_Left[0].m_ID));
}

TEST_F(GuestChooserTest, ThePressOnTheLowerModeSquareStillReachesTheRowUnderIt)
{
    for (int n = 0; n < 10; ++n)
        m_Left.Add(Guest("G", std::string(1, static_cast<char>('A' + n)).c_str()));
    m_Chooser.Reset();
    m_Chooser.Layout();
    // Row 9 spans y 308 to 322; the square lies at x 32 to 44, y 316 to 328.
    Click(CPoint(38, 320));
    EXPECT_TRUE(m_Chooser.m_Rows.IsSelected(m_Left[9].m_ID));
    EXPECT_EQ(m_Chooser.m_NotIncludedSelectedCount, 1);
}

TEST_F(GuestChooserTest, SixteenRowsFitSeventeenShowTheBarAndOffsetsPullBack)
{
    for (int n = 0; n < 16; ++n)
        m_Left.Add(Guest("G", std::string(1, static_cast<char>('A' + n)).c_str()));
    m_Chooser.Reset();
    m_Chooser.Layout();
    EXPECT_EQ(m_Chooser.m_Height[0], 240);
    EXPECT_FALSE(m_Chooser.m_ScrollBar[0].m_Visible);
    m_Left.Add(Guest("G", "Z"));
    m_Chooser.m_ListsChanged = true;
    m_Chooser.Layout();
    EXPECT_EQ(m_Chooser.m_Height[0], 255);
    EXPECT_TRUE(m_Chooser.m_ScrollBar[0].m_Visible);

    m_Chooser.m_Scroll[0] = 8; // scrolled to its end
    Click(RowPoint(0, 3));     // row 3 now lies 8 pixels higher: the guest under the point is row 3 still
    Click(Button(CGuestChooser::IncludeSelectedButton));
    EXPECT_EQ(m_Chooser.m_Height[0], 240);
    EXPECT_EQ(m_Chooser.m_Scroll[0], 0) << "the rows fit again";
    EXPECT_EQ(m_Right.GetSize(), 1);
}

TEST_F(GuestChooserTest, ControlsLightUpPressAndPerformOnRelease)
{
    Load({Guest("Ann", "Able")});
    auto button = CGuestChooser::IncludeAllButton;
    m_Chooser.Move(Button(button));
    EXPECT_EQ(m_Chooser.m_State[button], CGuestChooser::Hover);
    m_Chooser.Press(Button(button));
    m_Chooser.Move(Button(button));
    EXPECT_EQ(m_Chooser.m_State[button], CGuestChooser::Click) << "the pressed look stays while over it";
    m_Chooser.Move(CPoint(290, 270)); // off it, still in the column
    EXPECT_EQ(m_Chooser.m_State[button], CGuestChooser::Normal);
    // The edges: x 272 to 309, y 276 to 295 are the button.
    EXPECT_EQ(CGuestChooser::ControlAt(CPoint(272, 276)), button);
    EXPECT_EQ(CGuestChooser::ControlAt(CPoint(309, 295)), button);
    EXPECT_EQ(CGuestChooser::ControlAt(CPoint(310, 295)), CGuestChooser::ControlCount);
    EXPECT_EQ(CGuestChooser::ControlAt(CPoint(33, 156)), CGuestChooser::PrevLeft);
    EXPECT_EQ(CGuestChooser::ControlAt(CPoint(46, 167)), CGuestChooser::PrevLeft);
    EXPECT_EQ(CGuestChooser::ControlAt(CPoint(47, 167)), CGuestChooser::ControlCount);
    // A release over it performs it wherever the press began; a second one finds nothing left.
    m_Chooser.Press(CPoint(100, 100));
    m_Chooser.Release(Button(button));
    EXPECT_EQ(m_Chooser.m_State[button], CGuestChooser::Hover);
    EXPECT_EQ(m_Right.GetSize(), 1);
    m_Chooser.Release(Button(button));
    EXPECT_EQ(m_Right.GetSize(), 1);
}

// The chooser inside the popup: a letter's tip, and the mouse ignored while
// the item is charged some other way.
class GuestChooserPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        ASSERT_TRUE(FixtureSql(g_MainConnection, "DELETE FROM Guests"));
        ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO Guests (FirstName, LastName, Child, Reception) "
                                                 "VALUES ('Tom', 'Small', 'Yes', 'Yes')"));
    }
    CTestInstall m_Install;
};

TEST_F(GuestChooserPopupTest, ALetterTipShowsOnTheTimerAndHidesWhenThePointerLeaves)
{
    frmAddCateringItem popup;
    CWndDriver::RunModal(popup, [&](CDialog&) {
        CWndDriver driver;
        driver.SetWindow(&popup);
        popup.SetText("Type", "Per Head");
        popup.Invalidate(FALSE);
        popup.UpdateWindow();
        CWndDriver::ProcessEvents();
        EXPECT_EQ(popup.m_NotIncludedGuests.GetSize(), 1);
        CPoint cell(170 + 5, 173 + 5); // the c cell of the first row
        driver.MouseMove(cell);
        EXPECT_EQ(popup.m_ElementTip.m_Text, CString("Child"));
        EXPECT_FALSE(popup.m_ElementTip.m_Shown);
        driver.FireTimer(IDT_ELEMENTTIP);
        EXPECT_TRUE(popup.m_ElementTip.m_Shown);
        driver.MouseMove(CPoint(100, 100));
        EXPECT_FALSE(popup.m_ElementTip.m_Shown);

        // Neither undrawn square switches the guest mode.
        for (CPoint square : {CPoint(38, 140), CPoint(38, 320)}) {
            driver.Click(square);
            EXPECT_TRUE(popup.m_GuestMode);
        }

        // Charged per bottle: a press and release on the row do nothing, and
        // the lists keep what they hold.
        popup.SetText("Type", "Per Bottle");
        popup.Invalidate(FALSE);
        popup.UpdateWindow();
        driver.Click(CPoint(100, 180));
        EXPECT_FALSE(popup.m_Chooser.m_Rows.IsSelected(popup.m_NotIncludedGuests[0].m_ID));
        driver.Click(CPoint(290, 285));
        EXPECT_EQ(popup.m_IncludedGuests.GetSize(), 0);
        popup.SetText("Type", "Per Head");
        popup.Invalidate(FALSE);
        popup.UpdateWindow();
        driver.Click(CPoint(100, 180));
        driver.Click(CPoint(290, 307)); // >
        EXPECT_EQ(popup.m_IncludedGuests.GetSize(), 1);
        popup.EndDialog(IDCANCEL);
    });
}
