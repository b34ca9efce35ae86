// The dietary screen's picture (the category boxes with their guest rows),
// the first-use help, and the list on paper and in a text file.

#include "guests/frmDietaryRequirements.h"

#include "framework/CHelpStages.h"
#include "framework/CListPrintFonts.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"
#include "framework/ShapeDrawing.h"

#include <algorithm>

namespace {

// Shown once, by OnPaintContent, when m_HelpStage is HELP_STAGE_FIRST.
const char* const kFirstUseText =
    "A few of your guests may have special dietary needs. On this form you can add a dietary category, such as "
    "'vegan' or 'diabetic', and then add as many guests as you like into each category.\r\n\r\n"
    "We have started things off by adding a few categories for you. The categories have not currently had any "
    "guests added to them. Add guests to a category by left-clicking the category name and clicking the 'Add or "
    "remove guests from this dietary category' icon at the top of the screen.\r\n\r\n"
    "The other icons allow you to add new categories and assign guests to them.\r\n\r\n"
    "Click the yellow 'Help' icon for more information on how to use this form.";

// Every label on the screen is drawn left and top aligned.
constexpr UINT kTextFormat = DT_LEFT | DT_TOP;
// The band the list shows (the clip region's rows).
constexpr int kViewBottom = 531;
// Guest rows are 17 pixels tall and start 19 pixels apart, so each row leaves a 2 pixel gap. With
// a box top of 100, guest 3 is drawn at 100 + 26 + 3 × 19 = 183.
constexpr int kGuestRowsTop = 26; // below the box's title
constexpr int kGuestRowStep = 19;
constexpr int kMargin = 4; // a frame or shadow past a box's edge

} // namespace

using ShapeDrawing::DrawLabel;

// Places every box on each paint. Tops run from kListTop, less m_ScrollOffset, with a 2 pixel gap
// after each box. For example, boxes 45 and 64 pixels high with no scroll get tops kListTop and
// kListTop + 47.
void frmDietaryRequirements::OnPaintContent(CDC* dc)
{
    int w = BarWidth();
    dc->SelectClipRgn(&m_ListRegion);
    CFont* oldFont = dc->SelectObject(&g_FontArial9Bold);
    int y0 = kListTop;
    for (int i = 0; i < m_CategoryCount; ++i) {
        CDietCategoryRow& row = m_Categories[i];
        int h = row.BoxHeight();
        int t = y0 - m_ScrollOffset;
        // m_Top and m_Bottom are stored before the visibility test, so boxes outside the band
        // still get their current positions.
        row.m_Top = t;
        row.m_Bottom = t + h;
        y0 += h + 2;
        // Only the boxes and guest rows in the band are drawn: the rest is clipped away.
        if (t + h + kMargin < kListTop || t - kMargin >= kViewBottom)
            continue;
        // Boxes narrow by the bar's width, and a hovered box uses a different strip.
        if (row.m_Hover)
            DrawSkinStrip7(dc, 27, t, 466 - w, h);
        else
            DrawSkinStrip4(dc, 27, t, 466 - w, h);
        if (row.m_GuestCount > 0) {
            DrawLabel(dc, " " + row.m_Title, CRect(36, t + 3, 480 - w, t + 27), g_FontArial9Bold, RGB(255, 255, 255),
                      kTextFormat);
            const int rowsTop = t + kGuestRowsTop;
            // Integer division truncates toward zero, and max clamps the result to 0. If the rows
            // start 100 pixels above kListTop, 100 / 19 = 5, minus 1 gives index 4, one row more
            // than needed. For rows that start 50 pixels below, -50 / 19 = -2, minus 1 gives -3,
            // which is clamped to 0.
            const int first = std::max(0, (kListTop - rowsTop) / kGuestRowStep - 1);
            // If rowsTop is 455, then (531 - 455) / 19 + 1 = 5, so at most five rows are drawn,
            // capped at the guest count. A box starting near the bottom gives 0 or less, so no
            // rows are drawn.
            const int last = std::min(row.m_GuestCount, (kViewBottom - rowsTop) / kGuestRowStep + 1);
            for (int j = first; j < last; ++j) {
                int r = rowsTop + kGuestRowStep * j;
                DrawSkinStrip1(dc, 50, r, 441 - w, 17);
                DrawLabel(dc, row.m_Guests[j].m_GuestName, CRect(55, r + 2, 492 - w, r + 19), g_FontTahoma85,
                          RGB(0, 0, 0), kTextFormat);
            }
        } else {
            // An empty category shows one prompt row in place of guest rows.
            DrawLabel(dc, " " + row.m_Title, CRect(36, t + 2, 501 - w, t + 20), g_FontArial9Bold, RGB(255, 255, 255),
                      kTextFormat);
            DrawSkinStrip1(dc, 50, t + 26, 441 - w, 17);
            DrawLabel(dc, "Add one or more guests to this dietary requirement category", CRect(55, t + 28, 492 - w, t + 45),
                      g_FontTahoma85, RGB(0, 0, 0), kTextFormat);
        }
        // The selection frame is drawn last, on top of the box.
        if (row.m_Selected)
            DrawSelectionFrame(dc, 26, t, 493 - w, t + h);
    }
    // The old font and the full clip are restored so later drawing is not limited to the list
    // band.
    dc->SelectObject(oldFont);
    dc->SelectClipRgn(nullptr);

    if (m_HelpStage == HELP_STAGE_FIRST) {
        // The stage moves before the box shows, so later paints do not show it again.
        m_HelpStage = 2;
        // The box is queued to run after this paint rather than opened during it.
        RunAfterPaint([] { CHelpStages::Show(kFirstUseText, 420, 340, 2, kFormName, "Close", 175, 0); });
    }
}

