// The seating plan's text file and printout: tables numbered by their
// place on the grid, guests clockwise with their meal options and dietary
// requirements, the keys; the floor plan's scale, frame, numbers and seats;
// the page breaks of the table sheets; two jobs and two PDF files.

#include "seating/CSeatingPlanPrint.h"
#include "seating/CSeatingPlanTextFile.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"

#include "tests/support/CPdfJobs.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/LongNames.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the statement on the main connection and narrows its result to int; callers use that result
// as the new row's ID, for seats, meal choices and diet links.
int Insert(const char* sql, const CDbParams& values = {})
{
    return static_cast<int>(FixtureInsert(g_MainConnection, sql, values));
}

// Every guest added here has FamilyID 0, needs a seat and has accepted, so each one counts as a
// seated guest; the dietary text defaults to empty.
int AddGuest(const char* first, const char* last, const char* dietary = "")
{
    return Insert("INSERT INTO Guests (FirstName, LastName, FamilyID, SeatingRequired, InvitationStatus, "
                  "SpecialDietaryRequirements) VALUES (?, ?, 0, 'Yes', 'Accepted', ?)",
                  {first, last, dietary});
}

// X and Y are the table's top-left grid cell and Width and Height its size in cells, so a table
// covers X..X+Width-1 by Y..Y+Height-1.
int AddTable(const char* name, int x, int y, int width, int height)
{
    return Insert("INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES (?, ?, ?, ?, ?)",
                  {name, x, y, width, height});
}

// Side is stored as TableQuadrant, where 1 is top, 2 right, 3 bottom and 4 left, and seat counts
// from 0 along that side. The name is stored with the seat, and the sheets print that name even
// when no Guests row has the given ID.
void Seat(int table, int side, int seat, int guest, const std::string& name)
{
    ASSERT_TRUE(FixtureSql(g_MainConnection,
                           "INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, GuestID, GuestName) "
                           "VALUES (?, ?, ?, ?, ?)",
                           {table, side, seat, guest, name}));
}

// ChosenGuests holds guest IDs between pipes, as "|12|". MainMealOption picks the printed meal, so
// 0 shows as "Unspecified", 1 as "Adult Main" and 6 as "Child Special Diet".
void AddItem(const char* name, const char* type, int option, const CString& chosen = CString())
{
    Insert("INSERT INTO CateringItems (Name, Type, MainMealOption, ChosenGuests, MyIndex) VALUES (?, ?, ?, ?, 0)",
           {name, type, option, chosen});
}

