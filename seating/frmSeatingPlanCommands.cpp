// The seating plan's commands: the tool buttons, placing a new table, the
// table popups, stepping through the tables, zooming, the keys, the middle
// button, the double-click and the help window.

#include "seating/CSeatingPlanPrint.h"
#include "seating/CSeatingPlanTextFile.h"
#include "seating/SeatingPlanHelp.h"
#include "seating/frmAddTable.h"
#include "seating/frmRenameTable.h"
#include "seating/frmSeatingPlan.h"

#include "framework/CListKeys.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/frmConfirm.h"

#include <memory>
#include <vector>

namespace {

// Shown when a new table would overlap another one; PlaceNewTable then refuses the placement
// without asking anything else.
constexpr const char* kOverlapNotice = "This action has caused a table segment to overlap another table segment.";
// Asked before a new table is placed over seats that already have guests; any answer other than
// Yes leaves the plan unchanged.
constexpr const char* kRemovalQuestion = "This action has caused some guests to be removed from one of your tables. "
                                         "If this is what you intended, please click 'Yes' below.";
constexpr const char* kDeleteQuestion = "This action will permanently erase this table. All guests will be placed "
                                        "back in the guest list panel. Are you sure you wish to continue?";
constexpr const char* kClearQuestion =
    "Warning: This action will permanently erase your seating plan. Are you sure you wish to continue?";

// Where a new table is placed by a click, edges included.
const CRect kFloorRect(36, 96, 561, 510);

// The Zoom button's picture offset for each state: ToggleZoom shows kZoomInPicture while zoomed
// out, so the button always pictures what its next press will do.
constexpr int kZoomOutPicture = 210;
constexpr int kZoomInPicture = 180;

} // namespace

bool frmSeatingPlan::AskYesNo(const CString& question)
{
    // m_ConfirmPopup points at the open question only during DoModal and is set back to null after
    // the delete, so it never keeps a freed popup.
    m_ConfirmPopup = new frmConfirm(this);
    m_ConfirmPopup->m_Message = question;
    bool yes = m_ConfirmPopup->DoModal() == IDOK;
    delete m_ConfirmPopup;
    m_ConfirmPopup = nullptr;
    return yes;
}

