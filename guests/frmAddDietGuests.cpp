/*
 * A popup that sets which guests belong to one dietary category: guests not yet included on the
 * left, included ones on the right, and four arrows that move all or the selected guests across.
 * LoadGuests reads the category's DietGuests rows and every guest into the two lists. RefreshLists
 * lays them out through m_Rows, which keeps each guest's row span, selection and hover by guest
 * id. The mouse handlers drive the scroll bars, the arrow states and the row toggles, and OnAccept
 * hands the right list to CDietSaves in one save. m_CategoryID must be set before the popup opens,
 * as OnInitDialog loads at once.
 */
#include "guests/frmAddDietGuests.h"

#include "plan/diets/CDietSaves.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CPickLists.h"
#include "framework/CSharedFonts.h"
#include "framework/ShapeDrawing.h"

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF kTipColour = RGB(255, 255, 200);
constexpr COLORREF kBoxFill = RGB(179, 203, 236);
constexpr COLORREF kBarFill = RGB(210, 224, 244);
// Arrows are 22 apart and 20 high; ArrowAt takes top to top + 19.
constexpr int kArrowTops[4] = {246, 268, 290, 312};
// Index 0 is the left list, 1 the right one; each list has its own hit, back, text and bar x.
constexpr int kRowLeft[2] = {34, 319};   // hit area
constexpr int kRowRight[2] = {252, 537};
constexpr int kRowBackX[2] = {35, 320};
constexpr int kTextX[2] = {55, 340};
constexpr int kBarX[2] = {256, 541};

const char* const kLoadFailed =
    "The guest list could not be read, so this category's guests cannot be changed now. Please click 'Cancel'.";

// A white line along the top from the right, then down the left.
void LightEdge(CDC* dc, int right, int left, int top, int bottom)
{
    ShapeDrawing::DrawLine(dc, RGB(255, 255, 255), {CPoint(right, top), CPoint(left, top), CPoint(left, bottom)});
}

CGuestRecord Entry(int id, const CString& first, const CString& last)
{
    CGuestRecord entry;
    entry.m_ID = id;
    entry.m_FirstName = first;
    entry.m_LastName = last;
    return entry;
}

using GuestLists = CPickLists<CGuestRecord>;

} // namespace

frmAddDietGuests::frmAddDietGuests(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_IsPopup = true;
    // Each bar sits at its list's x and spans the list's height; SetRange later gives it the
    // content size.
    for (int list = 0; list < 2; ++list) {
        CScrollBarElement& bar = m_ListBars[list];
        bar.m_Style = CScrollBarElement::STYLE_PLAIN;
        bar.m_X = kBarX[list];
        bar.m_Y = kListTop;
        bar.m_Width = 8;
        bar.m_TrackLength = kListHeight;
        bar.Init();
    }
}

BOOL frmAddDietGuests::OnInitDialog()
{
    m_SelectedCount = 0;
    InitFramedPopup("Add DietGuest", 585, 478, "ADD A GUEST", 14, 20);
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = kTipColour;
    // The labels and buttons are added once, so opening the popup again does not duplicate them.
    if (!m_ElementsCreated) {
        AddLabel("Move the guests that have this dietary requirement into the right hand box by", 31, 79, 0);
        AddLabel("selecting them in the left, and clicking the right pointing arrow.", 31, 94, 0);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // Every opening starts with all four arrows drawn plain.
    for (CString& state : m_ArrowStates)
        state = "NORMAL";
    LoadGuests();
    SetInitialFocus();
    return TRUE;
}

void frmAddDietGuests::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
    // Deferred past the first paint so the notice shows over a drawn popup.
    if (show && m_LoadFailed)
        RunAfterPaint([this] { ShowNotice(this, kLoadFailed); });
}