// The file is read in binary mode so its "\r\n" line ends reach the comparison as written.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Right-pads with spaces up to width, as the text file's 30-character name column does; text must
// be no longer than width, because the unsigned subtraction would otherwise wrap.
std::string Pad(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

// The text file's separator: 80 underscores and a CRLF.
const std::string RULE = std::string(80, '_') + "\r\n";

class SeatingOutputsTest : public ::testing::Test {
protected:
    // Each notice is answered with 0 so no dialog waits for input. All seven seating tables are
    // emptied, so each test starts with no guests, items, categories, tables or seats.
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        SetNoticeHook([](const CNoticeRequest&) { return 0; });
        for (const char* table : {"Guests", "Families", "CateringItems", "SeatingPlanTables", "SeatingPlanSeats",
                                  "DietaryCategories", "DietGuests"})
            FixtureSql(g_MainConnection, CString("DELETE FROM ") + table);
    }
    // Drops the notice hook so no later test inherits the automatic answer.
    void TearDown() override { SetNoticeHook(nullptr); }

    // Two tables: "Cake" alone on the top row of the grid, and "Top Table",
    // two cells wide and one high, with a guest on each side; four meal
    // options and three dietary categories whose key order is not their ID
    // order.
    void BuildWeddingPlan()
    {
        m_Anna = AddGuest("Anna", "Brook", "No gluten, please");
        m_Ben = AddGuest("Ben", "Carter");
        m_Cara = AddGuest("Cara", "Dunn");
        m_Max = AddGuest("Maximilian", "Bartholomew-Smythe");
        // Items are added out of option order. The text file's "Meal Options" lists only per-head
        // items with a nonzero option, in the order they were added, so Soup (option 0) and the
        // per-table House Wine never appear there.
        AddItem("Kids Pasta", "PerHead", 6, CString::Formatted("|%i|", m_Cara));
        AddItem("Beef Wellington", "PerHead", 1, CString::Formatted("|%i|", m_Anna));
        AddItem("Vegetable Risotto", "PerHead", 2, CString::Formatted("|%i|", m_Ben));
        AddItem("House Wine", "PerTable", 3);
        AddItem("Soup", "PerHead", 0, CString::Formatted("|%i|", m_Max));
        // MyIndex sets the key order, which runs Vegetarian (1), Nut Allergy (2), Gluten Free (3),
        // while the IDs run the other way. Anna, in both Gluten Free and Vegetarian, therefore
        // shows "(1) (3)".
        const int gluten = Insert("INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Gluten Free', 3)");
        const int vegetarian = Insert("INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Vegetarian', 1)");
        const int nuts = Insert("INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Nut Allergy', 2)");
        for (auto [category, guest] : {std::pair{gluten, m_Anna}, {vegetarian, m_Anna}, {nuts, m_Ben}})
            Insert("INSERT INTO DietGuests (CategoryID, GuestID) VALUES (?, ?)", {category, guest});
        // Cake at row -5 is above Top Table's row 0, so it is numbered Table 1 although it was
        // added second.
        m_Top = AddTable("Top Table", 0, 0, 2, 1);
        AddTable("Cake", 10, -5, 1, 1);
        // Seats are inserted in reverse of the clockwise walk. On a two-by-one table that walk
        // gives top 0 (Anna), right 0 (Ben), bottom 1 (Cara), then left 0 (Max), which is the
        // order the outputs must show.
        Seat(m_Top, 4, 0, m_Max, "Maximilian Bartholomew-Smythe");
        Seat(m_Top, 3, 1, m_Cara, "Cara Dunn");
        Seat(m_Top, 2, 0, m_Ben, "Ben Carter");
        Seat(m_Top, 1, 0, m_Anna, "Anna Brook");
    }

    // Every output below reads the plan from m_Plan, so the database rows must be loaded here
    // before printing or exporting.
    void LoadPlan()
    {
        m_Plan.LoadGuestPanel();
        m_Plan.LoadTables();
    }

    // The export is opened at a path in the temporary folder, written in full and then read back,
    // so the test sees exactly the bytes on disk.
    std::string ExportFile()
    {
        LoadPlan();
        CTextExport file;
        const std::string path = m_Folder.File("seating.txt");
        EXPECT_TRUE(file.ExportBeginAt(path.c_str()));
        CSeatingPlanTextFile(m_Plan, file).Write();
        return ReadFile(path);
    }

    CTestInstall m_Install;
    CTempFolder m_Folder;
    CSeatingPlanRecords m_Plan;
    // IDs set by BuildWeddingPlan; they stay 0 in tests that do not call it.
    int m_Anna = 0, m_Ben = 0, m_Cara = 0, m_Max = 0, m_Top = 0;
};

} // namespace

TEST_F(SeatingOutputsTest, TextFileListsTablesByPlaceGuestsClockwiseAndBothKeys)
{
    BuildWeddingPlan();
    // Columns are 30 characters for the name and 16 for the meal, which is the name cut to 15 and
    // one blank. Dietary requirements show only the category markers, never the guest's free text.
    // "  4. Maximilian Bartholomew-S" is exactly 29 characters, followed by one blank.
    const std::string expected =
        "Seating Plan\r\n \r\n" + std::string(30, ' ') + "Meal Option     Dietary Requirements\r\n" + RULE +
        "Table 1 (Table Name: Cake)\r\n" + RULE +                  // a table without guests: heading, then rule
        "Table 2 (Table Name: Top Table)\r\n" +
        Pad("  1. Anna Brook", 30) + "Adult Main      (1) (3) \r\n" + // key order, not ID order
        Pad("  2. Ben Carter", 30) + "Adult Vegetaria (2) \r\n" +     // meal names cut to 15
        Pad("  3. Cara Dunn", 30) + "Child Special D \r\n" +
        "  4. Maximilian Bartholomew-S Unspecified     \r\n" +         // cut to 29 and one blank
        RULE + RULE + "Key\r\n" + Pad("Vegetarian", 30) + "(1)\r\n" + Pad("Nut Allergy", 30) + "(2)\r\n" +
        Pad("Gluten Free", 30) + "(3)\r\n" + RULE + RULE + "Meal Options\r\n" +
        // Per-head items with an option, as they were added.
        Pad("Option 1", 30) + "Kids Pasta\r\n" + Pad("Option 2", 30) + "Beef Wellington\r\n" +
        Pad("Option 3", 30) + "Vegetable Risotto\r\n" + RULE;
    EXPECT_EQ(ExportFile(), expected);
}

