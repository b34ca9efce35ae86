// The seating plan's picture: the floor plan with its tables and seats, the
// right-hand panel, the counts, and the tutorial stages after the paint.

#include "seating/frmSeatingPlan.h"

#include "seating/CNameTag.h"

#include "framework/ShapeDrawing.h"
#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "textbox/MousePosition.h"

#include <vector>

using ShapeDrawing::DrawLabel;
using ShapeDrawing::DrawLine;

namespace {

// Bitmaps of the floor plan and the panel.
constexpr UINT kTableTiles = 630;
// Tile sheet that DrawTableCells uses in place of kTableTiles while zoomed out, with cells of the
// zoomed size.
constexpr UINT kZoomedTableTiles = 653;
constexpr UINT kDiamondMasks = 640;
constexpr UINT kDiamonds = 885;
constexpr UINT kZoomedSeats = 886;
constexpr UINT kPlacingTiles = 661;
constexpr UINT kArrowMasks = 646;
constexpr UINT kArrows = 647;
constexpr UINT kPointerMasks = 633;
constexpr UINT kPointers = 634;
constexpr UINT kDetailsCaption = 655;
constexpr UINT kPanelIcons = 656;

// Mask columns of 640 and colour columns of 885.
constexpr int kPlainMask = 0;
// The mask used for a guest's diamond in the panel and for the diamond that follows the mouse
// during a guest drag.
constexpr int kPanelMask = 14;
// Used instead of kPlainMask when a seat is the current drop target, together with the lit colour
// column.
constexpr int kDropTargetMask = 28;
constexpr int kEmptySeat = 0;
constexpr int kEmptySeatLit = 14;
int MealColumn(int option) { return 28 * option + 28; }
int MealColumnLit(int option) { return 28 * option + 42; }

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
// Colour of the floor grid's pen in DrawGrid.
const COLORREF kGridLine = RGB(209, 207, 233);
const COLORREF kOutline = RGB(129, 154, 179);
const COLORREF kTagEdge = RGB(109, 134, 159);
const COLORREF kTagFill = RGB(200, 219, 234);
// kGroupFill backs family and table headings in the right-hand panel. kRowFill backs each guest or
// table row under them.
const COLORREF kGroupFill = RGB(124, 120, 170);
const COLORREF kRowFill = RGB(245, 237, 255);

// Width and height of a diamond tile. Diamonds sit 3 pixels in from a seat cell's corner. The
// dragged one is offset by 7, half of 14, so it is centred on the mouse.
constexpr int kDiamond = 14;

// The eight scroll arrows, by their column in 646/647.
const CPoint kArrowPlaces[8] = {{35, 120}, {292, 120}, {550, 120}, {552, 303},
                                {550, 489}, {292, 491}, {35, 489}, {35, 303}};

// Box text for tutorial stage 1, queued by RunTutorialStages.
const char* const kWelcomeText =
    "Welcome to the reception seating plan screen.\r\n\r\n"
    "The gridded area in the middle of the screen is your floor plan. This is where you add the tables of your "
    "reception and seat your guests around them.\r\n\r\n"
    "Your floor plan is empty for now.\r\n\r\n"
    "Close this box, then click the 'Add Table' icon at the top of the screen to add your first table.";
// Queued at stage 3, before the user places the first table.
const char* const kPlacingText =
    "When you close this help box, a square will appear on the floorplan that responds to the movement of the "
    "mouse. Position your table to the desired location and click the left mouse button once.\r\n\r\n";
// Stage 5 always opens with this text. One of the two panel texts below is appended, chosen by
// whether the plan has any families.
const char* const kPositionedText =
    "Your table has been successfully positioned (you may need to move this box to see it).\r\n\r\n";
const char* const kPanelEmptyText =
    "On the right of the screen you can see a guest list panel. This will show any guests added to your guest "
    "list that are attending your reception.\r\n\r\n";
const char* const kPanelGuestsText =
    "On the right of the screen you can see those guests that are marked in your guest list as coming to the "
    "reception and requiring a seat.\r\n\r\n";
// Shown at stage 7 when there are no families. That box also switches all further help off.
const char* const kNoGuestsText =
    "Once you have added some guests to your guest list, you will be able to seat them around your tables.\r\n\r\n"
    "Until then, feel free to play with the layout of your tables.\r\n\r\n"
    "When you are ready, go back to the home page, open your guest list and add the guests who require a seat at "
    "your reception. Then come back to this screen to seat them.";
// Shown at stage 7 when there are families; the stage then moves to 8.
const char* const kDiamondsText =
    "Each guest has a colored diamond next to their name, similar to the uncolored diamonds around each seat of "
    "your newly placed table.\r\n\r\n"
    "To seat a guest, move the mouse over the guest's diamond, then click and hold the left mouse button. While "
    "holding the button, drag the diamond onto an empty seat diamond around your table and release the "
    "button.\r\n\r\n"
    "Close this window then try it.";
// Texts for stages 9, 11 and 13. One paint at stage 9 queues all three in turn.
const char* const kWellDoneText =
    "Well done.\r\n\r\n"
    "You can remove a guest from a table and place them back into the pool by dragging the guest diamond from the "
    "table seat that they occupy and dropping them over the guest list.";
const char* const kTablesText =
    "Tables can be resized by dragging their edges with the left mouse button.\r\n\r\n"
    "They can also be moved by hovering the mouse pointer over the center of the table and dragging with the left "
    "mouse button.\r\n\r\n";
const char* const kZoomText =
    "You can zoom out to get a better view of your seating plan by clicking the 'Zoom In/Zoom Out icons.\r\n\r\n"
    "The 'main meal options' key at the bottom of the screen shows the color of each main meal option that you "
    "have set up in the catering form. Set up one 'per-head' catering item for each meal option, and your guests' "
    "diamonds take its color.\r\n\r\n"
    "For fuller details, click the yellow 'Help' icon at the top of the screen.";

// Whether anything of the table's cells, seats or frames falls on the floor:
// its box one cell wider on every side for the seats, and a pixel or two
// more for the frames round it.
bool TouchesFloor(const SeatingGeometry::CView& view, const CSeatingTable& table)
{
    // Starts one cell up and left of the table so the seat ring counts. The width and height grow
    // by two cells, and 3 pixels are added on each side for the frames. For a 2x1 table with cell
    // size S, the box runs from corner.x-3 to corner.x+4S+3.
    const int size = view.CellSize();
    const CPoint corner = SeatingGeometry::CellToPixel(view, table.m_X - 1, table.m_Y - 1);
    const int right = corner.x + size * (table.m_Width + 2) + 3;
    const int bottom = corner.y + size * (table.m_Height + 2) + 3;
    const CRect floor = SeatingGeometry::FloorRect();
    // Strict comparisons mean a box that only meets a floor edge exactly does not count as
    // touching.
    return corner.x - 3 < floor.right && right > floor.left && corner.y - 3 < floor.bottom && bottom > floor.top;
}

// A closed 1-pixel line around (l, t)-(r, b), corners included.
void DrawFrame(CDC* dc, COLORREF colour, int l, int t, int r, int b)
{
    // Five points, the last repeating the first, so the closing left edge is drawn too.
    DrawLine(dc, colour, {CPoint(l, t), CPoint(r, t), CPoint(r, b), CPoint(l, b), CPoint(l, t)});
}

} // namespace

