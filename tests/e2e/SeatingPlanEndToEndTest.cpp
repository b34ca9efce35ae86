// The seating plan as a user reaches it: from the title screen through the
// big events hub and the reception menu; the tutorial offer is put off and
// the shipped plan's Sample family shows in the guest panel. Then a table is
// added and placed, and Jane Sample dragged onto its seat, which the plan
// keeps after the planner is closed.

#include "data/DatabaseRoutines.h"
#include "tests/e2e/CCateringRoute.h"
#include "tests/e2e/ArtifactPath.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>


TEST(SeatingPlanEndToEnd, TheReceptionMenuOpensTheSeatingPlanWithTheGuestPanel)
{
    CTestInstall install;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string failure;
    std::string menu = OpenReceptionMenu(desktop, failure);
    ASSERT_FALSE(menu.empty()) << failure;
    desktop.Click(menu, 41 + 100, 134 + 39 * 3 + 15); // "Seating"
    std::string seating = desktop.WaitForWindow("Orvanta: Seating Plan");
    ASSERT_FALSE(seating.empty()) << "the seating plan did not show";
    std::string offer = desktop.WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    desktop.Click(offer, 104, 139); // "Later"
    EXPECT_TRUE(desktop.WaitForWindowGone(offer)) << "the tutorial offer stayed";
    // The guest panel lists the Sample family: John and Jane under its heading.
    EXPECT_TRUE(desktop.WaitForPixels(seating, [](const CWndImage& image) {
        return image.CountDark(CRect(595, 124 + 21 + 2, 760, 124 + 21 + 36)) > 40;
    })) << "the guest panel shows no names";
    std::string picture = ArtifactPath("e2e-seating-plan.png");
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    planner.Kill();
}

TEST(SeatingPlanEndToEnd, ATableIsAddedAndPlacedAndJaneSampleSeatedByDragging)
{
    CTestInstall install;
    int jane = 0;
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, "SELECT ID FROM Guests WHERE FirstName='Jane' AND LastName='Sample'");
        ASSERT_FALSE(rs.IsEOF()) << "the shipped plan has Jane Sample";
        jane = ReadFieldInt(rs, "ID");
    }
    FixtureSql(g_MainConnection, "UPDATE Help SET ShowHelp='999' WHERE FormName='SeatingPlan'");
    g_CurrentRecordset.reset();
    g_MainConnection.Close();

    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string failure;
    std::string menu = OpenReceptionMenu(desktop, failure);
    ASSERT_FALSE(menu.empty()) << failure;
    desktop.Click(menu, 41 + 100, 134 + 39 * 3 + 15); // "Seating"
    std::string seating = desktop.WaitForWindow("Orvanta: Seating Plan");
    ASSERT_FALSE(seating.empty()) << "the seating plan did not show";

    desktop.Click(seating, 102 + 14, 4 + 9); // "Add table"
    std::string popup = desktop.WaitForWindow("Add Table");
    ASSERT_FALSE(popup.empty()) << "the add-table popup did not show";
    desktop.Click(popup, 25 + 120, 96 + 9);
    desktop.Focus(popup);
    desktop.Type("Top Table");
    desktop.Click(popup, 217 + 26, 280 + 11); // "Accept"
    ASSERT_TRUE(desktop.WaitForWindowGone(popup)) << "the add-table popup stayed";

    // With no tables the plan is not scrolled: the click at (300, 300) is
    // on cell (13, 10); the one-seat table's top seat stands in (13, 9).
    const CRect around(300 - 40, 300 - 40, 300 + 40, 300 + 40);
    const CWndImage empty = desktop.Grab(seating);
    ASSERT_FALSE(empty.IsNull());
    desktop.Click(seating, 300, 300);
    ASSERT_TRUE(desktop.WaitForPixels(seating, [&](const CWndImage& now) {
        return DifferingPixels(empty, now, around) > 100;
    })) << "the table was not placed";
    const int seatX = 22 + 13 * 20 + 3 + 7;
    const int seatY = 93 + 9 * 20 + 3 + 7;
    // Jane's diamond: the Sample family's heading, John, then Jane.
    desktop.Drag(seating, 581 + 7, 124 + 21 + 20 + 2 + 7, seatX, seatY);
    const std::string plan = install.DatabaseFile("Corvelle.mdb");
    EXPECT_TRUE(WaitUntil([&] {
        return !PlanRows(plan,
                         CString::Formatted("SELECT SeatNumber FROM SeatingPlanSeats WHERE GuestID=%i", jane).ToUtf8(),
                         "SeatNumber")
                    .empty();
    })) << "Jane was not seated";
    std::string picture = ArtifactPath("e2e-seating-plan-seated.png");
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(seating, 780 - 16, 13); // close the planner
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
    g_MainConnection.Open(install.DatabaseFile("Corvelle.mdb"));
    CDbRecordset rs;
    rs.Open(g_MainConnection, CString::Formatted("SELECT SeatingPlanTables.TableName AS TableName, TableQuadrant, "
                                                 "SeatNumber, GuestName FROM SeatingPlanSeats JOIN SeatingPlanTables "
                                                 "ON SeatingPlanTables.ID = SeatTableID WHERE GuestID=%i",
                                                 jane)
                                  .ToUtf8());
    ASSERT_FALSE(rs.IsEOF()) << "Jane's seat was not kept";
    EXPECT_EQ(ReadFieldString(rs, "TableName").ToUtf8(), "Top Table");
    EXPECT_EQ(ReadFieldInt(rs, "TableQuadrant"), 1);
    EXPECT_EQ(ReadFieldInt(rs, "SeatNumber"), 0);
    EXPECT_EQ(ReadFieldString(rs, "GuestName").ToUtf8(), " Jane Sample");
}