TEST_F(SeatingOutputsTest, TextFileOfAPlanWithoutTablesStillHasItsKeys)
{
    // With no tables and no meal items, the key still lists each category. A title longer than 29
    // characters is cut to 29 before its marker.
    Insert("INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('A title longer than twenty-nine letters', 1)");
    const std::string expected = "Seating Plan\r\n \r\n" + std::string(30, ' ') +
                                 "Meal Option     Dietary Requirements\r\n" + RULE + RULE + "Key\r\n" +
                                 "A title longer than twenty-ni (1)\r\n" + RULE + RULE + "Meal Options\r\n" + RULE;
    EXPECT_EQ(ExportFile(), expected);
}

TEST_F(SeatingOutputsTest, SheetsNumberTablesByRowThenColumnAndListEverySideClockwise)
{
    // Tables are added out of order. They are numbered by row first, so Right at (5,0) comes
    // before Below at (0,3).
    const int right = AddTable("Right", 5, 0, 2, 2);
    const int first = AddTable("First", 0, 0, 2, 2);
    const int below = AddTable("Below", 0, 3, 2, 2);
    // Seats 0 and 1 taken on the top, bottom and left sides, 0 on the right.
    struct {
        int side, seat;
        const char* name;
    } const seats[] = {{3, 0, "bottom 0"}, {1, 1, "top 1"}, {4, 0, "left 0"}, {2, 0, "right 0"},
                       {4, 1, "left 1"},   {1, 0, "top 0"}, {3, 1, "bottom 1"}};
    int guest = 100;
    for (const auto& seat : seats)
        Seat(first, seat.side, seat.seat, guest++, seat.name);
    LoadPlan();
    CSeatingSheets sheets;
    sheets.ReadTables(m_Plan);
    ASSERT_EQ(sheets.m_SheetTables.GetSize(), 3);
    EXPECT_EQ(sheets.m_SheetTables[0].m_ID, first);
    EXPECT_EQ(sheets.m_SheetTables[1].m_ID, right);
    EXPECT_EQ(sheets.m_SheetTables[2].m_ID, below);
    std::vector<std::string> order;
    for (int g = 0; g < sheets.m_SheetTables[0].m_Guests.GetSize(); ++g)
        order.push_back(sheets.m_SheetTables[0].m_Guests[g].m_GuestName.ToUtf8());
    // The clockwise walk goes left to right along the top and top to bottom down the right. It
    // then goes right to left along the bottom, hence bottom 1 before bottom 0, and bottom to top
    // up the left.
    EXPECT_EQ(order, (std::vector<std::string>{"top 0", "top 1", "right 0", "bottom 1", "bottom 0", "left 1",
                                               "left 0"}));
}

