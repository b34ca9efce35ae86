/*
 * Prints the seating plan in two passes. PrintFloorPlan numbers the tables in the order
 * CSeatingTableOrder reads them. It then fits the padded bounding box of all tables into four
 * fifths of the printable area, at one whole scale for both axes, and draws every table before
 * every occupied seat. PrintTables reads the sheet records and prints each table's block of
 * guests, breaking pages when a line would overrun, then ends with the meal key. The sheet helpers
 * share m_Y, the line heights and the font pointers, with m_Y measured from the top margin.
 */
#include "seating/CSeatingPlanPrint.h"

#include "framework/LineRoutines.h"
#include "plan/guests/CGuestReads.h"
#include "plan/seating/CSeatingTableOrder.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"

#include <algorithm>

namespace {

const char* const TITLE = "Seating Plan";
const char* const JOB_TITLE = "SeatingPlan"; // both jobs: "Orvanta - SeatingPlan"
const char* const NOTE = "On each sheet that follows, the guests are numbered clockwise from the arrow at the top "
                         "left of each table depicted in this diagram";

constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF TABLE_FILL = RGB(230, 230, 255);
constexpr COLORREF SHEET_GREY = RGB(160, 160, 200);
constexpr int PLAN_PEN = 3;

// The meal options' colours: the adult and child options of one kind
// share a colour, the child options carry a black inner square.
constexpr COLORREF KEY_COLOURS[4] = {RGB(194, 184, 224), RGB(255, 0, 0), RGB(90, 255, 90), RGB(154, 50, 188)};

// Options 4 to 6 take the colours of 1 to 3, so option 5 uses KEY_COLOURS[2]; any option outside 0
// to 6 falls back to KEY_COLOURS[0].
COLORREF MealColour(int option)
{
    if (option >= 4 && option <= 6)
        option -= 3;
    return option >= 0 && option <= 3 ? KEY_COLOURS[option] : KEY_COLOURS[0];
}

bool IsChildOption(int option) { return option >= 4 && option <= 6; }

// A share of a length, cut towards zero as the sheet's layout is.
int Part(double share, int length) { return static_cast<int>(share * length); }

// The brush fills while the outline uses whatever pen the caller selected; the old brush is put
// back before this one is destroyed.
void FilledRect(CDC& dc, int left, int top, int right, int bottom, COLORREF fill)
{
    CBrush brush(fill);
    CBrush* old = dc.SelectObject(&brush);
    dc.Rectangle(left, top, right, bottom);
    dc.SelectObject(old);
}

} // namespace

// --- floor plan

void CSeatingPlanPrint::NumberTables()
{
    // Numbers from an earlier print are cleared first, so a table missing from this read prints
    // none rather than a stale number.
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        m_Plan.m_Tables[t].m_PrintNumber = 0;
    // The tables not read print without a number.
    std::vector<CSeatingTableName> tables;
    CSeatingTableOrder::Read(tables);
    // The number advances only when a read ID matches a plan table, so three IDs of which the
    // second matches nothing give numbers 1 and 2.
    int number = 1;
    for (const CSeatingTableName& table : tables)
        for (int t = 0; t < m_Plan.m_TableCount; ++t)
            if (m_Plan.m_Tables[t].m_ID == table.m_ID) {
                m_Plan.m_Tables[t].m_PrintNumber = number++;
                break;
            }
}

CPoint CSeatingPlanPrint::DiagramOrigin() const
{
    // Half of each 20% offset, so the diagram starts a tenth of the printable width and height
    // inside the margins.
    return CPoint(m_Job.m_PrintMarginX + m_PrintOffsetX / 2, m_Job.m_PrintMarginY + m_PrintOffsetY / 2);
}

CRect CSeatingPlanPrint::PlanRect(const CSeatingTable& table) const
{
    const CPoint origin = DiagramOrigin();
    const int s = m_PrintScaleX;
    // m_PrintOriginX is minus the padded minimum cell, so a table in the leftmost cell lands two
    // cells right of the origin, 240 units at scale 120.
    const int left = origin.x + (table.m_X + m_PrintOriginX) * s;
    const int top = origin.y + (table.m_Y + m_PrintOriginY) * s;
    return CRect(left, top, left + table.m_Width * s, top + table.m_Height * s);
}

