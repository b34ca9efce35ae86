#pragma once
// The reception seating plan: tables on a gridded floor plan with their
// seats, coloured by the seated guest's main meal option, and on the right
// the guests who need a seat by family (zoomed out: the tables, or the
// guests of the highlighted table). Tables are moved and resized and guests
// seated by dragging; the tool bar adds, renames, deletes and clears
// tables, centres, steps through the tables, zooms, prints and exports.
//
// The screen's files: set-up and load (frmSeatingPlan.cpp), the paint
// (frmSeatingPlanPaint.cpp), the pointer and the drags
// (frmSeatingPlanMouse.cpp), the release and what it writes
// (frmSeatingPlanRelease.cpp), the commands (frmSeatingPlanCommands.cpp).

#include "seating/CSeatingGeometry.h"
#include "seating/CSeatingPlanRecords.h"

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "plan/seating/CSeatingChange.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CRgn.h"

#include <functional>

class frmConfirm;
class frmHyperHelp;

class frmSeatingPlan : public frmBase {
public:
    static constexpr const char* kFormName = "SeatingPlan";
    static constexpr const char* kScreenKey = "SEATINGPLAN";
    static constexpr int kNoTable = CSeatingPlanRecords::kNoTable;
    static constexpr int kNoCell = 9999;           // the mouse is off the floor plan
    static constexpr int kNoDirection = 9999;      // no scroll arrow held yet
    static constexpr UINT_PTR kRestTimer = 1;      // the mouse rested on a table
    static constexpr UINT_PTR kArrowTimer = 5010;  // a scroll arrow is held
    static constexpr int kViewHeight = 383;        // the right-hand panel's visible height
    // What a drag carries.
    static constexpr int kDragTable = 1;
    static constexpr int kDragSeatedGuest = 2;
    static constexpr int kDragPanelGuest = 4;

    explicit frmSeatingPlan(CWnd* parent = nullptr);
    ~frmSeatingPlan() override;

    // --- set-up and load
    BOOL OnInitDialog() override;
    // The panel's groups with their guests, then the tables with their
    // seats (which mark their guests seated).
    void LoadGuestPanel();
    void LoadTables();
    int MarkGuestSeated(int guestId) { return m_Plan.MarkGuestSeated(guestId); }

    // --- paint
    void OnPaint() override;
    // Everything between the frame background and the elements.
    void OnPaintContent(CDC* dc) override;
    // The right-hand panel's content height and the form scroll bar.
    void UpdateGuestPanelHeight();
    void CentreView();
    // The scroll of the zoom in use.
    SeatingGeometry::CView View() const;

    int SelectedTableIndex() const { return m_Plan.SelectedTableIndex(); }
    int CountSeatedGuests() const { return m_Plan.CountSeatedGuests(); }
    int CountUnseatedGuests() const { return m_Plan.CountUnseatedGuests(); }
    bool IsSeatCell(int x, int y) const { return m_Plan.IsSeatCell(x, y); }
    int PlacingCellState(int x, int y) const { return m_Plan.PlacingCellState(x, y); }
    int CountTablesAtCell(int x, int y) const { return m_Plan.CountTablesAtCell(x, y); }
    int CountSeatedGuestsAtCell(int x, int y) const { return m_Plan.CountSeatedGuestsAtCell(x, y); }

    void DrawGrid(CDC* dc);
    void DrawTableOutline(CDC* dc, const CSeatingTable& table);
    void DrawEmptySeats(CDC* dc, const CSeatingTable& table);
    void DrawSeatedGuests(CDC* dc, const CSeatingTable& table);
    void DrawTableCells(CDC* dc, const CSeatingTable& table);
    void DrawPlacingTable(CDC* dc, int cellX, int cellY, int width, int height);
    void DrawTableBorder(CDC* dc, const CSeatingTable& table);
    void DrawHighlightFrame(CDC* dc, const CSeatingTable& table);
    void DrawScrollArrows(CDC* dc);
    void DrawNameTags(CDC* dc, const CSeatingTable& table);
    void DrawGuestPanel(CDC* dc);
    void DrawTableDetails(CDC* dc);

    // --- pointer and drags
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    // The press on a scroll arrow: true when it started the arrow
    // scrolling, which ends the click.
    bool PressScrollArrow();
    // The drag starts of a press; false when zoomed out with no table under
    // the mouse, so that the click goes on to the table list.
    bool StartDragAtMouse();

