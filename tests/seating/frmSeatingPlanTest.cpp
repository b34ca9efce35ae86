// The seating plan screen through its window: the picture at both zooms,
// the panel and its wheel, and the tutorial stages with what they store.

#include "tests/seating/CSeatingPlanFixture.h"
#include "tests/support/LongNames.h"
#include "tests/support/FixtureWrites.h"

#include <string>
#include <vector>

TEST_F(frmSeatingPlanTest, SeatsAndPanelShowTheMealOptionsAndADraggedTableItsCopy)
{
    int family = Insert("INSERT INTO Families (FamilyName) VALUES ('Sample')");
    int amy = AddGuest("Amy", family);
    int ben = AddGuest("Ben", family);
    AddMeal(1, amy);
    AddMeal(5, ben);
    int table = AddTable("Top", 2, 2, 2, 1);
    Seat(table, 1, 0, amy);
    Open();
    ASSERT_EQ(m_screen.m_Plan.m_TableCount, 1);
    EXPECT_EQ(m_screen.CountSeatedGuests() + m_screen.CountUnseatedGuests(), 2);
    EXPECT_EQ(m_screen.CountSeatedGuests(), 1);

    const COLORREF red = BitmapPixel(885, 28 * 1 + 28 + 7, 7);
    const COLORREF white = BitmapPixel(885, 7, 7);
    const COLORREF childGreenMark = BitmapPixel(885, 28 * 5 + 28 + 7, 7);
    const COLORREF childGreen = BitmapPixel(885, 28 * 5 + 28 + 7, 4);
    ASSERT_EQ(red, RGB(255, 0, 0));
    CWndImage image = Repaint();
    CPoint seat = Cell(2, 1);
    EXPECT_EQ(image.Pixel(seat.x + 3 + 7, seat.y + 3 + 7), red) << "Amy's seat has her option's colour";
    CPoint empty = Cell(3, 1);
    EXPECT_EQ(image.Pixel(empty.x + 3 + 7, empty.y + 3 + 7), white) << "the empty seat beside her";
    // The panel: the heading row, then Amy (seated: white) and Ben (a child option).
    EXPECT_EQ(image.Pixel(581 + 7, 125 + 20 + 2 + 7), white);
    EXPECT_EQ(image.Pixel(581 + 7, 125 + 40 + 2 + 7), childGreenMark);
    EXPECT_EQ(image.Pixel(581 + 7, 125 + 40 + 2 + 4), childGreen);

    // Dragged, the table shows its working copy's place; its entry keeps the old one.
    const COLORREF evenTile = BitmapPixel(630, 5, 5);
    CPoint oldCell = Cell(2, 2);
    EXPECT_EQ(image.Pixel(oldCell.x + 5, oldCell.y + 5), evenTile);
    m_screen.m_Plan.m_Tables[0].m_Dragged = true;
    m_screen.m_ActiveTable.AssignFrom(m_screen.m_Plan.m_Tables[0]);
    m_screen.m_ActiveTable.m_X = 6;
    image = Repaint();
    EXPECT_NE(image.Pixel(oldCell.x + 5, oldCell.y + 5), evenTile);
    CPoint newCell = Cell(6, 2);
    EXPECT_EQ(image.Pixel(newCell.x + 5, newCell.y + 5), evenTile);
    CPoint movedSeat = Cell(6, 1);
    EXPECT_EQ(image.Pixel(movedSeat.x + 3 + 7, movedSeat.y + 3 + 7), red);
    m_screen.m_Plan.m_Tables[0].m_Dragged = false;

    // Highlighted, the table shows its guests' name tags: Amy's above her seat.
    const COLORREF tagFill = RGB(200, 219, 234);
    EXPECT_EQ(image.CountColour(CRect(seat.x, seat.y - 60, seat.x + 20, seat.y), tagFill), 0);
    m_screen.m_Plan.m_Tables[0].m_Highlighted = true;
    image = Repaint();
    EXPECT_GT(image.CountColour(CRect(seat.x, seat.y - 60, seat.x + 20, seat.y), tagFill), 40);

    // Zoomed out: seated guests as 5 x 5 squares, no empty seats.
    m_screen.m_ZoomedOut = true;
    image = Repaint();
    seat = Cell(2, 1);
    EXPECT_EQ(image.CountColour(CRect(seat.x + 1, seat.y + 1, seat.x + 6, seat.y + 6), BitmapPixel(886, 5, 0)), 25);
    empty = Cell(3, 1);
    EXPECT_EQ(image.CountColour(CRect(empty.x, empty.y, empty.x + 8, empty.y + 8), white), 0)
        << "no empty seat zoomed out";
    const COLORREF zoomedTile = BitmapPixel(653, 2, 2);
    CPoint zoomedCell = Cell(2, 2);
    EXPECT_EQ(image.Pixel(zoomedCell.x + 2, zoomedCell.y + 2), zoomedTile);
}