TEST_F(SeatingOutputsTest, FloorPlanIsToScaleInsideItsFrameWithNumbersArrowsAndMealColouredSeats)
{
    AddTable("Right", 5, 0, 2, 2);
    const int first = AddTable("First", 0, 0, 2, 2);
    AddTable("Below", 0, 3, 2, 2);
    const int child = AddGuest("Tom", "Brook");
    AddItem("Kids Veg", "PerHead", 5, CString::Formatted("|%i|", child));
    Seat(first, 1, 1, child, "Tom Brook"); // top seat 1
    LoadPlan();
    CRecordingPrinter printer;
    CPrintJob job;
    CSeatingPlanPrint print(m_Plan, job);
    print.PrintFloorPlan();

    ASSERT_EQ(printer.JobCount(), 1);
    const CPrintRecord& record = printer.Job(0);
    EXPECT_TRUE(record.landscape);
    EXPECT_EQ(record.docName, CString("Orvanta - SeatingPlan"));
    ASSERT_EQ(record.pages.size(), 1u);
    const CPrintedPage& page = record.pages[0];
    // Landscape 6600 x 4800, margins 330 and 240. The box is -2..9 by -2..7
    // cells: 11 by 9; 4752 / 11 = 432 and 3456 / 9 = 384 units a cell.
    EXPECT_EQ(print.m_PrintScaleX, 384);
    EXPECT_EQ(print.m_PrintScaleY, 384);
    EXPECT_EQ(print.m_PrintOriginX, 2);
    EXPECT_EQ(print.m_PrintOriginY, 2);
    // The spare width 5940 - 4752 = 1188 and height 4320 - 3456 = 864 are split evenly, which
    // centres the frame.
    const int x0 = 330 + 1188 / 2, y0 = 240 + 864 / 2, s = 384;
    // Matches a filled rectangle of the given colour whose four edges each lie within 2 units of
    // the expected ones, allowing for rounding in the drawing.
    auto hasRect = [&](CRect expected, COLORREF fill) {
        for (const CPrintedRect& r : page.rects)
            if (r.filled && r.colour == fill && std::abs(r.rect.left - expected.left) <= 2 &&
                std::abs(r.rect.top - expected.top) <= 2 && std::abs(r.rect.right - expected.right) <= 2 &&
                std::abs(r.rect.bottom - expected.bottom) <= 2)
                return true;
        return false;
    };
    EXPECT_TRUE(hasRect(CRect(x0, y0, x0 + 11 * s, y0 + 9 * s), RGB(255, 255, 255))) << "the frame";
    // Numbered by row, then column: (0,0) 1, (5,0) 2, (0,3) 3.
    struct {
        int x, y, number;
    } const tables[] = {{0, 0, 1}, {5, 0, 2}, {0, 3, 3}};
    for (const auto& t : tables) {
        const int left = x0 + (t.x + 2) * s, top = y0 + (t.y + 2) * s;
        // A 2 by 2 table at grid (x, y) sits (x+2, y+2) cells into the frame, filled pale blue.
        // Its rectangle runs from 2 units before the cell edge to one extra unit at the bottom.
        EXPECT_TRUE(hasRect(CRect(left - 2, top - 2, left + 2 * s, top + 2 * s + 1), RGB(230, 230, 255))) << t.number;
        bool numbered = false;
        for (const CPrintedText& text : page.texts)
            numbered |= text.text == CString::Formatted("%i", t.number) && text.x > left && text.x < left + 2 * s &&
                        text.top >= top && text.top < top + s;
        EXPECT_TRUE(numbered) << t.number;
    }
    // The child's vegetarian seat: green in its cell above the table, with
    // a black square inside; no other seat is drawn.
    const int left = x0 + 2 * s + s + 57, top = y0 + 2 * s - s + 76;
    EXPECT_TRUE(hasRect(CRect(left, top, x0 + 2 * s + 2 * s - 57, y0 + 2 * s - 38), RGB(90, 255, 90)));
    EXPECT_TRUE(hasRect(CRect(left + 76, top + 76, x0 + 4 * s - 57 - 76, y0 + 2 * s - 38 - 76), RGB(0, 0, 0)));
    // Filled rectangles that are neither table nor frame can only be seat marks. One child seat
    // gives two: its green square and its black square.
    int seats = 0;
    for (const CPrintedRect& r : page.rects)
        seats += r.filled && r.colour != RGB(230, 230, 255) && r.colour != RGB(255, 255, 255);
    EXPECT_EQ(seats, 2);
    EXPECT_NE(page.Text().Find("the guests are numbered clockwise"), -1);
}

TEST_F(SeatingOutputsTest, FloorPlanWithoutTablesShowsOnlyItsTitle)
{
    // With no tables there is no frame, no table and no legend, only the title.
    LoadPlan();
    CRecordingPrinter printer;
    CPrintJob job;
    CSeatingPlanPrint(m_Plan, job).PrintFloorPlan();
    ASSERT_EQ(printer.JobCount(), 1);
    const CPrintedPage& page = printer.Job(0).pages.at(0);
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, CString("Seating Plan"));
    EXPECT_TRUE(page.rects.empty());
}

