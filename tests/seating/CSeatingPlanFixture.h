#pragma once
// The seating plan screen on a plan of a test's own: no shipped guests,
// helpers that add guests, meals, tables and seats, and the screen opened
// through the form driver at a chosen tutorial stage.

#include "seating/frmSeatingPlan.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

inline int Insert(const char* sql, const CDbParams& values = {})
{
    return static_cast<int>(FixtureInsert(g_MainConnection, sql, values));
}

// A pixel of a numbered bitmap.
inline COLORREF BitmapPixel(UINT id, int x, int y)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return CLR_INVALID;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    COLORREF colour = dc.GetPixel(x, y);
    dc.SelectObject(old);
    return colour;
}

inline CString StoredStage()
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT ShowHelp FROM Help WHERE FormName='SeatingPlan' AND HelpName='HelpStage'");
    return rs.IsEOF() ? CString() : ReadFieldString(rs, "ShowHelp");
}

class frmSeatingPlanTest : public ::testing::Test {
protected:
    frmSeatingPlanTest()
    {
        // Each test sets up its own guests: the shipped plan's sample family goes.
        FixtureSql(g_MainConnection, "DELETE FROM Guests");
        FixtureSql(g_MainConnection, "DELETE FROM Families");
    }
    ~frmSeatingPlanTest() override { SetNoticeHook({}); }

    int AddGuest(const char* first, int familyId)
    {
        return Insert("INSERT INTO Guests (FirstName, LastName, FamilyID, SeatingRequired, InvitationStatus) "
                      "VALUES (?, 'Doe', ?, 'Yes', 'Accepted')",
                      {first, familyId});
    }
    void AddMeal(int option, int guest)
    {
        ASSERT_TRUE(FixtureSql(g_MainConnection,
                               "INSERT INTO CateringItems (Name, Type, MainMealOption, ChosenGuests, MyIndex) "
                               "VALUES ('Meal', 'PerHead', ?, ?, 0)",
                               {option, CString::Formatted("|%i|", guest)}));
    }
    int AddTable(const char* name, int x, int y, int width, int height)
    {
        return Insert("INSERT INTO SeatingPlanTables (TableName, X, Y, Width, Height) VALUES (?, ?, ?, ?, ?)",
                      {name, x, y, width, height});
    }
    void Seat(int table, int side, int number, int guest)
    {
        ASSERT_TRUE(FixtureSql(g_MainConnection,
                               "INSERT INTO SeatingPlanSeats (SeatTableID, TableQuadrant, SeatNumber, GuestID, "
                               "GuestName) VALUES (?, ?, ?, ?, ' Guest Doe')",
                               {table, side, number, guest}));
    }
    void SetStage(int stage)
    {
        ASSERT_TRUE(FixtureSql(g_MainConnection,
                               "UPDATE Help SET ShowHelp=? WHERE FormName='SeatingPlan' AND HelpName='HelpStage'",
                               {CString::Formatted("%i", stage)}));
    }
    void Open(int stage = 999)
    {
        SetStage(stage);
        m_driver.Open(m_screen);
        m_driver.Grab();
    }
    CWndImage Repaint()
    {
        m_screen.Invalidate(FALSE);
        return m_driver.Grab();
    }
    // The top-left pixel of a cell at the zoom in use.
    CPoint Cell(int x, int y) const { return SeatingGeometry::CellToPixel(m_screen.View(), x, y); }

    CTestInstall m_install;
    frmSeatingPlan m_screen;
    CFormDriver m_driver;
};