void frmAddDietGuests::LoadGuests()
{
    m_NotIncluded.RemoveAll();
    m_Included.RemoveAll();
    // Everything is cleared first so a reload leaves no rows from an earlier read.
    m_Rows.Clear();
    m_LoadFailed = false;
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection, "SELECT GuestID FROM DietGuests WHERE CategoryID=?", {m_CategoryID});
        // Only ids here; the names come from the Guests read below.
        for (; !rows.IsEOF(); rows.MoveNext())
            m_Included.Add(Entry(ReadFieldInt(rows, "GuestID"), CString(), CString()));
        CDbRecordset guests;
        guests.Open(g_MainConnection, "SELECT ID, FirstName, LastName FROM Guests ORDER BY LastName");
        std::vector<char> known;
        // One mark per included row, set when a guest with its id is found.
        known.resize(static_cast<size_t>(m_Included.GetSize()));
        for (; !guests.IsEOF(); guests.MoveNext()) {
            int id = ReadFieldInt(guests, "ID");
            bool included = false;
            // No break: if the category holds a guest twice, every copy gets the names and is
            // kept.
            for (int i = 0; i < m_Included.GetSize(); ++i) {
                if (m_Included[i].m_ID != id)
                    continue;
                m_Included[i].m_FirstName = ReadFieldString(guests, "FirstName");
                m_Included[i].m_LastName = ReadFieldString(guests, "LastName");
                known[static_cast<size_t>(i)] = 1;
                included = true;
            }
            // Guests not in the category go left in LastName order; the right list keeps the order
            // the DietGuests rows came in.
            if (!included)
                m_NotIncluded.Add(Entry(id, ReadFieldString(guests, "FirstName"), ReadFieldString(guests, "LastName")));
        }
        // A row whose guest is gone; a guest with empty names stays.
        for (int i = m_Included.GetSize() - 1; i >= 0; --i)
            if (!known[static_cast<size_t>(i)])
                m_Included.RemoveAt(i);
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        // The flag makes OnAccept refuse and PositionWindow show the notice.
        m_LoadFailed = true;
    }
    // Runs after a failure too, showing whatever was read.
    RefreshLists();
}

void frmAddDietGuests::RefreshLists()
{
    for (int list = 0; list < 2; ++list) {
        // LayOut gives the list's content height, which becomes the bar's range.
        const int c = GuestLists::LayOut(List(list), m_Rows, 15);
        m_Heights[list] = c;
        int& offset = m_Offsets[list];
        // When less than a view of content remains below the offset, the offset moves back to c -
        // kListHeight, or 0 when the whole list fits.
        if (c - offset < kListHeight)
            offset = std::max(0, c - kListHeight);
        m_ListBars[list].SetRange(c, kListHeight, offset);
    }
    Invalidate(FALSE);
}

void frmAddDietGuests::IncludeAll()
{
    // The selected left rows have moved right, so the left selection count starts again at zero.
    m_SelectedCount = 0;
    GuestLists::Move(m_NotIncluded, m_Included, m_Rows, false);
    RefreshLists();
}

void frmAddDietGuests::IncludeSelected()
{
    m_SelectedCount = 0;
    GuestLists::Move(m_NotIncluded, m_Included, m_Rows, true);
    RefreshLists();
}

void frmAddDietGuests::ExcludeSelected()
{
    GuestLists::Move(m_Included, m_NotIncluded, m_Rows, true);
    RefreshLists();
}

void frmAddDietGuests::ExcludeAll()
{
    GuestLists::Move(m_Included, m_NotIncluded, m_Rows, false);
    RefreshLists();
}

int frmAddDietGuests::ArrowAt(CPoint point)
{
    // Outside the arrow column, whose right edge is kArrowX + kArrowWidth - 1.
    if (point.x < kArrowX || point.x > kArrowX + kArrowWidth - 1)
        return -1;
    for (int i = 0; i < 4; ++i)
        if (point.y >= kArrowTops[i] && point.y <= kArrowTops[i] + 19)
            return i;
    return -1;
}

int frmAddDietGuests::EntryAt(int list, CPoint point) const
{
    // The row area includes its bottom edge; RowAt takes y in list content coordinates, from
    // kRowsTop plus the scroll offset.
    if (point.x < kRowLeft[list] || point.x > kRowRight[list] || point.y < kListTop ||
        point.y > kListTop + kListHeight)
        return -1;
    return GuestLists::RowAt(List(list), m_Rows, point.y - kRowsTop + m_Offsets[list]);
}