void CSeatingPlanPrint::PrintFloorPlan()
{
    NumberTables();
    if (!m_Job.PrintBegin(JOB_TITLE, true))
        return;
    CPrinterDC& dc = m_Job.m_PrintDC;
    CFont titleFont, numberFont;
    titleFont.CreatePointFont(120, "Arial Bold", &dc);
    numberFont.CreatePointFont(90, "Arial", &dc);
    CFont* oldFont = dc.SelectObject(&titleFont);
    m_Job.PrintLine(TITLE, DT_CENTER);

    // The tables' box with two empty cells round it on every side.
    int minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        const CSeatingTable& table = m_Plan.m_Tables[t];
        minX = std::min(minX, table.m_X);
        minY = std::min(minY, table.m_Y);
        maxX = std::max(maxX, table.m_X + table.m_Width);
        maxY = std::max(maxY, table.m_Y + table.m_Height);
    }
    minX -= 2;
    minY -= 2;
    maxX += 2;
    maxY += 2;
    const int width = m_Job.m_PrintPageWidth - 2 * m_Job.m_PrintMarginX;
    const int height = m_Job.m_PrintPageHeight - 2 * m_Job.m_PrintMarginY;
    m_PrintOriginX = -minX;
    m_PrintOriginY = -minY;
    m_PrintOffsetX = Part(0.2, width);
    m_PrintOffsetY = Part(0.2, height);
    // A whole number of units per cell, the same both ways, in four fifths
    // of the printable page.
    const int spanX = maxX - minX;
    const int spanY = maxY - minY;
    // The two-cell padding makes each span at least 4 when a table exists; 3000 units wide gives
    // Part(0.8) = 2400, over a span of 20 that is 120 per cell.
    const int scaleX = Part(0.8, width) / spanX;
    const int scaleY = Part(0.8, height) / spanY;
    // Taking the smaller scale keeps cells square; the other axis leaves part of its four fifths
    // unused.
    m_PrintScaleX = m_PrintScaleY = std::min(scaleX, scaleY);

    // Without tables the sheet shows only its title.
    if (m_Plan.m_TableCount > 0) {
        const int s = m_PrintScaleX;
        const CPoint origin = DiagramOrigin();
        const CRect frame(origin.x, origin.y, origin.x + spanX * s, origin.y + spanY * s);
        CPen pen(PS_SOLID, PLAN_PEN, BLACK);
        CPen* oldPen = dc.SelectObject(&pen);
        FilledRect(dc, frame.left, frame.top, frame.right, frame.bottom, WHITE);
        dc.SelectObject(&numberFont);
        // Every table is filled before any seat is drawn, so a seat lying in another table's cells
        // is not painted over by that table.
        for (int t = 0; t < m_Plan.m_TableCount; ++t)
            PrintPlanTable(m_Plan.m_Tables[t]);
        for (int t = 0; t < m_Plan.m_TableCount; ++t)
            PrintPlanSeats(m_Plan.m_Tables[t]);
        CRect note(frame.left, frame.bottom + Part(0.3, s), frame.right, m_Job.m_PrintPageHeight);
        dc.DrawText(NOTE, &note, DT_LEFT | DT_WORDBREAK);
        dc.SelectObject(oldPen);
    }
    dc.SelectObject(oldFont);
    m_Job.PrintEnd();
}

void CSeatingPlanPrint::PrintPlanTable(const CSeatingTable& table)
{
    CPrinterDC& dc = m_Job.m_PrintDC;
    const CRect r = PlanRect(table);
    CPen pen(PS_SOLID, PLAN_PEN, BLACK);
    CPen* oldPen = dc.SelectObject(&pen);
    // The box is widened by two units at the left and top and one at the bottom, and the arrow
    // starts at the widened top-left corner.
    FilledRect(dc, r.left - 2, r.top - 2, r.right, r.bottom + 1, TABLE_FILL);
    // The arrow points along the top side from above its left end, where
    // the sheets start counting the table's guests.
    const int s2 = m_PrintScaleX / 2;
    const int s5 = m_PrintScaleX / 5;
    const CPoint corner(r.left - 2, r.top - 2);
    const CPoint tip(corner.x, corner.y - s2);
    // From the corner the line runs diagonally up-left by half a cell, then across to the tip
    // straight above the corner, then out along two barbs back from the tip; at scale 100 the tip
    // is 50 units up and each barb is 20 units on each axis.
    DrawPolyline(&dc, {corner, CPoint(corner.x - s2, corner.y - s2), tip, CPoint(tip.x - s5, tip.y - s5), tip,
                       CPoint(tip.x - s5, tip.y + s5)});
    dc.SelectObject(oldPen);
    if (table.m_PrintNumber > 0) {
        CRect numberRect = r;
        dc.DrawText(CString::Formatted("%i", table.m_PrintNumber), &numberRect, DT_CENTER | DT_VCENTER);
    }
}