TEST_F(SeatingOutputsTest, TableSheetsListGuestsWithMealsAndDietsThenTheSevenRowKey)
{
    BuildWeddingPlan();
    LoadPlan();
    CRecordingPrinter printer;
    CPrintJob job;
    CSeatingPlanPrint(m_Plan, job).PrintTables();
    ASSERT_EQ(printer.JobCount(), 1);
    const CPrintRecord& record = printer.Job(0);
    EXPECT_FALSE(record.landscape);
    EXPECT_EQ(record.docName, CString("Orvanta - SeatingPlan"));
    ASSERT_EQ(record.pages.size(), 1u);
    const CPrintedPage& page = record.pages[0];
    std::vector<std::string> texts;
    for (const CPrintedText& t : page.texts)
        texts.push_back(t.text.ToUtf8());
    // Cake has no guests, so its heading is followed directly by Top Table's. Unlike the text
    // file, the sheets print the guest's free dietary text, "No gluten, please". The meal key
    // always lists all seven options, whatever items exist.
    const std::vector<std::string> expected = {
        "Seating Plan", "Meal Option", "Dietary Requirements", "Table 1 (Cake)", "Table 2 (Top Table)",
        "1. Anna Brook", "Adult Main", "No gluten, please", "2. Ben Carter", "Adult Vegetarian", "3. Cara Dunn",
        "Child Special Diet", "4. Maximilian Bartholomew-Smythe", "Unspecified", "Meal Options",
        "Option 1", "Unspecified", "Option 2", "Adult Main", "Option 3", "Adult Vegetarian", "Option 4",
        "Adult Special Diet", "Option 5", "Child Main", "Option 6", "Child Vegetarian", "Option 7",
        "Child Special Diet"};
    EXPECT_EQ(texts, expected);
    // The guest line stands one line's height in from the margin, its meal
    // in the second column, all on one row.
    const CPrintedText* anna = page.FindText("1. Anna Brook");
    const CPrintedText* meal = page.FindText("Adult Main");
    ASSERT_TRUE(anna && meal);
    EXPECT_EQ(anna->top, meal->top);
    EXPECT_GT(anna->x, 240 + 40);
    // The meal column starts at half of 4800 - 240, plus a gap of 4800 / 80: 2280 + 60 = 2340.
    EXPECT_EQ(meal->x, (4800 - 240) / 2 + 4800 / 80);
    // The key's swatches: four colours, the last three with a black mark.
    std::vector<COLORREF> swatches;
    for (const CPrintedRect& r : page.rects)
        if (r.filled)
            swatches.push_back(r.colour);
    const COLORREF black = RGB(0, 0, 0), lavender = RGB(194, 184, 224), red = RGB(255, 0, 0),
                   green = RGB(90, 255, 90), purple = RGB(154, 50, 188);
    // The seven key rows in order: lavender for unspecified, then red, green and purple for the
    // adult meals. The child meals repeat red, green and purple, each followed by its black mark.
    EXPECT_EQ(swatches, (std::vector<COLORREF>{lavender, red, green, purple, red, black, green, black, purple,
                                               black}));
}

TEST_F(SeatingOutputsTest, LongAndChineseNamesOnTheTableSheetsAreCutAtTheirColumns)
{
    const std::string latin = LongLatinName().ToUtf8();
    const std::string cjk = LongCjkName().ToUtf8();
    std::string diet;
    while (diet.size() < 300)
        diet += "no nuts, no gluten, no shellfish, ";
    const int table = AddTable(cjk.c_str(), 0, 0, 2, 1);
    Seat(table, 1, 0, AddGuest("Long", "Latin", diet.c_str()), latin);
    Seat(table, 1, 1, AddGuest("Long", "Chinese"), cjk);
    Seat(table, 2, 0, AddGuest("Ann", "Lee"), "Ann Lee");
    LoadPlan();
    CRecordingPrinter printer;
    CPrintJob job;
    CSeatingPlanPrint(m_Plan, job).PrintTables();
    const CPrintedPage& page = printer.Job(0).pages.at(0);
    // No two runs overprint each other.
    for (size_t i = 0; i < page.texts.size(); ++i)
        for (size_t j = i + 1; j < page.texts.size(); ++j) {
            const CPrintedText &a = page.texts[i], &b = page.texts[j];
            const bool across = a.x < b.right && b.x < a.right;
            const bool down = a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(across && down) << a.text.ToUtf8() << " | " << b.text.ToUtf8();
        }
    // Each column's text, its runs on one baseline put together (a fallback
    // font draws in runs of its own), cut with dots at the column's end.
    const int split = (4800 - 240) / 2, gap = 4800 / 80;
    // Joins every run on the starting run's baseline inside [left, right) into one string. It then
    // checks that the string ends in "..." and that its right edge lies no more than 400 units
    // short of the column end.
    auto cell = [&](const std::string& start, int left, int right) {
        const CPrintedText* first = page.FindText(CString(start));
        CString text;
        int end = 0;
        for (const CPrintedText& run : page.texts)
            if (first && run.baseline == first->baseline && run.x >= left && run.x < right) {
                text += run.text;
                end = std::max(end, run.right);
            }
        EXPECT_TRUE(first) << start;
        EXPECT_EQ(text.Right(3), CString("...")) << text.ToUtf8();
        EXPECT_LE(end, right) << text.ToUtf8();
        EXPECT_GT(end, right - 400) << text.ToUtf8();
    };
    cell("Table 1 (Table d'honn", 0, 4800 - 240);
    cell("1. Bartholomew", 0, split - gap);
    cell("2. Table d'honn", 0, split - gap);
    cell("no nuts", split * 3 / 2, 4800 - 240);
    EXPECT_NE(page.FindText("3. Ann Lee"), nullptr) << "a short name stays whole";
}