void frmAddDietGuests::OnMouseMove(UINT flags, CPoint point)
{
    // A bar being dragged follows the mouse y and its list offset is updated.
    for (int list = 0; list < 2; ++list)
        if (m_ListBars[list].DragTo(point.y))
            m_ListBars[list].UpdateRange(m_Heights[list], kListHeight, m_Offsets[list]);
    int arrow = ArrowAt(point);
    for (int i = 0; i < 4; ++i) {
        if (i == arrow) {
            // A pressed arrow keeps its pressed look while the mouse stays over it.
            if (m_ArrowStates[i] != "CLICK")
                m_ArrowStates[i] = "HOVER";
        } else {
            m_ArrowStates[i] = "NORMAL";
        }
    }
    // The lists' row areas lie apart: the point is over one row at most.
    int hovered = CRowStates::kNoRow;
    // A list's row overwrites the earlier one; kNoRow clears the hover when no row is under the
    // point.
    for (int list = 0; list < 2; ++list) {
        int entry = EntryAt(list, point);
        if (entry >= 0)
            hovered = List(list)[entry].m_ID;
    }
    m_Rows.SetHovered(hovered);
    Invalidate(FALSE);
    frmBase::OnMouseMove(flags, point);
}

void frmAddDietGuests::OnElementClick(UINT flags, CPoint point)
{
    // Every bar is given the press position.
    for (CScrollBarElement& bar : m_ListBars)
        bar.BeginDrag(point.x, point.y);
    int arrow = ArrowAt(point);
    if (arrow >= 0) {
        // The press only changes the look; the move waits for the release.
        m_ArrowStates[arrow] = "CLICK";
        Invalidate(FALSE);
    }
    frmBase::OnElementClick(flags, point);
}

void frmAddDietGuests::RunArrow(int arrow)
{
    // Arrows from the top: include all, include selected, exclude selected, exclude all.
    switch (arrow) {
    case 0:
        IncludeAll();
        break;
    case 1:
        IncludeSelected();
        break;
    case 2:
        ExcludeSelected();
        break;
    case 3:
        ExcludeAll();
        break;
    default:
        break;
    }
}

// The move runs on a release over its button, wherever the press was.
void frmAddDietGuests::OnElementButtonUp(UINT flags, CPoint point)
{
    for (CScrollBarElement& bar : m_ListBars)
        bar.EndDrag();
    // A release in the arrow column resets every arrow, one between the arrows included; outside
    // it the states stay.
    bool inColumn = point.x >= kArrowX && point.x <= kArrowX + kArrowWidth - 1;
    int arrow = ArrowAt(point);
    if (inColumn) {
        for (int i = 0; i < 4; ++i)
            m_ArrowStates[i] = i == arrow ? "HOVER" : "NORMAL";
    }
    if (arrow >= 0)
        RunArrow(arrow);
    for (int list = 0; list < 2; ++list) {
        int i = EntryAt(list, point);
        if (i < 0)
            continue;
        const int id = List(list)[i].m_ID;
        // ToggleSelected gives the new state; only the left list is counted, so the count is of
        // selected guests not yet included.
        const bool selected = m_Rows.ToggleSelected(id);
        if (list == 0)
            m_SelectedCount += selected ? 1 : -1;
        // The released row becomes the hovered one.
        m_Rows.SetHovered(id);
    }
    Invalidate(FALSE);
    frmBase::OnElementButtonUp(flags, point);
}

// The category's rows become the right list, numbered 0, 1, 2 ... in its
// order, all in one transaction.
void frmAddDietGuests::OnAccept()
{
    // Saving lists from a failed read would drop the category's rows that were never read.
    if (m_LoadFailed) {
        ShowNotice(this, kLoadFailed);
        return;
    }
    std::vector<CDietGuest> guests;
    for (int i = 0; i < m_Included.GetSize(); ++i) {
        const CGuestRecord& guest = m_Included[i];
        // Saved as first and last name with a space; a guest with empty names gives a single
        // space.
        guests.push_back({guest.m_ID, guest.m_FirstName + " " + guest.m_LastName});
    }
    // On a failed save the popup stays open with the lists as they are.
    if (!CDietSaves::SetCategoryGuests(m_CategoryID, guests)) {
        ShowNotice(this, "This category's guests could not be saved.");
        return;
    }
    EndDialog(IDOK);
}

