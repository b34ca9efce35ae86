// The seating plan's commands: the tool buttons, placing a new table, the
// table popups, stepping through the tables, zooming, the keys, the middle
// button, the double-click and the help window.

#include "seating/frmSeatingPlan.h"

void frmSeatingPlan::OnElementClick(UINT flags, CPoint point)
{
    // A held scroll arrow ends the click.
    if (PressScrollArrow())
        return;
    StartDragAtMouse();
    frmBase::OnElementClick(flags, point);
}

void frmSeatingPlan::OnElementDoubleClick(UINT, CPoint) {}

bool frmSeatingPlan::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSeatingPlan::OnMButtonDown(UINT, CPoint) {}

void frmSeatingPlan::OnMButtonDblClk(UINT, CPoint) {}

void frmSeatingPlan::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
}

int frmSeatingPlan::PlaceNewTable(int, int, int, int, const CString&)
{
    return 0;
}

int frmSeatingPlan::InsertTable(int, int, int, int, const CString&)
{
    return 0;
}

void frmSeatingPlan::DeleteTable() {}
void frmSeatingPlan::RemoveTable(int) {}
void frmSeatingPlan::DeleteTableRow(int) {}
void frmSeatingPlan::ClearAllTables() {}
void frmSeatingPlan::ScrollToTable(int) {}
void frmSeatingPlan::SelectNextTable() {}
void frmSeatingPlan::SelectPreviousTable() {}
void frmSeatingPlan::ToggleZoom() {}
void frmSeatingPlan::AddTableFlow() {}
void frmSeatingPlan::RenameTableFlow() {}
void frmSeatingPlan::OpenHelp() {}
void frmSeatingPlan::PrintFloorPlan() {}
void frmSeatingPlan::PrintTables() {}
void frmSeatingPlan::PrintToTextFile() {}