// Nothing is printed if PrintBegin fails. Each category gets a blank line, its title in the
// heading font and then its guests in the body font. The old font is reselected before PrintEnd.
void frmDietaryRequirements::PrintList()
{
    if (!PrintBegin("Dietary Requirements", false))
        return;
    CListPrintFonts fonts(&m_Print.m_PrintDC);
    CFont* oldFont = m_Print.m_PrintDC.SelectObject(&fonts.m_Title);
    PrintLine("Dietary Requirements", DT_CENTER);
    for (int i = 0; i < m_CategoryCount; ++i) {
        const CDietCategoryRow& row = m_Categories[i];
        m_Print.m_PrintDC.SelectObject(&fonts.m_Heading);
        PrintLine(" ", DT_LEFT);
        PrintLine(row.m_Title, DT_LEFT);
        m_Print.m_PrintDC.SelectObject(&fonts.m_Body);
        for (int j = 0; j < row.m_GuestCount; ++j)
            PrintLine(row.m_Guests[j].m_GuestName, DT_LEFT);
    }
    PrintLine(" ", DT_LEFT);
    m_Print.m_PrintDC.SelectObject(oldFont);
    PrintEnd();
}

void frmDietaryRequirements::PrintListToFile()
{
    // WriteList only runs when ExportBegin succeeds, and it is WriteList that calls ExportEnd.
    if (ExportBegin("Dietary Requirements"))
        WriteList();
}

// Writes the same order as PrintList, with each category's title and guests set between two rules.
void frmDietaryRequirements::WriteList()
{
    ExportLine("Dietary Requirements");
    for (int i = 0; i < m_CategoryCount; ++i) {
        const CDietCategoryRow& row = m_Categories[i];
        ExportLine(" ");
        ExportRule();
        ExportLine(row.m_Title);
        ExportLine(" ");
        for (int j = 0; j < row.m_GuestCount; ++j)
            ExportLine(row.m_Guests[j].m_GuestName);
        ExportRule();
    }
    ExportLine(" ");
    ExportEnd();
}