void frmAddDietGuests::PaintList(CDC* dc, int list)
{
    const CArray<CGuestRecord>& entries = List(list);
    CRgn clip;
    // Clipped to the list's box so rows scrolled partly out are cut at its edges.
    clip.CreateRectRgn(list == 0 ? 31 : 316, kListTop, list == 0 ? 265 : 549, kListTop + kListHeight);
    dc->SelectClipRgn(&clip);
    dc->SelectObject(&g_FontTahoma85);
    for (int i = 0; i < entries.GetSize(); ++i) {
        const CGuestRecord& entry = entries[i];
        // Rows m_Rows does not show take no space and are not drawn.
        if (!m_Rows.IsShown(entry.m_ID))
            continue;
        // Span's top is in content coordinates; the window y is kRowsTop + top - offset.
        int t = m_Rows.Span(entry.m_ID).m_Top + kRowsTop - m_Offsets[list];
        // Selection is drawn over hover.
        if (m_Rows.IsSelected(entry.m_ID))
            DrawSkinStrip4(dc, kRowBackX[list], t, 218, 14);
        else if (m_Rows.IsHovered(entry.m_ID))
            DrawSkinStrip5(dc, kRowBackX[list], t, 218, 14);
        else
            DrawSkinStrip1(dc, kRowBackX[list], t, 218, 14);
        CRect text(kTextX[list], t, kTextX[list] + 191, t + 13);
        dc->DrawText(entry.m_LastName + ", " + entry.m_FirstName, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc->SelectClipRgn(nullptr);
}

void frmAddDietGuests::OnPaintContent(CDC* dc)
{
    DrawSkinStrip4(dc, 25, 125, 530, 299);
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    CRect left(93, 131, 342, 151);
    dc->DrawText("Not Yet Included", &left, DT_LEFT | DT_TOP | DT_SINGLELINE);
    CRect right(402, 131, 502, 151);
    dc->DrawText("Included", &right, DT_LEFT | DT_TOP | DT_SINGLELINE);
    ShapeDrawing::DrawBox(dc, CRect(30, 152, 267, 399), kBoxFill);
    ShapeDrawing::DrawBox(dc, CRect(315, 152, 551, 399), kBoxFill);
    for (const CRect& bar : {CRect(30, 153, 267, 171), CRect(315, 153, 551, 171), CRect(30, 398, 267, 418),
                             CRect(315, 398, 551, 418)})
        ShapeDrawing::DrawBox(dc, bar, kBarFill);
    // Each list's top and bottom bar gets a white edge along its top and down its left.
    LightEdge(dc, 265, 31, 153, 170);
    LightEdge(dc, 549, 316, 153, 170);
    LightEdge(dc, 265, 31, 399, 416);
    LightEdge(dc, 549, 316, 399, 416);
    dc->SetTextColor(RGB(0, 0, 0));
    PaintList(dc, 0);
    PaintList(dc, 1);

    // When some included rows are hidden the total reads shown/all, e.g. 5 of 7 gives "Total:
    // 5/7".
    const int shown = GuestLists::ShownCount(m_Included, m_Rows);
    dc->SelectObject(&g_FontTahoma85Bold);
    CRect selected(112, 400, 261, 422);
    dc->DrawText(CString::Formatted("Selected: %i", m_SelectedCount), &selected, DT_RIGHT | DT_SINGLELINE);
    CString total = shown == m_Included.GetSize() ? CString::Formatted("Total: %i", shown)
                                                  : CString::Formatted("Total: %i/%i", shown, m_Included.GetSize());
    CRect totalRect(380, 400, 545, 422);
    dc->DrawText(total, &totalRect, DT_RIGHT | DT_SINGLELINE);
    dc->SelectObject(oldFont);

    CBitmap strip;
    // If the arrow bitmap fails to load the arrows are not drawn.
    if (strip.LoadBitmap(kArrowBitmap)) {
        CDC source;
        source.CreateCompatibleDC(dc);
        CBitmap* old = source.SelectObject(&strip);
        for (int i = 0; i < 4; ++i) {
            // Frame 0 plain, 1 hover, 2 pressed, read from x = 114 x arrow + 38 x frame: arrow 2
            // on hover reads from 266; any other state draws nothing.
            int frame = m_ArrowStates[i] == "NORMAL" ? 0 : m_ArrowStates[i] == "HOVER" ? 1 : m_ArrowStates[i] == "CLICK" ? 2 : -1;
            if (frame >= 0)
                dc->BitBlt(kArrowX, kArrowTops[i], kArrowWidth, 20, &source, 114 * i + 38 * frame, 0, SRCCOPY);
        }
        source.SelectObject(old);
    }
    // Bars are drawn last so they sit over the lists.
    for (CScrollBarElement& bar : m_ListBars)
        if (bar.m_Visible)
            bar.Paint(dc);
}