TEST_F(frmSeatingPlanTest, TheHeaderCutsALongTableNameWithDotsAtItsColumn)
{
    Open();
    m_screen.m_ShownTableName = CString();
    const CWndImage empty = Repaint();
    // The header's column ends at 200; the guest counts stand further right.
    const CRect beyond(200, 96, 300, 117), end(188, 96, 200, 117);
    auto changed = [&](const CWndImage& image, const CRect& r) {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += image.Pixel(x, y) != empty.Pixel(x, y);
        return count;
    };
    for (const CString& name : {CString("Table d'honneur 主桌"), LongLatinName(), LongCjkName()}) {
        m_screen.m_ShownTableName = name;
        const CWndImage image = Repaint();
        EXPECT_EQ(changed(image, beyond), 0) << name.ToUtf8();
        if (name.GetLength() > 100) {
            EXPECT_GT(changed(image, end), 2) << "the dots at the column's end: " << name.ToUtf8();
        }
    }
}

TEST_F(frmSeatingPlanTest, TheWheelScrollsThePanelOnlyAndTheHeightClampsItsOffset)
{
    int family = Insert("INSERT INTO Families (FamilyName) VALUES ('Many')");
    for (int i = 0; i < 30; ++i)
        AddGuest("Guest", family);
    AddTable("Top", 0, 0, 2, 2);
    Open();
    EXPECT_EQ(m_screen.m_ScrollTotal, 21 + 20 * 30);
    EXPECT_EQ(m_screen.m_PanelBarWidth, 11);
    const int scrollX = m_screen.m_ScrollX;
    const int scrollY = m_screen.m_ScrollY;
    m_driver.Wheel(CPoint(300, 300), -120);
    EXPECT_GT(m_screen.m_ScrollOffset, 0) << "a turn towards the user moves the panel down";
    EXPECT_EQ(m_screen.m_ScrollX, scrollX);
    EXPECT_EQ(m_screen.m_ScrollY, scrollY);
    m_driver.Wheel(CPoint(650, 300), 120);
    EXPECT_EQ(m_screen.m_ScrollOffset, 0);

    // Content shrinking below the view pulls the offset back, never below 0.
    const struct {
        bool zoomedOut;
        int offset, expectedTotal, expectedOffset;
    } cases[] = {
        {false, 600, 621, 621 - 383},
        {true, 50, 18 + 20, 0}, // zoomed out with no table highlighted: the table list
    };
    for (const auto& c : cases) {
        m_screen.m_ZoomedOut = c.zoomedOut;
        m_screen.m_ScrollOffset = c.offset;
        m_screen.UpdateGuestPanelHeight();
        EXPECT_EQ(m_screen.m_ScrollTotal, c.expectedTotal);
        EXPECT_EQ(m_screen.m_ScrollOffset, c.expectedOffset);
        EXPECT_EQ(m_screen.m_PanelBarWidth, c.zoomedOut ? 0 : 11);
    }
}

