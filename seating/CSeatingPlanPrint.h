#pragma once
// The seating plan on paper, as two print jobs on the form's print job:
// the floor plan, one landscape page with every table to scale, numbered by
// its place on the grid, its seated guests' seats in their meal colours;
// then the table sheets, portrait pages with each table's guests clockwise,
// their meal option and dietary requirements, and the key of the meal
// colours. The screen's "Print" button runs both on its loaded plan:
//
//   CSeatingPlanPrint print(m_Plan, m_Print);
//   print.PrintFloorPlan();
//   print.PrintTables();
//
// The floor plan sets each table's m_PrintNumber; a table the numbering
// did not reach (the read failed) is drawn without a number.

#include "seating/CSeatingSheets.h"

#include "framework/CPrintJob.h"
#include "platform/gdi/CFont.h"

class CSeatingPlanPrint {
public:
    CSeatingPlanPrint(CSeatingPlanRecords& plan, CPrintJob& job) : m_Plan(plan), m_Job(job) {}

    void PrintFloorPlan();
    void PrintTables();
    // One table of the floor plan: its rectangle, the arrow from which its
    // guests are counted, its number; then its occupied seats.
    void PrintPlanTable(const CSeatingTable& table);
    void PrintPlanSeats(const CSeatingTable& table);

    // The floor plan's placing, in grid cells and device units: added to a
    // table's cell, the diagram's offset inside the margins, units per cell.
    int m_PrintOriginX = 0;
    int m_PrintOriginY = 0;
    int m_PrintOffsetX = 0;
    int m_PrintOffsetY = 0;
    int m_PrintScaleX = 0;
    int m_PrintScaleY = 0;

    CSeatingSheets m_Sheets;

private:
    void NumberTables();
    // The table's cells on the floor plan (left, top, right, bottom).
    CRect PlanRect(const CSeatingTable& table) const;
    CPoint DiagramOrigin() const;

    void ReadDietaryRequirements();
    void PrintPageHead(bool withColumns);
    // Starts a new page with its head when a line of this height would
    // reach below the page's printable foot.
    void PageTest(int lineHeight);
    void PrintTableBlock(int number, const CSeatingSheetTable& table);
    void PrintMealKey();
    void Rule(int y, bool black);
    void ColumnSeparators(int top, int height);
    int ColumnSplit() const { return (m_Job.m_PrintPageWidth - m_Job.m_PrintMarginX) / 2; }

    CSeatingPlanRecords& m_Plan;
    CPrintJob& m_Job;
    // The table sheets' running place below the top margin, the title's and
    // a body line's height, and their fonts.
    int m_Y = 0;
    int m_TitleHeight = 0;
    int m_BodyHeight = 0;
    CFont* m_TitleFont = nullptr;
    CFont* m_BodyFont = nullptr;
};
