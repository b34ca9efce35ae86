/*
 * A modal popup asks two yes/no questions, whether to create likely budget items and whether to
 * estimate their values, and takes a total budget typed into a box that accepts whole amounts
 * only. Each answer is a pair of markers from one bitmap: clicks on the squares beside them set
 * the flags, and the paint draws from those flags. OnAccept checks the total and ends with IDOK,
 * leaving m_CreateItems, m_EstimateValues and m_TotalBudget for the opener to read; OnNext ends
 * with 0 instead.
 */
#include "budget/frmBudgetIntro.h"

#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"
#include "textbox/CNumberEntry.h"

namespace {

constexpr UINT CHOICE_BOXES = 862; // chosen diamond left, empty diamond right
// Each marker is a BOX-pixel square; both questions share the yes and no columns and differ only
// in Y.
constexpr int BOX = 12;
constexpr int YES_X = 26;
constexpr int NO_X = 216;
constexpr int CREATE_Y = 155;
constexpr int ESTIMATE_Y = 241;

const char NO_BUDGET[] = "Please enter a value for your budget. If you are uncertain as to what your final budget will "
                         "be, enter an estimated value. This can be changed later.";
const char TOO_LARGE[] = "Please enter a budget no larger than 2147483647.";

// Click squares lie one pixel below the drawn markers, edges included.
bool InSquare(CPoint point, int x, int markerY)
{
    return PointInRect(point.x, point.y, x, markerY + 1, BOX, BOX);
}

} // namespace

frmBudgetIntro::frmBudgetIntro(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

// Finds the box by key and returns null until OnInitDialog has added it.
CTextBox* frmBudgetIntro::BudgetBox()
{
    for (CTextBox& box : m_TextBoxes)
        if (box.m_Key == "Budget")
            return &box;
    return nullptr;
}

// Both answers start at yes on every opening. The controls are built only once, but the budget
// text is cleared each time.
BOOL frmBudgetIntro::OnInitDialog()
{
    m_TotalBudget = 0;
    m_EstimateValues = true;
    m_CreateItems = true;
    InitFramedPopup("Budget Planner", 530, 348, "WELCOME TO YOUR BUDGET PLANNER", 14, 20);
    if (!m_ElementsCreated) {
        AddSeparator("HORIZONTAL", 14, 174, 496);
        AddSeparator("HORIZONTAL", 14, 259, 496);
        AddSeparator("HORIZONTAL", 14, 294, 496);
        AddLabel("The majority of wedding plans share similar budget items. For instance,", 26, 76, 0);
        AddLabel("most weddings have a catering cost, and a cost for flowers at your", 26, 93, 0);
        AddLabel("service. Orvanta can create a list of likely budget items for you to", 26, 110, 0);
        AddLabel("save you time. Would you like us to do this now?", 26, 127, 0);
        AddLabel("Yes (Recommended)", 43, 153, 0);
        AddLabel("No, I will start from scratch", 233, 153, 0);
        AddLabel("If you have selected 'Yes' above, would you like us to estimate some", 26, 181, 0);
        AddLabel("likely budget values for each item for you? (These estimates will use", 26, 198, 0);
        AddLabel("averages from our own research)", 26, 215, 0);
        AddLabel("Yes (Recommended)", 43, 238, 0);
        AddLabel("No, leave each item at zero for now", 233, 238, 0);
        AddLabel("If 'Yes', enter a total budget for your wedding:", 26, 269, 0);
        AddTextBox("Budget", 343, 267, 156, 19);
        AddPushButton("Accept", 445, 304, 52, 22);
        // The box's input rules are set after AddTextBox, because BudgetBox can only find the box
        // once it exists.
        BudgetBox()->m_DigitsOnly = 1;
        BudgetBox()->m_WholeAmount = 1;
        m_ElementsCreated = true;
    }
    BudgetBox()->SetText(CString());
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    SetInitialFocus();
    return TRUE;
}

// A result of 0 is not IDOK, so the opener creates no items.
void frmBudgetIntro::OnNext(int)
{
    EndDialog(0);
}

void frmBudgetIntro::OnElementClick(UINT flags, CPoint point)
{
    struct Square {
        int x, y;
        bool* flag;
        bool value;
    } squares[] = {
        {YES_X, CREATE_Y, &m_CreateItems, true},
        {NO_X, CREATE_Y, &m_CreateItems, false},
        {YES_X, ESTIMATE_Y, &m_EstimateValues, true},
        {NO_X, ESTIMATE_Y, &m_EstimateValues, false},
    };
    // Each square sets its flag to its own value; clicking the answer already chosen changes
    // nothing and asks for no repaint. The base class still gets the click, for example for the
    // Accept button.
    for (const Square& square : squares)
        if (InSquare(point, square.x, square.y) && *square.flag != square.value) {
            *square.flag = square.value;
            Invalidate(FALSE);
        }
    frmBase::OnElementClick(flags, point);
}

void frmBudgetIntro::OnPaintContent(CDC* dc)
{
    for (int y : {CREATE_Y, ESTIMATE_Y}) {
        const bool yes = y == CREATE_Y ? m_CreateItems : m_EstimateValues;
        // The chosen marker is the left BOX pixels of the bitmap and the empty one the right, so
        // the yes and no markers always show opposite halves.
        DrawBitmap(dc, CHOICE_BOXES, YES_X, y, BOX, BOX, yes ? 0 : BOX, 0);
        DrawBitmap(dc, CHOICE_BOXES, NO_X, y, BOX, BOX, yes ? BOX : 0, 0);
    }
}

void frmBudgetIntro::OnAccept()
{
    const CString text = BudgetBox()->m_Text;
    // An empty box or "0" is refused only while estimates are wanted; with estimating off, an
    // empty box passes this check and the next one.
    if (m_EstimateValues && (text.IsEmpty() || text == "0")) {
        ShowNotice(this, NO_BUDGET);
        return;
    }
    // The digits are kept as the desktop groups them (20,000 in English is
    // 20000); a decimal separator is never dropped: 12,50 is not 1250.
    const CString refusal = CNumberEntry::WholeAmountRefusal(text);
    if (!text.IsEmpty() && !refusal.IsEmpty()) {
        ShowNotice(this, refusal);
        return;
    }
    const std::int64_t total = CNumberEntry::ReadWholeAmount(text);
    // The limit is checked before the total is narrowed to int below.
    if (total > CMoney::MAX_TYPED) {
        ShowNotice(this, TOO_LARGE);
        return;
    }
    m_TotalBudget = static_cast<int>(total);
    Invalidate(FALSE);
    EndDialog(IDOK);
}