void frmSeatingPlan::AddToolCommands()
{
    // While a new table waits for its placing click, the guarded commands are ignored.
    auto notPlacing = [this] { return !m_PlacingTable; };
    m_ClickCommands.Add("UpTo", [] { CScreenHistory::RequestScreen(kScreenKey, "VENUESMENU", "RECEPTIONMENU"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .Add("AddTable", notPlacing, [this] { AddTableFlow(); })
        .AddLast("Help", [this] { OpenHelp(); })
        .Add("Print",
             [this] {
                 // One Print press sends the floor plan first and then the table list.
                 PrintFloorPlan();
                 PrintTables();
             })
        .Add("PrintToFile", [this] { PrintToTextFile(); })
        .Add("DeleteTable", [this] { DeleteTable(); })
        .Add("ClearAll", notPlacing, [this] { ClearAllTables(); })
        .Add("CentreView", notPlacing,
             [this] {
                 // CentreView changes only the scroll, so the repaint is requested here.
                 CentreView();
                 Invalidate(FALSE);
             })
        .Add("NextTable", notPlacing, [this] { SelectNextTable(); })
        .Add("PreviousTable", notPlacing, [this] { SelectPreviousTable(); })
        .Add("Zoom", [this] { ToggleZoom(); })
        .Add("RenameTable", [this] { return SelectedTableIndex() != kNoTable; }, [this] { RenameTableFlow(); });
    // Only the stepping and zoom buttons respond to a double click.
    m_DoubleClickCommands.AddLast("NextTable", notPlacing, [this] { SelectNextTable(); })
        .AddLast("PreviousTable", notPlacing, [this] { SelectPreviousTable(); })
        .AddLast("Zoom", [this] { ToggleZoom(); });
}

void frmSeatingPlan::OnElementClick(UINT flags, CPoint point)
{
    // The floor, the panel and the tool bar never share a point: the tool
    // commands follow what the floor and the panel did with the press.
    if (PressScrollArrow())
        return;
    // A click on the floor places the table at the mouse cell and ends placing even when
    // PlaceNewTable returns 0, so after an overlap the user must choose Add Table again. A click
    // off the floor keeps placing on and goes on to the tool commands.
    if (m_PlacingTable) {
        if (HitTestRect(point.x, point.y, kFloorRect)) {
            PlaceNewTable(m_MouseCellX, m_MouseCellY, m_NewTableWidth, m_NewTableHeight, m_NewTableName);
            m_PlacingTable = false;
            Invalidate(FALSE);
            return;
        }
    } else if (!StartDragAtMouse()) {
        ClickTableList(point);
    }
    if (m_ClickCommands.Press(m_ToolButtons))
        return;
    frmBase::OnElementClick(flags, point);
}

int frmSeatingPlan::TableListRowAt(CPoint point) const
{
    // The list applies only while no table is highlighted, because the panel then shows a
    // highlighted table's guests. Rows are 18 pixels high, spaced 20 apart from y 144, and move up
    // with the panel scroll: unscrolled, row 2 starts at y 184.
    if (!PointInRect(point.x, point.y, 579, 125, 162 - m_PanelBarWidth, 405) || SelectedTableIndex() != kNoTable)
        return -1;
    for (int i = 0; i < m_Plan.m_TableCount; ++i)
        if (PointInRect(point.x, point.y, 579, 144 + 20 * i - m_ScrollOffset, 162 - m_PanelBarWidth, 18))
            return i;
    return -1;
}

void frmSeatingPlan::ClickTableList(CPoint point)
{
    int row = TableListRowAt(point);
    if (row < 0)
        return;
    // The highlight comes first because the panel height and the scroll both depend on which table
    // is highlighted.
    HighlightTable(row);
    UpdateGuestPanelHeight();
    ScrollToTable(row);
    Invalidate(FALSE);
}

void frmSeatingPlan::OnElementDoubleClick(UINT, CPoint point)
{
    // This refreshes only the mouse cell; m_HoverTable stays as the last mouse move set it.
    UpdateMouseCell();
    if (m_DoubleClickCommands.Press(m_ToolButtons))
        return;
    // Zoomed out, a double click on a table highlights it, zooms in and centres on it.
    // ScrollToTable sets both zoom scrolls, so doing it after ToggleZoom gives the same view.
    // Elsewhere on the floor, the double click clears the highlight.
    if (m_ZoomedOut) {
        if (m_HoverTable > 0) {
            HighlightTable(m_HoverTable - 1);
            ToggleZoom();
            ScrollToTable(m_HoverTable - 1);
            Invalidate(FALSE);
        } else if (PointInRect(point.x, point.y, 579, 125, 162 - m_PanelBarWidth, 405)) {
            ClickTableList(point);
        } else {
            UpdateTableButtons();
        }
        return;
    }
    if (!PointInRect(point.x, point.y, 579, 125, 162 - m_PanelBarWidth, 405))
        return;
    // The rows as the panel draws them: a heading of 21 pixels, then 20 a guest.
    int y = 124 - m_ScrollOffset;
    for (int f = 0; f < m_Plan.m_FamilyCount; ++f) {
        const CSeatingFamily& family = m_Plan.m_Families[f];
        y += 21;
        for (int g = 0; g < family.m_GuestCount; ++g, y += 20) {
            if (point.y < y || point.y > y + 18)
                continue;
            // The highlight is cleared first, so a guest no table seats ends with no table
            // highlighted. HighlightTable clears the others, so the last table found wins.
            UpdateTableButtons();
            for (int t = 0; t < m_Plan.m_TableCount; ++t)
                if (TableSeatsGuest(family.m_Guests[g].m_ID, m_Plan.m_Tables[t])) {
                    HighlightTable(t);
                    ScrollToTable(t);
                }
            Invalidate(FALSE);
            return;
        }
    }
}

bool frmSeatingPlan::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListKeyActions actions;
    // The tables' delete button is "DeleteTable": the key follows it.
    actions.m_Delete = [this] {
        // The Delete key acts only when the DeleteTable button is enabled, so it obeys the same
        // rules as the button.
        if (m_ToolButtons.IsEnabled("DeleteTable"))
            DeleteTable();
    };
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    // Return and every Control combination that CListKeys did not take are swallowed here and
    // never reach frmBase.
    if (key == VK_RETURN || GetKeyState(VK_CONTROL) < 0)
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSeatingPlan::OnMButtonDown(UINT, CPoint)
{
    // Each middle-button press toggles the zoom.
    ToggleZoom();
}

void frmSeatingPlan::OnMButtonDblClk(UINT, CPoint)
{
    // Windows sends the second press of a quick pair as a double click instead of a press, so it
    // also toggles here.
    ToggleZoom();
}

void frmSeatingPlan::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
}

int frmSeatingPlan::PlaceNewTable(int cellX, int cellY, int width, int height, const CString& name)
{
    // Placing clears every highlight and disables the table buttons.
    UpdateTableButtons();
    // The new table's working copy, with empty seats; no table is dragged now.
    CSeatingTable blank;
    m_ActiveTable.AssignFrom(blank);
    // The overlap test reads m_ActiveTable, so the new rectangle with empty seats goes there
    // first, marked as not being a dragged table's copy.
    m_ActiveTable.PlaceEmpty(cellX, cellY, width, height);
    m_ActiveIsDragCopy = false;
    const bool covers = RectCoversSeatedGuest(cellX, cellY, width, height);
    const bool overlap = ActiveTableOverlapsTable();
    // Overlap is checked before covered guests, so an overlapping placement is refused without
    // asking the removal question.
    if (overlap) {
        ShowNotice(this, kOverlapNotice);
        return 0;
    }
    if (covers && !AskYesNo(kRemovalQuestion))
        return 0;
    // The unseating and the insert are one change: memory goes back with the rows.
    const bool stored = StoreChange([&] {
        if (covers)
            UnseatCoveredSeats();
        CSeatingTable fresh;
        // The new table is numbered after the last one: with 3 tables it becomes number 4.
        fresh.m_Number = m_Plan.m_TableCount + 1;
        m_Change.AddTable(name, cellX, cellY, width, height);
        fresh.m_TableName = name;
        fresh.PlaceEmpty(cellX, cellY, width, height);
        // Trimming the array to m_TableCount before Add puts the new table at index m_TableCount
        // and keeps the array size equal to the count.
        m_Plan.m_Tables.SetSize(m_Plan.m_TableCount);
        m_Plan.m_Tables.Add(fresh);
        ++m_Plan.m_TableCount;
    });
    if (!stored)
        return 0;
    // The table's ID is known only once the change is stored, so it is copied from m_Change
    // afterwards.
    m_Plan.m_Tables[m_Plan.m_TableCount - 1].m_ID = m_Change.NewTableId();
    // The next Add Table popup starts with an empty name but keeps the last width and height.
    m_LastTableName.Empty();
    if (m_ZoomedOut)
        UpdateGuestPanelHeight();
    // The help stage advances from 4 to 5 only when a placement succeeds.
    if (m_HelpStage == 4)
        m_HelpStage = 5;
    return 1;
}

void frmSeatingPlan::DeleteTable()
{
    int index = SelectedTableIndex();
    // Delete does nothing while a table is being placed or when no table is highlighted.
    if (m_PlacingTable || index == kNoTable)
        return;
    if (AskYesNo(kDeleteQuestion))
        RemoveTable(index);
}

void frmSeatingPlan::RemoveTable(int index)
{
    if (index < 0 || index >= m_Plan.m_TableCount)
        return;
    // The guests' seats and the table's row go together, or not at all.
    const bool stored = StoreChange([&] {
        CSeatingTable& table = m_Plan.m_Tables[index];
        table.ForEachSeat([this](int, int, const CSeat& seat) {
            if (seat.m_Occupied)
                UnseatGuest(seat.m_GuestID);
        });
        m_Change.RemoveTable(table.m_ID);
        m_Plan.m_Tables.RemoveAt(index);
        --m_Plan.m_TableCount;
        RenumberTables();
    });
    // The zoomed-out table list is shorter now, so its height is recomputed, but only when the
    // change was stored.
    if (stored && m_ZoomedOut)
        UpdateGuestPanelHeight();
    Invalidate(FALSE);
}

void frmSeatingPlan::RenumberTables()
{
    for (int t = 0; t < m_Plan.m_TableCount; ++t) {
        CSeatingTable& table = m_Plan.m_Tables[t];
        table.m_Number = t + 1;
        // Each seat carries its table's 1-based number, so the seats are renumbered along with the
        // table.
        table.ForEachSeat([t](int, int, CSeat& seat) { seat.m_TableNumber = t + 1; });
    }
}

void frmSeatingPlan::ClearAllTables()
{
    if (!AskYesNo(kClearQuestion))
        return;
    // The tables are dropped and every guest is marked unseated within one change, so memory and
    // the stored rows agree.
    const bool stored = StoreChange([&] {
        m_Change.ClearAll();
        m_Plan.m_Tables.RemoveAll();
        m_Plan.m_TableCount = 0;
        for (int f = 0; f < m_Plan.m_FamilyCount; ++f)
            for (int g = 0; g < m_Plan.m_Families[f].m_GuestCount; ++g)
                m_Plan.m_Families[f].m_Guests[g].m_Seated = false;
    });
    if (stored && m_ZoomedOut)
        UpdateGuestPanelHeight();
    Invalidate(FALSE);
}

void frmSeatingPlan::ScrollToTable(int index)
{
    if (m_Plan.m_TableCount == 0 || index < 0 || index >= m_Plan.m_TableCount)
        return;
    const CSeatingTable& table = m_Plan.m_Tables[index];
    // The table's centre cell, with half sizes rounded down, is shifted by 13 columns and 10 rows
    // so that it lands mid-view. For X 30 and width 4, column 19 gives m_ScrollX 380 at 20 pixels
    // a cell, and 19*8-160 = -8 when zoomed out.
    const int column = table.m_X + table.m_Width / 2 - 13;
    const int row = table.m_Y + table.m_Height / 2 - 10;
    m_ScrollX = column * 20;
    m_ScrollY = row * 20;
    m_ZoomScrollX = column * 8 - 160;
    m_ZoomScrollY = row * 8 - 120;
    Invalidate(FALSE);
}

int frmSeatingPlan::LastHighlightedTable() const
{
    // This returns the last highlighted index, or kNoTable when no table is highlighted.
    int last = kNoTable;
    for (int t = 0; t < m_Plan.m_TableCount; ++t)
        if (m_Plan.m_Tables[t].m_Highlighted)
            last = t;
    return last;
}

void frmSeatingPlan::StepToTable(int index)
{
    HighlightTable(index);
    ShowTableName(index);
    if (m_ZoomedOut)
        UpdateGuestPanelHeight();
    ScrollToTable(index);
}

void frmSeatingPlan::SelectNextTable()
{
    const int count = m_Plan.m_TableCount;
    if (count == 0)
        return;
    const int current = LastHighlightedTable();
    // Stepping wraps around: with 3 tables, next from index 2 is 0. With none highlighted, both
    // directions start at 0.
    StepToTable(current == kNoTable ? 0 : (current + 1) % count);
}

void frmSeatingPlan::SelectPreviousTable()
{
    const int count = m_Plan.m_TableCount;
    if (count == 0)
        return;
    const int current = LastHighlightedTable();
    // Adding count keeps the remainder non-negative: from 0 with 3 tables, (0+3-1)%3 = 2.
    StepToTable(current == kNoTable ? 0 : (current + count - 1) % count);
}

void frmSeatingPlan::ToggleZoom()
{
    CToolButton* button = m_ToolButtons.FindButton("Zoom");
    if (!m_ZoomedOut) {
        // The zoomed-out panel lists tables with its own scroll, so the guest panel's scroll is
        // saved on zooming out and restored on zooming in.
        m_SavedPanelScroll = m_ScrollOffset;
        m_ZoomedOut = true;
        if (button) {
            button->m_SourceX = kZoomInPicture;
            button->m_Tip.m_Text = "Zoom in";
        }
    } else {
        m_ZoomedOut = false;
        m_ScrollOffset = m_SavedPanelScroll;
        if (button) {
            button->m_SourceX = kZoomOutPicture;
            button->m_Tip.m_Text = "Zoom out";
        }
    }
    // The panel's content changes in both directions, so its height is recomputed.
    UpdateGuestPanelHeight();
    Invalidate(FALSE);
}

void frmSeatingPlan::AddTableFlow()
{
    auto popup = std::make_unique<frmAddTable>(this);
    // The popup starts from the last size and name. OK starts placing and remembers all three;
    // Cancel remembers only the typed name.
    popup->m_TableWidth = m_LastTableWidth;
    popup->m_TableHeight = m_LastTableHeight;
    popup->m_TableName = m_LastTableName;
    // The popup runs in tutorial mode only at help stage 2, and its OK moves the stage to 3.
    popup->m_TutorialMode = m_HelpStage == 2;
    if (popup->DoModal() == IDOK) {
        m_PlacingTable = true;
        m_NewTableWidth = m_LastTableWidth = popup->m_TableWidth;
        m_NewTableHeight = m_LastTableHeight = popup->m_TableHeight;
        m_NewTableName = m_LastTableName = popup->m_TableName;
        if (m_HelpStage == 2)
            m_HelpStage = 3;
    } else {
        m_LastTableName = popup->m_TableName;
    }
    Invalidate(FALSE);
}

void frmSeatingPlan::RenameTableFlow()
{
    const int index = SelectedTableIndex();
    if (index == kNoTable)
        return;
    auto popup = std::make_unique<frmRenameTable>(this);
    popup->m_TableName = m_Plan.m_Tables[index].m_TableName;
    popup->m_TableID = m_Plan.m_Tables[index].m_ID;
    // The index is checked against the table count again before the name is written back to
    // memory.
    if (popup->DoModal() == IDOK && index < m_Plan.m_TableCount)
        m_Plan.m_Tables[index].m_TableName = popup->m_TableName;
    Invalidate(FALSE);
}

void frmSeatingPlan::OpenHelp()
{
    // m_HelpWindow keeps only the most recently opened window.
    m_HelpWindow = frmHyperHelp::OpenWith(kSeatingPlanHelp);
}

void frmSeatingPlan::PrintFloorPlan()
{
    // Each print builds a temporary printer over m_Plan, so printing reads the records as they are
    // at that moment.
    CSeatingPlanPrint(m_Plan, m_Print).PrintFloorPlan();
}

void frmSeatingPlan::PrintTables()
{
    CSeatingPlanPrint(m_Plan, m_Print).PrintTables();
}

void frmSeatingPlan::PrintToTextFile()
{
    CSeatingPlanTextFile(m_Plan, m_Export).PrintToTextFile();
}