    void UpdateMouseCell();
    // Each gives the table's number (1-based), 0 for none.
    int TableAtMouseCell();
    int TableNearMouse();
    // Each gives the seat's index + 1, 0 for none.
    int HitSeat();
    int HitOccupiedSeat();
    bool HitPanelGuest();
    void ResizeActiveWidth(int count, int side);
    void ResizeActiveHeight(int count, int side);
    int CountOccupiedSeats(const CSeatingTable& table) const;
    bool TableSeatsGuest(int guestId, const CSeatingTable& table) const;
    bool IsCellInTable(int x, int y) const;
    bool ActiveTableOverlapsTable() const;
    bool RectCoversSeatedGuest(int x, int y, int width, int height) const;
    int CountActiveSeatedGuestsAtCell(int x, int y) const;
    bool AnySeatCellShared() const;
    bool AnySeatedGuestCovered() const;
    // UnseatGuest to InsertSeat add their writes to the change that
    // StoreChange stores: call them inside StoreChange.
    void UnseatGuest(int guestId);
    void UnseatDroppedGuests(const CSeatingTable& pressed, const CSeatingTable& copy);
    void UnseatCoveredSeats();
    void UnseatSharedSeatCells();
    void UnseatGuestsAtCell(int x, int y);
    void SaveTableGeometry(int index);
    void MoveSeat(const CSeat& from, const CSeat& to);
    void InsertSeat(int tableId, int guestId, const CString& guestName, int seatNumber, int side);
    void UpdateTableButtons();
    void ShowTableName(int index);
    // Runs a change of memory and statements as one transaction: all of it
    // is stored, or none, with the records as they were before and one
    // notice that the change could not be saved. True when stored.
    bool StoreChange(const std::function<void()>& change);

    // --- commands
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonDblClk(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;

    // 1 when placed, 0 when not.
    int PlaceNewTable(int cellX, int cellY, int width, int height, const CString& name);
    void DeleteTable();
    void RemoveTable(int index);
    void ClearAllTables();
    void ScrollToTable(int index);
    void SelectNextTable();
    void SelectPreviousTable();
    void ToggleZoom();
    // Highlights the table: the others lose it and the table buttons wake.
    void HighlightTable(int index);
    void AddTableFlow();
    void RenameTableFlow();
    void OpenHelp();
    // The yes-or-no popup in m_ConfirmPopup while it is open; true for Yes.
    bool AskYesNo(const CString& question);
    void PrintFloorPlan();
    void PrintTables();
    void PrintToTextFile();

    // --- the records
    CSeatingPlanRecords m_Plan; // m_Families, m_FamilyCount, m_Tables, m_TableCount
    CSeatingTable m_ActiveTable;
    bool m_ActiveIsDragCopy = false; // m_ActiveTable holds a dragged table's copy

    // --- floor plan and panel
    int m_ScrollX = 0;
    int m_ScrollY = 0;
    int m_ZoomScrollX = -150;
    int m_ZoomScrollY = -115;
    bool m_ZoomedOut = false;
    CRgn m_FloorClip;
    CFont m_NameTagFont;
    int m_PanelBarWidth = 0;
    CString m_ShownTableName;
    bool m_HelpSuppressed = false;
    bool m_TableListSized = false;
    int m_SavedPanelScroll = 0;

    // --- placing a new table
    bool m_PlacingTable = false;
    int m_NewTableWidth = 1;
    int m_NewTableHeight = 1;
    CString m_NewTableName;
    int m_LastTableWidth = 1;
    int m_LastTableHeight = 1;
    CString m_LastTableName;

    // --- under the mouse
    int m_MouseCellX = 0;
    int m_MouseCellY = 0;
    int m_HoverTable = 0;
    int m_HoverZone = 0;
    bool m_ZoneSearch = true;
    int m_HoverSeat = 0;
    int m_HoverSeatTable = 0;
    int m_HoverSeatSide = 0;
    bool m_HoverSeatOccupied = false;
    bool m_HoverPanelGuest = false;
    int m_HoverFamilyIndex = 0;
    int m_HoverGuestIndex = 0;
    CString m_HoverGuestName;
    int m_HoverGuestID = 0;

    // --- the drag under way
    bool m_Dragging = false;
    int m_DragKind = 0;
    int m_DragTableNumber = 0;
    int m_PressX = 0;
    int m_PressY = 0;
    CRect m_DragStartRect; // in cells: X, Y, X + Width, Y + Height
    int m_DragZone = 0;
    int m_DragSeatTable = 0;
    int m_DragSeatIndex = 0;
    CString m_DragGuestName;
    int m_DragGuestID = 0;
    int m_DragFamilyIndex = 0;
    int m_DragGuestIndex = 0;
    int m_DragMealOption = 0;
    bool m_DragMoved = false;

    // --- scroll arrows
    bool m_ArrowScrolling = false;
    int m_ScrollDirection = kNoDirection;
    int m_ScrollInterval = 20;

    // --- popups
    frmConfirm* m_ConfirmPopup = nullptr; // the question being asked
    frmHyperHelp* m_HelpWindow = nullptr; // the last help window opened; it frees itself

private:
    // The zoomed-out table list: the row under the point while no table is
    // highlighted, -1 otherwise; a click there highlights its table.
    int TableListRowAt(CPoint point) const;
    void ClickTableList(CPoint point);
    void RenumberTables();
    int LastHighlightedTable() const;
    void StepToTable(int index);
    void AddToolButtons();
    void AddToolCommands();
    void DrawWorkAreaBackground();
    void RunTutorialStages();

    // The writes of the change StoreChange is making.
    CSeatingChange m_Change;
    CToolCommands m_ClickCommands;
    CToolCommands m_DoubleClickCommands;
};