void CSeatingPlanPrint::PrintPlanSeats(const CSeatingTable& table)
{
    CPrinterDC& dc = m_Job.m_PrintDC;
    const CRect r = PlanRect(table);
    const int s = m_PrintScaleX;
    CPen pen(PS_SOLID, PLAN_PEN, BLACK);
    CPen* oldPen = dc.SelectObject(&pen);
    // Inside the seat's cell: 0.15 of a cell from both ends along the side,
    // 0.2 from its outer edge and 0.1 from the table.
    auto seat = [&](const CSeat& place, int left, int top, int right, int bottom) {
        if (!place.m_Occupied)
            return;
        FilledRect(dc, left, top, right, bottom, MealColour(place.m_MealOption));
        // Child options get a black square inset a fifth of a cell on every side, over the meal
        // colour.
        if (IsChildOption(place.m_MealOption))
            FilledRect(dc, left + s / 5, top + s / 5, right - s / 5, bottom - s / 5, BLACK);
    };
    // At scale 100, top seat i spans x from left+i*100+15 to +85 and y from top-80 to top-10: a 70
    // by 70 box, with a 30 by 30 child square.
    const int along = Part(0.15, s);
    const int outer = Part(0.2, s);
    const int inner = Part(0.1, s);
    // Top and bottom are indexed up to m_Width and left and right up to m_Height, so each side
    // array must hold at least that many seats.
    for (int i = 0; i < table.m_Width; ++i) {
        const int left = r.left + i * s + along;
        const int right = r.left + i * s + s - along;
        seat(table.m_TopSeats[i], left, r.top - s + outer, right, r.top - inner);
        seat(table.m_BottomSeats[i], left, r.bottom + inner, right, r.bottom + s - outer);
    }
    for (int i = 0; i < table.m_Height; ++i) {
        const int top = r.top + i * s + along;
        const int bottom = r.top + i * s + s - along;
        seat(table.m_LeftSeats[i], r.left - s + outer, top, r.left - inner, bottom);
        seat(table.m_RightSeats[i], r.right + inner, top, r.right + s - outer, bottom);
    }
    dc.SelectObject(oldPen);
}

// --- table sheets

void CSeatingPlanPrint::ReadDietaryRequirements()
{
    // Fills each sheet guest's m_DietaryText by its guest ID, so it must run after ReadTables has
    // built the sheet guests.
    m_Sheets.ForEachGuest(
        [](CSeatingSheetGuest& guest) { CGuestReads::SpecialDietaryRequirements(guest.m_GuestID, guest.m_DietaryText); });
}

void CSeatingPlanPrint::Rule(int y, bool black)
{
    CPrinterDC& dc = m_Job.m_PrintDC;
    // A black rule is a twelfth of the body line height thick, so m_BodyHeight must already be set
    // by PrintPageHead(true); grey rules use the plan's fixed pen.
    CPen pen(PS_SOLID, black ? m_BodyHeight / 12 : PLAN_PEN, black ? BLACK : SHEET_GREY);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(m_Job.m_PrintMarginX, y);
    dc.LineTo(m_Job.m_PrintPageWidth - m_Job.m_PrintMarginX, y);
    dc.SelectObject(old);
}

void CSeatingPlanPrint::ColumnSeparators(int top, int height)
{
    CPrinterDC& dc = m_Job.m_PrintDC;
    CPen pen(PS_SOLID, PLAN_PEN, SHEET_GREY);
    CPen* old = dc.SelectObject(&pen);
    const int c = ColumnSplit();
    // Separators stand at the column split and at one and a half times it, e.g. 1200 and 1800,
    // each as tall as a row's 1.4-line pitch.
    for (int x : {c, Part(1.5, c)}) {
        dc.MoveTo(x, top);
        dc.LineTo(x, top + Part(1.4, height));
    }
    dc.SelectObject(old);
}