TEST_F(SeatingOutputsTest, TableSheetsBreakPagesWithTheirHead)
{
    // Three full 6 by 6 tables: 72 guest lines do not fit one page.
    int guest = 1000;
    // Each 6 by 6 table has 6 seats on each of its 4 sides, so three tables give 72 guest lines.
    // The tables stand 10 cells apart in one row, so they are numbered A, B, C.
    for (int t = 0; t < 3; ++t) {
        const int table = AddTable(CString::Formatted("Table %c", 'A' + t).ToUtf8().c_str(), t * 10, 0, 6, 6);
        for (int side = 1; side <= 4; ++side)
            for (int seat = 0; seat < 6; ++seat)
                Seat(table, side, seat, guest, "Guest " + std::to_string(guest)), ++guest;
    }
    LoadPlan();
    CRecordingPrinter printer;
    CPrintJob job;
    CSeatingPlanPrint(m_Plan, job).PrintTables();
    const CPrintRecord& record = printer.Job(0);
    ASSERT_GE(record.pages.size(), 2u);
    int guestLines = 0;
    for (size_t p = 0; p < record.pages.size(); ++p) {
        const CPrintedPage& page = record.pages[p];
        ASSERT_FALSE(page.texts.empty());
        EXPECT_EQ(page.texts[0].text, CString("Seating Plan")) << "page " << p + 1;
        for (const CPrintedText& t : page.texts) {
            // Nothing may pass the bottom margin: the portrait height 6600 less 330.
            EXPECT_LE(t.bottom, 6600 - 330) << t.text.ToUtf8() << " on page " << p + 1;
            guestLines += t.text.Find(". Guest ") >= 0;
        }
        // Each page except the last must repeat the column heading. The last page holds the end of
        // the meal key.
        if (p + 1 < record.pages.size()) {
            EXPECT_NE(page.FindText("Meal Option"), nullptr) << "page " << p + 1;
        }
    }
    EXPECT_EQ(guestLines, 72);
    EXPECT_NE(record.pages.back().FindText("Option 7"), nullptr);
}

TEST_F(SeatingOutputsTest, PrintingWithoutAPrinterLeavesTwoPdfFiles)
{
    BuildWeddingPlan();
    LoadPlan();
    CPdfJobs pdf;
    CPrintJob job;
    // Both outputs go through the same print object. With no printer they share the document name,
    // so the second PDF gets " (2)" added to its name.
    CSeatingPlanPrint print(m_Plan, job);
    print.PrintFloorPlan();
    print.PrintTables();
    const std::string documents = std::getenv("XDG_DOCUMENTS_DIR") ? std::getenv("XDG_DOCUMENTS_DIR") : "";
    // The PDFs are looked for in the folder named by XDG_DOCUMENTS_DIR, so the test stops if that
    // variable is empty or unset.
    ASSERT_FALSE(documents.empty());
    const std::string floorPlan = CPdfJobs::Text(documents + "/Orvanta - SeatingPlan.pdf");
    const std::string sheets = CPdfJobs::Text(documents + "/Orvanta - SeatingPlan (2).pdf");
    EXPECT_NE(floorPlan.find("numbered clockwise"), std::string::npos) << floorPlan;
    EXPECT_NE(sheets.find("Anna Brook"), std::string::npos) << sheets;
}
