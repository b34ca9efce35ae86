/*
 * Runs the Add Table popup. OnInitDialog creates the name box, the Cancel and Accept buttons and
 * two spin boxes bounded 1 to 6, seeded from the members the screen filled. Each paint draws the
 * face picture, reads the spin boxes back into m_TableWidth and m_TableHeight, and tiles a
 * checkered preview of that many cells with an outline. OnAccept refuses a name any table already
 * has, ignoring case, and refuses an empty name; otherwise it stores the typed name and ends with
 * IDOK.
 */
#include "seating/frmAddTable.h"

#include "data/DatabaseRoutines.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "framework/LineRoutines.h"

namespace {

constexpr UINT FACE_BITMAP = 660;  // the whole face, with its heading and labels
constexpr UINT CELL_BITMAP = 630;  // an even and an odd table cell side by side
constexpr int FACE_WIDTH = 293;
constexpr int FACE_HEIGHT = 317;
constexpr int PREVIEW_X = 32;
constexpr int PREVIEW_Y = 176;
constexpr int CELL = 20;
// Capping each side at 6 keeps the preview to at most 6 by 6 cells of 20 pixels, 120 pixels square
// from (32, 176).
constexpr int MAX_SIDE = 6;
constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);

const char* const NAME_TAKEN = "Another table exists with the chosen name. Please enter a unique name for this table.";
const char* const NO_NAME = "Please choose a name for this table.";

} // namespace

frmAddTable::frmAddTable(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmAddTable::OnInitDialog()
{
    SetWindowText("Add Table");
    GetHelpStage("AddTable");
    MoveWindow(0, 0, FACE_WIDTH, FACE_HEIGHT, FALSE);
    frmBase::OnInitDialog();
    // The elements and their seeded values are created only while m_ElementsCreated is unset, so a
    // repeated set-up keeps the boxes with their current values.
    if (!m_ElementsCreated) {
        AddTextBox("TableName", 25, 96, 240, 19);
        if (CTextBox* name = FindElementByKey(m_TextBoxes, "TableName"))
            name->m_Text = m_TableName;
        AddPushButton("Cancel", 163, 280, 52, 22);
        AddPushButton("Accept", 217, 280, 52, 22);
        AddSpinBox("Width", 231, 176, 26, 23);
        AddSpinBox("Height", 231, 204, 26, 23);
        struct {
            const char* key;
            int value;
        } const sides[] = {{"Width", m_TableWidth}, {"Height", m_TableHeight}};
        for (const auto& side : sides) {
            // The lookup is not checked, so it relies on the two AddSpinBox calls just above using
            // the same keys.
            CSpinBox* box = m_SpinBoxes.FindSpinBox(side.key);
            box->m_Value = side.value;
            box->m_Maximum = MAX_SIDE;
            box->m_Minimum = 1;
        }
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
    return TRUE;
}

void frmAddTable::OnPaintContent(CDC* dc)
{
    DrawBitmap(dc, FACE_BITMAP, 0, 0, FACE_WIDTH, FACE_HEIGHT, 0, 0);
    // The popup's result is always the size last shown.
    m_TableWidth = m_SpinBoxes.FindSpinBox("Width")->m_Value;
    m_TableHeight = m_SpinBoxes.FindSpinBox("Height")->m_Value;
    // Cells alternate between the two halves of the cell picture by the parity of i + j: cell
    // (0,0) takes offset 0, cell (1,0) offset CELL, and cell (1,1) offset 0 again, giving a
    // checkerboard.
    for (int i = 0; i < m_TableWidth; ++i)
        for (int j = 0; j < m_TableHeight; ++j)
            DrawBitmap(dc, CELL_BITMAP, PREVIEW_X + CELL * i, PREVIEW_Y + CELL * j, CELL, CELL,
                       (i + j) % 2 == 0 ? 0 : CELL, 0);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&black);
    // The outline starts one pixel before the first cell; for width 3 and height 2 it is drawn
    // from (31,175) to (91,215).
    DrawOutline(dc, PREVIEW_X - 1, PREVIEW_Y - 1, PREVIEW_X - 1 + CELL * m_TableWidth,
                PREVIEW_Y - 1 + CELL * m_TableHeight);
    dc->SelectObject(oldPen);

    if (m_HelpStage == 1 && m_TutorialMode) {
        m_HelpStage = 2; // shown once, after this paint
        RunAfterPaint([this] {
            ShowHelpStage("The 'Add Table' form has appeared beneath this help box. \r\n\r\n"
                          "Enter a table name, such as 'Top Table'. Then use the up and down arrows next to the "
                          "width and height boxes to specify the seating dimensions of the table.\r\n\r\n"
                          "[Close this help box first]",
                          380, 250, 2, "AddTable", "Close", 160, -150);
        });
    }
}

CString frmAddTable::TypedName()
{
    CTextBox* name = FindElementByKey(m_TextBoxes, "TableName");
    return name ? name->m_Text : CString();
}

bool frmAddTable::TableNameExists()
{
    // Compared here rather than by the database, so that letters beyond
    // plain ASCII match in either case as well.
    const CString typed = TypedName();
    CDbRecordset tables;
    try {
        tables.Open(g_MainConnection, "SELECT TableName FROM SeatingPlanTables");
        for (; !tables.IsEOF(); tables.MoveNext())
            if (ReadFieldString(tables, "TableName").CompareNoCase(typed) == 0)
                return true;
    } catch (const CDbError& e) {
        // After a failed read the error is reported and the method falls through to false, so the
        // typed name then counts as free.
        ReportDatabaseError(e);
    }
    return false;
}

void frmAddTable::OnAccept()
{
    // The duplicate check runs before the empty check, so an empty name is refused as taken if
    // some table's stored name is empty.
    if (TableNameExists()) {
        ShowNotice(this, NAME_TAKEN);
        return;
    }
    // A name refused as taken leaves m_TableName as the screen set it; an empty name is stored
    // here before its notice is shown.
    m_TableName = TypedName();
    if (m_TableName.IsEmpty()) {
        ShowNotice(this, NO_NAME);
        return;
    }
    EndDialog(IDOK);
}