void frmSeatingPlan::OnPaint()
{
    // The base paint runs first. Only when it has produced a memory DC are the tutorial boxes
    // considered.
    frmBase::OnPaint();
    if (!m_MemDC)
        return;
    RunTutorialStages();
}

void frmSeatingPlan::OnPaintContent(CDC* dc)
{
    // Kept in a member so that CPanelRows (the p field) can narrow panel rows by the scroll bar's
    // width plus one pixel, or not at all when the bar is hidden.
    m_PanelBarWidth = m_ScrollBar.m_Visible ? m_ScrollBar.m_Width + 1 : 0;
    // Everything up to the name tags is clipped to the floor region, so parts of tables past its
    // edge are cut off.
    dc->SelectClipRgn(&m_FloorClip);
    DrawGrid(dc);
    // A table being dragged is painted from m_ActiveTable rather than its stored entry, so the
    // drag shows its live position and size.
    auto picture = [this](int t) -> const CSeatingTable& {
        const CSeatingTable& table = m_Plan.m_Tables[t];
        return table.m_Dragged ? m_ActiveTable : table;
    };
    // Tables whose seats and frames lie wholly outside the floor are passed
    // over: the clip would hide every pixel of them. Name tags reach further
    // and are drawn for every table that shows them.
    const int tables = m_Plan.m_TableCount;
    const SeatingGeometry::CView view = View();
    // The list of touching tables is built once and reused by every drawing pass below.
    std::vector<int> shown;
    shown.reserve(tables);
    for (int t = 0; t < tables; ++t)
        if (TouchesFloor(view, picture(t)))
            shown.push_back(t);
    // Each layer is drawn for every shown table before the next layer starts. So outlines sit
    // under seats, seats under cells, and borders and highlights on top of all tables' cells.
    for (int t : shown)
        DrawTableOutline(dc, picture(t));
    for (int t : shown)
        DrawEmptySeats(dc, picture(t));
    for (int t : shown)
        DrawSeatedGuests(dc, picture(t));
    for (int t : shown)
        DrawTableCells(dc, picture(t));
    // The table being placed is drawn after existing cells but before borders, so the frames of
    // existing tables stay visible over it.
    if (m_PlacingTable)
        DrawPlacingTable(dc, m_MouseCellX, m_MouseCellY, m_NewTableWidth, m_NewTableHeight);
    for (int t : shown)
        DrawTableBorder(dc, picture(t));
    // The highlight test reads the stored table's flag, even when the picture drawn comes from
    // m_ActiveTable.
    for (int t : shown)
        if (m_Plan.m_Tables[t].m_Highlighted)
            DrawHighlightFrame(dc, picture(t));
    DrawScrollArrows(dc);
    if (!m_ZoomedOut) {
        // Text colour is set once here for all name tags; DrawLabel is then also passed black for
        // each name.
        dc->SetTextColor(kBlack);
        for (int t = 0; t < tables; ++t)
            DrawNameTags(dc, picture(t));
    }
    // The floor clip is removed so each panel can select its own clip.
    dc->SelectClipRgn(nullptr);

    // Zoomed in, the panel lists guests by family. Zoomed out, it lists tables, or the guests at
    // the selected table.
    if (!m_ZoomedOut)
        DrawGuestPanel(dc);
    else
        DrawTableDetails(dc);

    // Drawn after the panel and outside any clip so the dragged guest diamond stays on top whether
    // it is over the floor or the panel. It shows in the colour of the dragged guest's meal
    // option.
    if (!m_ZoomedOut && m_Dragging && (m_DragKind == kDragSeatedGuest || m_DragKind == kDragPanelGuest)) {
        CBitmapSource masks(dc, kDiamondMasks);
        CBitmapSource diamonds(dc, kDiamonds);
        DrawMaskedTile(dc, masks, diamonds, g_MouseX - 7, g_MouseY - 7, kDiamond, kDiamond, kPanelMask,
                       MealColumn(m_DragMealOption));
    }

    DrawLabel(dc, "Table Name: " + m_ShownTableName, CRect(37, 96, 200, 217), g_FontTahoma85, kWhite,
              DT_LEFT | DT_END_ELLIPSIS);
    // Measures the text with DT_CALCRECT, then starts it half its width left of centre. A
    // 100-pixel-wide count centred at 375 starts at 325 and is bounded on the right by right.
    auto drawCount = [dc](const CString& text, int centre, int right) {
        dc->SelectObject(&g_FontTahoma85);
        CRect measured(0, 0, 500, 40);
        dc->DrawText(text, &measured, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        DrawLabel(dc, text, CRect(centre - measured.Width() / 2, 96, right, 117), g_FontTahoma85, kWhite, DT_LEFT);
    };
    drawCount(CString::Formatted("Guests Assigned: %i", CountSeatedGuests()), 375, 431);
    drawCount(CString::Formatted("Guests Unassigned: %i", CountUnseatedGuests()), 502, 567);
}

void frmSeatingPlan::DrawGrid(CDC* dc)
{
    CPen pen(PS_SOLID, 1, kGridLine);
    CPen* old = dc->SelectObject(&pen);
    const bool zoomed = m_ZoomedOut;
    // Line counts and first offsets depend on zoom. Vertical lines always span y 118 to 532, and
    // horizontal lines span x 33 to 567.
    const int columns = zoomed ? 67 : 27;
    const int rows = zoomed ? 52 : 20;
    const int step = zoomed ? SeatingGeometry::kZoomedCellSize : SeatingGeometry::kCellSize;
    const int firstX = zoomed ? 33 : 41;
    const int firstY = zoomed ? 122 : 132;
    for (int k = 0; k < columns; ++k) {
        dc->MoveTo(firstX + step * k, 118);
        dc->LineTo(firstX + step * k, 532);
    }
    for (int k = 0; k < rows; ++k) {
        dc->MoveTo(33, firstY + step * k);
        dc->LineTo(567, firstY + step * k);
    }
    // The previous pen is restored before the local pen is destroyed at the end of scope.
    dc->SelectObject(old);
}

namespace {

// The pixel corners of a table as the paint frames it: (l, t) the top-left
// pixel of its first cell, r one past its last column, b its last row.
struct CTableBox {
    // r is exclusive but b is inclusive, which is why the frames below subtract 1 from r but not
    // from b. For width 3 and cell size S, r = l + 3S.
    int l, t, r, b;
};

CTableBox BoxOf(const SeatingGeometry::CView& view, const CSeatingTable& table)
{
    CPoint corner = SeatingGeometry::CellToPixel(view, table.m_X, table.m_Y);
    int size = view.CellSize();
    // Height minus one: b is the last pixel row of the last cell.
    return {corner.x, corner.y, corner.x + size * table.m_Width, corner.y + size * table.m_Height - 1};
}

} // namespace

void frmSeatingPlan::DrawTableOutline(CDC* dc, const CSeatingTable& table)
{
    if (m_ZoomedOut)
        return;
    CTableBox box = BoxOf(View(), table);
    // Two pixels outside the table on the left and top, and at r and b+1 on the other sides. It is
    // black when highlighted, otherwise the outline colour. Zoomed-out tables get no outline.
    DrawFrame(dc, table.m_Highlighted ? kBlack : kOutline, box.l - 2, box.t - 2, box.r, box.b + 1);
}

void frmSeatingPlan::DrawEmptySeats(CDC* dc, const CSeatingTable& table)
{
    if (m_ZoomedOut)
        return;
    CBitmapSource masks(dc, kDiamondMasks);
    CBitmapSource diamonds(dc, kDiamonds);
    const SeatingGeometry::CView view = View();
    table.ForEachSeat([&](int side, int i, const CSeat& seat) {
        // A seat whose guest is being dragged is drawn as empty, so the seat appears free while
        // the diamond follows the mouse.
        if (seat.m_Occupied && !seat.m_HiddenForDrag)
            return;
        CPoint seatCell = SeatingGeometry::SeatCell(table, side, i);
        CPoint cell = SeatingGeometry::CellToPixel(view, seatCell.x, seatCell.y);
        // A drop-target seat uses the drop-target mask with the lit empty column, otherwise the
        // plain mask and empty column.
        DrawMaskedTile(dc, masks, diamonds, cell.x + 3, cell.y + 3, kDiamond, kDiamond,
                       seat.m_DropTarget ? kDropTargetMask : kPlainMask, seat.m_DropTarget ? kEmptySeatLit : kEmptySeat);
    });
}

void frmSeatingPlan::DrawSeatedGuests(CDC* dc, const CSeatingTable& table)
{
    const SeatingGeometry::CView view = View();
    const bool zoomed = m_ZoomedOut;
    CBitmapSource squares(dc, kZoomedSeats);
    CBitmapSource masks(dc, kDiamondMasks);
    CBitmapSource diamonds(dc, kDiamonds);
    table.ForEachSeat([&](int side, int i, const CSeat& seat) {
        // This condition is the exact opposite of DrawEmptySeats' skip test, so a seat is drawn by
        // at most one of the two. Zoomed out, empty seats are not drawn at all.
        if (!seat.m_Occupied || seat.m_HiddenForDrag)
            return;
        CPoint seatCell = SeatingGeometry::SeatCell(table, side, i);
        CPoint cell = SeatingGeometry::CellToPixel(view, seatCell.x, seatCell.y);
        if (zoomed) {
            // Zoomed out, a seated guest is a 5x5 square whose source column is 5 times its meal
            // option: option 2 reads from x 10.
            squares.Draw(dc, cell.x + 1, cell.y + 1, 5, 5, 5 * seat.m_MealOption, 0);
            return;
        }
        DrawMaskedTile(dc, masks, diamonds, cell.x + 3, cell.y + 3, kDiamond, kDiamond,
                       seat.m_DropTarget ? kDropTargetMask : kPlainMask,
                       seat.m_DropTarget ? MealColumnLit(seat.m_MealOption) : MealColumn(seat.m_MealOption));
    });
}

void frmSeatingPlan::DrawTableCells(CDC* dc, const CSeatingTable& table)
{
    const SeatingGeometry::CView view = View();
    const int size = view.CellSize();
    CBitmapSource tiles(dc, m_ZoomedOut ? kZoomedTableTiles : kTableTiles);
    for (int cy = table.m_Y; cy < table.m_Y + table.m_Height; ++cy)
        for (int cx = table.m_X; cx < table.m_X + table.m_Width; ++cx) {
            CPoint at = SeatingGeometry::CellToPixel(view, cx, cy);
            // Alternating cells read from the second tile at x = size, giving the table a two-tone
            // pattern.
            tiles.Draw(dc, at.x, at.y, size, size, SeatingGeometry::IsOddCell(cx, cy) ? size : 0, 0);
        }
}

void frmSeatingPlan::DrawPlacingTable(CDC* dc, int cellX, int cellY, int width, int height)
{
    const SeatingGeometry::CView view = View();
    const int size = view.CellSize();
    {
        // The tile source lives in an inner scope, so it is released before the frame is drawn.
        CBitmapSource tiles(dc, kPlacingTiles);
        for (int cy = cellY; cy < cellY + height; ++cy)
            for (int cx = cellX; cx < cellX + width; ++cx) {
                CPoint at = SeatingGeometry::CellToPixel(view, cx, cy);
                // PlacingCellState is taken to start at 1, each state using a 20-pixel-wide tile:
                // state 1 reads x 0, state 2 reads x 20.
                tiles.Draw(dc, at.x, at.y, size, size, 20 * (PlacingCellState(cx, cy) - 1), 0);
            }
    }
    CPoint corner = SeatingGeometry::CellToPixel(view, cellX, cellY);
    // The frame lies one pixel outside the placing cells on the left and top, and on the last
    // pixel of the size*width span on the right and bottom.
    DrawFrame(dc, kBlack, corner.x - 1, corner.y - 1, corner.x + size * width - 1, corner.y + size * height - 1);
}

void frmSeatingPlan::DrawTableBorder(CDC* dc, const CSeatingTable& table)
{
    CTableBox box = BoxOf(View(), table);
    // One pixel outside on the left and top. The right edge lands on r-1, the table's last pixel
    // column, and the bottom on b.
    DrawFrame(dc, kBlack, box.l - 1, box.t - 1, box.r - 1, box.b);
}

void frmSeatingPlan::DrawHighlightFrame(CDC* dc, const CSeatingTable& table)
{
    CTableBox box = BoxOf(View(), table);
    // Zoomed in, the outer frame repeats the outline's position in black. The inner frame drawn in
    // both zooms lies just inside the table's cells.
    if (!m_ZoomedOut)
        DrawFrame(dc, kBlack, box.l - 2, box.t - 2, box.r, box.b + 1);
    DrawFrame(dc, kBlack, box.l, box.t, box.r - 2, box.b - 1);
}

void frmSeatingPlan::DrawScrollArrows(CDC* dc)
{
    CBitmapSource masks(dc, kArrowMasks);
    CBitmapSource arrows(dc, kArrows);
    for (int k = 0; k < 8; ++k)
        DrawMaskedTile(dc, masks, arrows, kArrowPlaces[k].x, kArrowPlaces[k].y, 20, 20, 20 * k, 20 * k);
}

void frmSeatingPlan::DrawNameTags(CDC* dc, const CSeatingTable& table)
{
    // Tags show only for highlighted or resting tables, and never when zoomed out.
    if (m_ZoomedOut || (!table.m_Highlighted && !table.m_Resting))
        return;
    const SeatingGeometry::CView view = View();
    CBitmapSource masks(dc, kPointerMasks);
    CBitmapSource pointers(dc, kPointers);
    CPen edge(PS_SOLID, 1, kTagEdge);
    CBrush fill(kTagFill);
    CPen* oldPen = dc->SelectObject(&edge);
    CBrush* oldBrush = dc->SelectObject(&fill);
    table.ForEachSeat([&](int side, int i, const CSeat& seat) {
        if (!seat.m_Occupied)
            return;
        CPoint seatCell = SeatingGeometry::SeatCell(table, side, i);
        CPoint cell = SeatingGeometry::CellToPixel(view, seatCell.x, seatCell.y);
        const int x = cell.x + 3;
        const int y = cell.y + 3;
        // Seats on the top and bottom use m_NameTagFont, and side seats use the bold Tahoma font.
        // The same font is used to measure and to draw, so the tag box fits the text.
        const bool across = side == CSeatingTable::Top || side == CSeatingTable::Bottom;
        CFont& font = across ? m_NameTagFont : g_FontTahoma85Bold;
        // The name's size unrotated.
        dc->SelectObject(&font);
        CRect measured(0, 0, 500, 500);
        dc->DrawText(seat.m_GuestName, &measured, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        // CNameTag::Place takes the measured text size and the floor rectangle, and returns the
        // tag box, the text rectangle, and the pointer's position, size and source.
        const CNameTag tag = CNameTag::Place(side, x, y, measured.Width(), measured.Height(), SeatingGeometry::FloorRect());
        dc->Rectangle(&tag.m_Box);
        const CPoint at = tag.m_Pointer;
        const CSize size = tag.m_PointerSize;
        // The pointer is blitted with SRCAND through its mask, then SRCPAINT with its colour tile,
        // at the same place and source offset.
        masks.Draw(dc, at.x, at.y, size.cx, size.cy, tag.m_PointerSource.x, tag.m_PointerSource.y, SRCAND);
        pointers.Draw(dc, at.x, at.y, size.cx, size.cy, tag.m_PointerSource.x, tag.m_PointerSource.y, SRCPAINT);
        DrawLabel(dc, seat.m_GuestName, tag.m_Text, font, kBlack, DT_LEFT);
    });
    // Brush and pen are restored in reverse order of selection, before the local objects are
    // destroyed.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

namespace {

// The rows of the right-hand panel, scrolled by o and narrowed by the
// scroll bar's width p: a group heading, or a row with its text from x.
struct CPanelRows {
    CDC* dc;
    int o;
    int p;

    // A row is 18 pixels tall after subtracting the scroll offset o. It counts as in view if its
    // bottom reaches 94 and its top is above 530. With o = 40, y = 120 gives 98 >= 94, so it is
    // drawn.
    bool InView(int y) const { return y + 18 - o >= 94 && y - o < 530; }
    void Heading(int y, const CString& name) const
    {
        // Fills from x 579 to 738 minus the bar width: 159 pixels with no scroll bar.
        dc->FillSolidRect(579, y - o, 738 - p - 579, 18, kGroupFill);
        DrawLabel(dc, " " + name, CRect(582, y + 2 - o, 735 - p, y + 15 - o), g_FontTahoma85Bold, kWhite, DT_LEFT | DT_END_ELLIPSIS);
    }
    void Row(int y, int textX, const CString& text) const
    {
        dc->FillSolidRect(579, y - o, 738 - p - 579, 18, kRowFill);
        DrawLabel(dc, text, CRect(textX, y + 2 - o, 735 - p, y + 15 - o), g_FontTahoma85, kBlack, DT_LEFT | DT_END_ELLIPSIS);
    }
};

} // namespace

void frmSeatingPlan::DrawGuestPanel(CDC* dc)
{
    CRgn clip;
    clip.CreateRectRgn(576, 125, 739, 506);
    dc->SelectClipRgn(&clip);
    dc->SetBkMode(TRANSPARENT);
    CBitmapSource masks(dc, kDiamondMasks);
    CBitmapSource diamonds(dc, kDiamonds);
    const CPanelRows rows{dc, m_ScrollOffset, m_PanelBarWidth};
    // y starts at 124 and steps by one before each heading, so the first heading sits at 125. A
    // family of two guests puts its heading at 125, the guests at 145 and 165, and the next
    // heading at 186.
    int y = 124;
    for (int f = 0; f < m_Plan.m_FamilyCount; ++f) {
        const CSeatingFamily& family = m_Plan.m_Families[f];
        ++y;
        // Rows wholly outside the panel are passed over: the clip hides them.
        if (rows.InView(y))
            rows.Heading(y, family.m_FamilyName);
        y += 20;
        // A skipped guest still advances y through the loop's increment, so rows below keep their
        // places.
        for (int g = 0; g < family.m_GuestCount; ++g, y += 20) {
            if (!rows.InView(y))
                continue;
            const CSeatingGuest& guest = family.m_Guests[g];
            rows.Row(y, 597, " " + guest.m_FirstName + " " + guest.m_LastName);
            // Only an unseated guest not being dragged gets the panel mask in its meal colour.
            // Others show the plain empty diamond.
            bool coloured = !guest.m_Seated && !guest.m_BeingDragged;
            // The diamond is 2 pixels below the row top and scrolled like the row text.
            DrawMaskedTile(dc, masks, diamonds, 581, y + 2 - m_ScrollOffset, kDiamond, kDiamond,
                           coloured ? kPanelMask : kPlainMask, coloured ? MealColumn(guest.m_MealOption) : kEmptySeat);
        }
    }
    dc->SelectClipRgn(nullptr);
}

void frmSeatingPlan::DrawTableDetails(CDC* dc)
{
    CRgn clip;
    clip.CreateRectRgn(576, 94, 739, 530);
    dc->SelectClipRgn(&clip);
    dc->SetBkMode(TRANSPARENT);
    DrawBitmap(dc, kDetailsCaption, 584, 100, 147, 16, 0, 0);
    CBitmapSource icons(dc, kPanelIcons);
    const CPanelRows rows{dc, m_ScrollOffset, m_PanelBarWidth};
    int y = 125;
    // Each row draws its text from x 596 and a 12x14 icon from column iconX, dropped iconY pixels.
    // It then moves y on by 20. Rows here are not checked with InView; the clip hides those
    // outside.
    auto row = [&](const CString& text, int iconX, int iconY) {
        rows.Row(y, 596, text);
        icons.Draw(dc, 581, y + iconY - m_ScrollOffset, 12, 14, iconX, 0);
        y += 20;
    };
    const int selected = SelectedTableIndex();
    if (selected == kNoTable) {
        // m_TableListSized records which view last set the panel height, so UpdateGuestPanelHeight
        // runs only when the view switches between the table list and a selected table.
        if (!m_TableListSized) {
            UpdateGuestPanelHeight();
            m_TableListSized = true;
        }
        rows.Heading(y, "Tables");
        y += 20;
        // The table list uses icon column 12, dropped 4 pixels; guests of a selected table use
        // column 0, dropped 2.
        for (int t = 0; t < m_Plan.m_TableCount; ++t)
            row(" " + m_Plan.m_Tables[t].m_TableName, 12, 4);
    } else {
        if (m_TableListSized) {
            UpdateGuestPanelHeight();
            m_TableListSized = false;
        }
        const CSeatingTable& table = m_Plan.m_Tables[selected];
        rows.Heading(y, table.m_TableName);
        y += 20;
        // Occupied seats are listed in clockwise seat order. Empty seats add no row.
        SeatingGeometry::ForEachSeatClockwise(table, [&](int side, int seat) {
            const CSeat& s = (*table.Side(side))[seat];
            if (s.m_Occupied)
                row(s.m_GuestName, 0, 2);
        });
    }
    dc->SelectClipRgn(nullptr);
}

void frmSeatingPlan::RunTutorialStages()
{
    // Once suppressed, no boxes are queued and the tutorial is not offered.
    if (m_HelpSuppressed)
        return;
    struct CStageBox {
        CString m_Text;
        int m_Width, m_Height, m_Stage;
        const char* m_Caption;
        int m_OffsetX, m_OffsetY;
    };
    std::vector<CStageBox> boxes;
    const bool groups = m_Plan.m_FamilyCount > 0;
    // The stages move on in memory now, so a paint while a box is open
    // queues nothing twice; each box stores its stage as it shows.
    if (m_HelpStage == 1) {
        // Fields in order are text, width, height, the stage the box reports, caption, and x and y
        // offsets.
        boxes.push_back({kWelcomeText, 360, 290, 2, "Close", 175, 0});
        m_HelpStage = 2;
    }
    if (m_HelpStage == 3) {
        boxes.push_back({kPlacingText, 360, 280, 4, "Close", -175, -100});
        m_HelpStage = 4;
    }
    if (m_HelpStage == 5) {
        if (groups)
            boxes.push_back({CString(kPositionedText) + kPanelGuestsText, 340, 215, 6, "NextClose", -150, -150});
        else
            boxes.push_back({CString(kPositionedText) + kPanelEmptyText, 360, 245, 6, "NextClose", -150, -150});
        // Stage 5 jumps to 7, so the stage-7 block below runs in the same call and queues a second
        // box.
        m_HelpStage = 7;
    }
    if (m_HelpStage == 7) {
        if (groups) {
            boxes.push_back({kDiamondsText, 360, 290, 8, "Close", -150, -150});
            m_HelpStage = 8;
        } else {
            // With no families, help is suppressed and the stage stays at 7. The early return
            // keeps this box from being queued again.
            m_HelpSuppressed = true;
            boxes.push_back({kNoGuestsText, 360, 290, 7, "Close", 175, 0});
        }
    }
    // Stages 9, 11 and 13 chain: a paint at 9 queues three boxes and leaves the stage at 15. Even
    // stages queue nothing, so a paint while the stage is even leaves everything as it is.
    if (m_HelpStage == 9) {
        boxes.push_back({kWellDoneText, 300, 235, 10, "NextClose", 175, 0});
        m_HelpStage = 11;
    }
    if (m_HelpStage == 11) {
        boxes.push_back({kTablesText, 320, 220, 12, "NextClose", 175, 0});
        m_HelpStage = 13;
    }
    if (m_HelpStage == 13) {
        boxes.push_back({kZoomText, 400, 275, 14, "Close", 175, 0});
        m_HelpStage = 15;
    }
    if (!boxes.empty())
        RunAfterPaint([boxes] {
            for (const CStageBox& box : boxes)
                CHelpStages::Show(box.m_Text, box.m_Width, box.m_Height, box.m_Stage, kFormName, box.m_Caption,
                                  box.m_OffsetX, box.m_OffsetY);
        });
    // Reached on every paint unless help has been suppressed, whether or not any box was queued.
    OfferTutorial(kFormName);
}