TEST_F(frmSeatingPlanTest, TutorialStagesShowTheirTextsAndStoreTheNextStage)
{
    struct {
        int stage;
        bool groups;
        std::vector<std::string> openings; // the first words of each box, in order
        int after;
        const char* stored;
    } const cases[] = {
        {1, true, {"Welcome to the reception"}, 2, "2"},
        {3, true, {"When you close this help box"}, 4, "4"},
        {5, true, {"Your table has been", "Each guest has a colored"}, 8, "8"},
        {5, false, {"Your table has been", "Once you have added"}, 7, "7"},
        {7, true, {"Each guest has a colored"}, 8, "8"},
        {9, true, {"Well done.", "Tables can be resized", "You can zoom out"}, 15, "14"},
        {8, true, {}, 8, "8"}, // waits for a guest to be seated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_TRUE(FixtureSql(g_MainConnection, "DELETE FROM Guests"));
        if (c.groups)
            AddGuest("Amy", 0);
        std::vector<std::string> shown;
        SetNoticeHook([&](const CNoticeRequest& request) {
            shown.push_back(request.m_Message.ToUtf8());
            return 0;
        });
        frmSeatingPlan screen;
        CFormDriver driver;
        SetStage(c.stage);
        driver.Open(screen);
        driver.Grab();
        screen.Invalidate(FALSE);
        driver.Grab();
        ASSERT_EQ(shown.size(), c.openings.size());
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].rfind(c.openings[i], 0), 0u) << shown[i];
        if (c.stage == 5 && c.groups) {
            EXPECT_NE(shown[0].find("requiring a seat"), std::string::npos);
        }
        EXPECT_EQ(screen.m_HelpStage, c.after);
        EXPECT_EQ(StoredStage().ToUtf8(), c.stored);
        EXPECT_EQ(screen.m_HelpSuppressed, c.stage == 5 && !c.groups);
        SetNoticeHook({});
    }
}

TEST_F(frmSeatingPlanTest, TheOfferAnsweredNeverStores999)
{
    int offers = 0;
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        ++offers;
        dynamic_cast<frmBase&>(dialog).OnNext(1); // "Never"
    });
    Open(0);
    m_driver.Grab();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(m_screen.m_HelpStage, 999);
    EXPECT_EQ(StoredStage().ToUtf8(), "999");
}

// A seat just inside the top of the floor: its name tag shows whole, below
// the seat over the table, instead of being cut off by the floor's edge.
TEST_F(frmSeatingPlanTest, ANameTagAtTheTopOfTheFloorShowsWholeBelowItsSeat)
{
    int family = Insert("INSERT INTO Families (FamilyName) VALUES ('Sample')");
    int amy = AddGuest("Amy", family);
    int table = AddTable("Top", 2, 2, 2, 1);
    Seat(table, 1, 0, amy);
    Open();
    m_screen.m_ScrollX = 0;
    m_screen.m_ScrollY = -7;
    m_screen.m_Plan.m_Tables[0].m_Highlighted = true;
    CWndImage image = Repaint();
    const CPoint seat = Cell(2, 1);
    ASSERT_EQ(seat.y, 120);
    const COLORREF tagFill = RGB(200, 219, 234);
    EXPECT_EQ(image.CountColour(CRect(seat.x, 118, seat.x + 20, seat.y), tagFill), 0);
    EXPECT_GT(image.CountColour(CRect(seat.x, seat.y + 24, seat.x + 20, seat.y + 90), tagFill), 40);
}

// Tables wholly off the floor are passed over by the paint; one whose cells
// have scrolled off but whose seat still stands on the floor keeps it.
TEST_F(frmSeatingPlanTest, ASeatOnTheFloorShowsWhenItsTableHasScrolledOff)
{
    int family = Insert("INSERT INTO Families (FamilyName) VALUES ('Sample')");
    int amy = AddGuest("Amy", family);
    AddMeal(1, amy);
    int table = AddTable("Left", 2, 2, 2, 1);
    Seat(table, CSeatingTable::Right, 0, amy);
    AddTable("Far", 200, 200, 2, 1);
    Open();
    ASSERT_EQ(m_screen.m_Plan.m_TableCount, 2);
    m_screen.m_ScrollY = 0;
    for (int scrollX : {70, 0}) {
        m_screen.m_ScrollX = scrollX;
        CWndImage image = Repaint();
        const CPoint seat = Cell(4, 2);
        ASSERT_GE(seat.x + 3, SeatingGeometry::FloorRect().left) << scrollX;
        EXPECT_EQ(image.Pixel(seat.x + 3 + 7, seat.y + 3 + 7), RGB(255, 0, 0)) << "Amy's seat at " << scrollX;
    }
}
