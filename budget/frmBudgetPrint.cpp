// The whole budget on paper and in a text file: every category with its
// costs and their four values, whatever the sheet shows, then the totals.

#include "budget/frmBudget.h"

#include "data/CMoney.h"
#include "framework/CListPrintFonts.h"

#include <array>

namespace {

constexpr const char* TITLE = "Budget";
constexpr const char* HEADING = "Wedding Budget";
const char* const COLUMNS[4] = {"Budget", "Total Cost", "Amount Paid", "Difference"};
constexpr int NAME_FIELD = 30;
// Each figure is padded on the left to its width; a longer number is written whole and pushes the
// rest of the line right.
constexpr int VALUE_FIELDS[4] = {11, 15, 16, 15};
const char* const FILE_HEADINGS = "     Budget        Total Cost        Amount Paid        Difference   ";

// A cost's four values, each truncated; the difference from the values
// as held.
struct CFigures {
    std::int64_t values[4] = {0, 0, 0, 0};
    static CFigures Of(const CCostRow& cost)
    {
        return {{CMoney::Truncate(cost.m_Budget), CMoney::Truncate(cost.m_ActualCost),
                 CMoney::Truncate(cost.m_AmountPaid), CMoney::Truncate(cost.m_ActualCost - cost.m_Budget)}};
    }
    void Add(const CFigures& other)
    {
        for (int i = 0; i < 4; ++i)
            values[i] += other.values[i];
    }
};

} // namespace

void frmBudget::PrintBudget()
{
    if (!PrintBegin(TITLE, false))
        return;
    CPrinterDC& dc = m_Print.m_PrintDC;
    CListPrintFonts fonts(&dc);
    CFont* old = dc.SelectObject(&fonts.m_Title);
    PrintLine(HEADING, DT_CENTER);
    const int w = m_Print.m_PrintPageWidth;
    // Distance of each cell's right end from the right margin. Example: w 2000 gives 1300, 900,
    // 500 and 100, so Budget stands leftmost and Difference nearest the margin.
    const int edges[4] = {3 * (w / 5) + w / 20, 2 * (w / 5) + w / 20, w / 5 + w / 20, w / 20};
    // One row: the name (which breaks the page when the row would not fit
    // and moves the position down), then the four cells on its first line,
    // each ending its edge's distance left of the right margin.
    auto row = [&](const CString& name, int indent, const CString (&cells)[4]) {
        PrintLineIndented(name, indent, DT_LEFT);
        // The position after the name minus the name's height gives the name's first line, even
        // after a page break.
        const int top = m_Print.m_PrintY - MeasurePrintText(name, DT_LEFT);
        // The cells end inside both margins.
        const int right = w - 2 * m_Print.m_PrintMarginX;
        for (int i = 0; i < 4; ++i)
            PrintTextAt(cells[i], right - edges[i] - dc.GetTextExtent(cells[i]).cx, top, DT_LEFT);
    };
    auto figures = [](const CFigures& values) {
        return std::array<CString, 4>{CMoney::Format(values.values[0]), CMoney::Format(values.values[1]),
                                      CMoney::Format(values.values[2]), CMoney::Format(values.values[3])};
    };
    const CString headings[4] = {COLUMNS[0], COLUMNS[1], COLUMNS[2], COLUMNS[3]};
    CFigures totals;
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        dc.SelectObject(&fonts.m_Heading);
        PrintLine(" ", DT_LEFT);
        // Each category heading row carries the four column captions in the heading font.
        row(category.m_Name, 0, headings);
        dc.SelectObject(&fonts.m_Body);
        for (int i = 0; i < category.m_CostCount; ++i) {
            const CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
            const CFigures values = CFigures::Of(cost);
            const std::array<CString, 4> cells = figures(values);
            // Cost names are indented by a 25th of the page width; each cost's truncated figures
            // are added into the grand totals.
            row(cost.m_Name, w / 25, {cells[0], cells[1], cells[2], cells[3]});
            totals.Add(values);
        }
    }
    dc.SelectObject(&fonts.m_Heading);
    PrintLine(" ", DT_LEFT);
    // The totals come on a captioned "Total" row and then on a row with a blank name.
    row("Total", 0, headings);
    const std::array<CString, 4> cells = figures(totals);
    row(" ", 0, {cells[0], cells[1], cells[2], cells[3]});
    dc.SelectObject(old);
    PrintEnd();
}

void frmBudget::PrintBudgetToFile()
{
    if (!ExportBegin(TITLE))
        return;
    ExportLine(HEADING);
    // Pads the name with spaces up to the 30-column field, using the width ExportText reports.
    auto name = [this](const CString& text) { ExportSpaces(NAME_FIELD - ExportText(text, NAME_FIELD)); };
    auto figures = [this](const CFigures& row) {
        for (int i = 0; i < 4; ++i) {
            const CString number = CMoney::Format(row.values[i]);
            if (number.GetLength() < VALUE_FIELDS[i])
                ExportSpaces(VALUE_FIELDS[i] - number.GetLength());
            ExportText(number, number.GetLength());
            ExportSpaces(3);
        }
    };
    CFigures totals;
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        ExportLine(" ");
        name(category.m_Name);
        // The captions follow the padded category name on the same line; each cost line gets its
        // four figures, and ExportLine(" ") ends the line.
        ExportLine(CString(FILE_HEADINGS) + " ");
        for (int i = 0; i < category.m_CostCount; ++i) {
            const CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
            const CFigures row = CFigures::Of(cost);
            name(cost.m_Name);
            figures(row);
            ExportLine(" ");
            totals.Add(row);
        }
    }
    ExportLine(" ");
    name("Total");
    ExportLine(CString(FILE_HEADINGS) + " ");
    // Spaces fill the name field so the totals line up under the cost figures.
    ExportSpaces(NAME_FIELD);
    figures(totals);
    ExportEnd();
}