void CSeatingPlanPrint::PrintPageHead(bool withColumns)
{
    CPrinterDC& dc = m_Job.m_PrintDC;
    dc.SelectObject(m_TitleFont);
    m_Job.PrintLine(TITLE, DT_CENTER);
    m_TitleHeight = m_Job.MeasurePrintText(TITLE, DT_CENTER);
    dc.SelectObject(m_BodyFont);
    // A hundredth of the page height plus twice the title's height clears the title line.
    m_Y = m_Job.m_PrintPageHeight / 100 + 2 * m_TitleHeight;
    if (!withColumns)
        return;
    m_BodyHeight = m_Job.MeasurePrintText("Meal Options", 0);
    const int mL = m_Job.m_PrintMarginX;
    const int c = ColumnSplit();
    const int gap = m_Job.m_PrintPageWidth / 80;
    // PrintTextAt positions are taken within the margins, hence minus mL on page positions, while
    // direct drawing adds mT to m_Y.
    m_Job.PrintTextAt("Meal Option", c + gap - mL, m_Y, DT_LEFT);
    m_Job.PrintTextAt("Dietary Requirements", Part(1.5, c) + gap - mL, m_Y, DT_LEFT);
    m_Y += Part(1.4, m_BodyHeight);
}

void CSeatingPlanPrint::PageTest(int lineHeight)
{
    // m_Y counts from the top margin, so the limit is the page less both margins; a 6600 page with
    // 300 margins breaks a 100-high line once m_Y passes 5900.
    if (m_Y + lineHeight > m_Job.m_PrintPageHeight - 2 * m_Job.m_PrintMarginY) {
        m_Job.PageBreak();
        PrintPageHead(true);
    }
}

void CSeatingPlanPrint::PrintTableBlock(int number, const CSeatingSheetTable& table)
{
    const int mT = m_Job.m_PrintMarginY;
    const int mL = m_Job.m_PrintMarginX;
    const int c = ColumnSplit();
    const int gap = m_Job.m_PrintPageWidth / 80;
    const int pageRight = m_Job.m_PrintPageWidth - mL;
    // One line's height; measured on the whole line, so an empty name
    // still gives the height of the line it stands in. Every text is one
    // line, cut with "..." at its column, so a long name never prints over
    // its neighbours.
    const CString heading = CString::Formatted("Table %i (%s)", number, table.m_TableName);
    const int th = m_Job.MeasurePrintText(heading, DT_SINGLELINE);
    // Rules sit a sixth of a line above the text's top, 16 units for a 100-high heading.
    Rule(mT + m_Y - th / 6, true);
    PageTest(th); // a heading moved to a new page leaves its rule at the old page's foot
    m_Job.PrintCellAt(heading, 0, m_Y, pageRight - mL);
    ColumnSeparators(mT + m_Y - th / 6, th);
    m_Y += Part(1.4, th);
    // h carries the last row's height to the closing rule, or the heading's height when the table
    // has no guests.
    int h = th;
    for (int g = 0; g < table.m_Guests.GetSize(); ++g) {
        const CSeatingSheetGuest& guest = table.m_Guests[g];
        const CString line = CString::Formatted("%i. %s", g + 1, guest.m_GuestName);
        const int gh = m_Job.MeasurePrintText(line, DT_SINGLELINE);
        PageTest(gh);
        m_Job.PrintCellAt(line, gh, m_Y, c - gap - mL - gh); // indented by one line's height
        ColumnSeparators(mT + m_Y - gh / 6, gh);
        m_Job.PrintCellAt(CSeatingSheets::MealOptionName(guest.m_MealOption), c + gap - mL, m_Y,
                          Part(1.5, c) - c - 2 * gap);
        m_Job.PrintCellAt(guest.m_DietaryText, Part(1.5, c) + gap - mL, m_Y, pageRight - Part(1.5, c) - gap);
        Rule(mT + m_Y - gh / 6, false);
        m_Y += Part(1.4, gh);
        h = gh;
    }
    Rule(mT + m_Y - h / 6, true);
    m_Y += Part(1.4, h);
}

void CSeatingPlanPrint::PrintMealKey()
{
    CPrinterDC& dc = m_Job.m_PrintDC;
    const int mT = m_Job.m_PrintMarginY;
    const int mL = m_Job.m_PrintMarginX;
    const int c = ColumnSplit();
    // The key always lists the names of options 0 to 6, labelled Option 1 to Option 7, replacing
    // whatever the sheet reads left in m_SheetMealNames.
    m_Sheets.m_SheetMealNames.RemoveAll();
    for (int option = 0; option <= 6; ++option)
        m_Sheets.m_SheetMealNames.Add(CSeatingSheets::MealOptionName(option));

    const int kh = m_Job.MeasurePrintText("Meal Options", 0);
    m_Y += Part(1.4, kh);
    Rule(mT + m_Y - kh / 6, true);
    m_Job.PrintTextAt("Meal Options", 0, m_Y, DT_LEFT);
    m_Y += Part(1.4, kh);

    // The label column is as wide as the widest label could be.
    const int labelWidth = dc.GetTextExtent("Option 8888:").cx;
    const int nameWidth = Part(0.9, m_Job.m_PrintPageWidth - 2 * mL - labelWidth);
    int colour = 0;
    bool child = false;
    int h = kh;
    for (int i = 0; i < m_Sheets.m_SheetMealNames.GetSize(); ++i) {
        const CString& name = m_Sheets.m_SheetMealNames[i];
        h = m_Job.MeasurePrintText(name, 0);
        CRect measure(0, 0, nameWidth, m_Job.m_PrintPageHeight);
        // DT_CALCRECT only measures: nh is the name's wrapped height at nameWidth, used for the
        // page test and advance, while h sizes the swatch and rules.
        const int nh = dc.DrawText(name, &measure, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
        if (nh + m_Y > m_Job.m_PrintPageHeight - 2 * mT) {
            m_Job.PageBreak();
            PrintPageHead(false);
        }
        m_Job.PrintTextAt(CString::Formatted("Option %i", i + 1), 0, m_Y, DT_LEFT);
        m_Job.PrintTextAt(name, mL + labelWidth, m_Y, DT_LEFT);
        Rule(mT + m_Y - h / 8, false);
        CPen pen(PS_SOLID, h / 10, BLACK);
        CPen* oldPen = dc.SelectObject(&pen);
        const int left = c + Part(1.4, h);
        const int top = mT + m_Y + Part(0.1, h);
        // The swatch is a square h wide, starting 1.4 lines right of the split and a tenth of a
        // line below the row's top.
        const int right = c + h + Part(1.4, h);
        const int bottom = mT + m_Y + h - 1 + Part(0.1, h);
        FilledRect(dc, left, top, right, bottom, KEY_COLOURS[colour]);
        if (child)
            FilledRect(dc, left + h / 3, top + h / 3, right - h / 3, bottom - h / 3, BLACK);
        dc.SelectObject(oldPen);
        CPen grey(PS_SOLID, PLAN_PEN, SHEET_GREY);
        oldPen = dc.SelectObject(&grey);
        dc.MoveTo(c, mT + m_Y - h / 8);
        dc.LineTo(c, mT + m_Y - h / 8 + Part(1.4, h));
        dc.SelectObject(oldPen);
        // Colours run 0, 1, 2, 3 plain, then 1, 2, 3 with the black square, matching MealColour
        // and IsChildOption for options 0 to 6.
        if (++colour == 4) {
            colour = 1;
            child = true;
        }
        // A name wrapping to two 100-high lines moves m_Y by 200 plus 40.
        m_Y += nh + Part(0.4, h);
    }
    Rule(mT + m_Y + h / 6, true);
}

void CSeatingPlanPrint::PrintTables()
{
    if (!m_Job.PrintBegin(JOB_TITLE, false))
        return;
    m_Sheets.ReadTables(m_Plan);
    ReadDietaryRequirements();
    CPrinterDC& dc = m_Job.m_PrintDC;
    CFont titleFont, bodyFont;
    titleFont.CreatePointFont(120, "Arial Bold", &dc);
    bodyFont.CreatePointFont(90, "Arial", &dc);
    // The fonts are locals; these pointers let PrintPageHead, also reached through PageTest's page
    // breaks, reselect them, and they are cleared before the fonts leave scope.
    m_TitleFont = &titleFont;
    m_BodyFont = &bodyFont;
    CFont* oldFont = dc.SelectObject(&titleFont);
    PrintPageHead(true);
    for (int t = 0; t < m_Sheets.m_SheetTables.GetSize(); ++t)
        PrintTableBlock(t + 1, m_Sheets.m_SheetTables[t]);
    PrintMealKey();
    dc.SelectObject(oldFont);
    m_TitleFont = m_BodyFont = nullptr;
    m_Job.PrintEnd();
}
