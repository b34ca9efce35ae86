/*
 * Shared base of the cost popups. InitLayout builds the form once: a name box keyed by the
 * subclass, three digits-only amount boxes, a payer drop-down and a typed-payer box.
 * BuildPayerList fills the drop-down, and two choice marks switch between a listed payer and a
 * typed name. A subclass's accept handler calls TakePayerAndAmounts after its own tests; that
 * refuses on an empty payer or an amount RefuseAmount rejects, and only then writes the output
 * members that CostPayer bundles for the store.
 */
#include "budget/frmCostPopup.h"

#include "budget/BudgetPopupRoutines.h"
#include "budget/CCostRow.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "textbox/CNumberEntry.h"
#include "plan/guests/CGuestReads.h"

namespace {

constexpr UINT CHOICE_BOXES = 862; // chosen mark left, unchosen right
constexpr int MARK = 12;
constexpr int MARK_X = 30;
constexpr int GUEST_MARK_Y = 369;
constexpr int TYPED_MARK_Y = 418;

} // namespace

frmCostPopup::frmCostPopup(CWnd* parent, const char* nameKey) : frmBase(parent), m_NameKey(nameKey)
{
    m_IsPopup = true;
    m_FormName = CString('\x03');
}

CTextBox* frmCostPopup::Box(const CString& key)
{
    return budget::FindBox(*this, key);
}

CDropDownBox* frmCostPopup::Payer()
{
    return m_DropDowns.FindDropDown("Payer");
}

void frmCostPopup::InitLayout(const char* windowText, const char* heading)
{
    InitFramedPopup(windowText, 455, 513, heading, 14, 20);
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = 0xC8FFFF;
    // The framing and close-button tint are redone on every call; the elements below are created
    // only once.
    if (m_ElementsCreated)
        return;
    AddSeparator("HORIZONTAL", 14, 164, 421);
    AddSeparator("HORIZONTAL", 14, 337, 421);
    // The name box is keyed by m_NameKey, so each subclass reads its name through its own key.
    AddTextBox(m_NameKey, 29, 95, 392, 19);
    AddTextBox("Budget", 29, 137, 392, 19);
    AddTextBox("Cost", 29, 266, 392, 19);
    AddTextBox("AmountPaid", 29, 307, 392, 19);
    CStringArray payers;
    // The drop-down starts with "Main Payer" alone; BuildPayerList refills it with the guests.
    payers.Add("Main Payer");
    AddDropDown("Payer", 29, 391, 392, 19, payers);
    // Not editable, so a guest payer is always picked from the list.
    Payer()->m_Editable = false;
    AddLabel("Name of item", 31, 78, 0);
    AddLabel("Budget for this item:", 31, 119, 0);
    AddLabel("Leave the 'Total cost' field at zero until you know what the", 31, 174, 0);
    AddLabel("final cost of this item will be. Once you have finished paying", 31, 190, 0);
    AddLabel("for this item, the 'Amount paid' field should contain the", 31, 206, 0);
    AddLabel("same value as the 'Total cost' field.", 31, 222, 0);
    AddLabel("Total cost:", 31, 249, 0);
    AddLabel("Amount paid to date:", 31, 288, 0);
    AddLabel("Person paying for item:", 31, 345, 0);
    AddLabel("The payer is a guest (choose a guest below):", 52, 368, 0);
    AddLabel("The payer is not a guest (type their name below):", 52, 416, 0);
    AddTextBox("PayerName", 29, 437, 392, 19);
    AddAcceptCancelRow();
    for (const char* key : {"Budget", "Cost", "AmountPaid"}) {
        Box(key)->m_DigitsOnly = 1;
        Box(key)->m_WholeAmount = 1;
    }
    m_ElementsCreated = true;
}

void frmCostPopup::BuildPayerList()
{
    // Dereferences the drop-down's list, so InitLayout must have created the drop-down first.
    CDropDownPopup& list = *Payer()->m_List;
    list.ResetContent();
    list.AddItem("Main Payer", PAYER_MAIN);
    // Each guest shows as first and last name with its ID as the value; the main payer carries
    // PAYER_MAIN.
    for (const CGuestName& guest : CGuestReads::NamesByFamily())
        list.AddItem(guest.m_FirstName + " " + guest.m_LastName, guest.m_ID);
}

bool frmCostPopup::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return budget::AcceptOnEnter(*this, key, repeat, flags);
}

void frmCostPopup::OnElementClick(UINT flags, CPoint point)
{
    // A click changes the mode only when it lands on the unchosen mark; clicking the chosen mark
    // changes nothing.
    if (!m_PayerIsGuest && PointInRect(point.x, point.y, MARK_X, GUEST_MARK_Y, MARK, MARK)) {
        m_PayerIsGuest = true;
        Invalidate(FALSE);
    } else if (m_PayerIsGuest && PointInRect(point.x, point.y, MARK_X, TYPED_MARK_Y, MARK, MARK)) {
        m_PayerIsGuest = false;
        Invalidate(FALSE);
    }
    frmBase::OnElementClick(flags, point);
}

void frmCostPopup::OnPaintContent(CDC* dc)
{
    // The sprite holds the chosen mark at x 0 and the unchosen one at x 12: with a guest payer,
    // the guest mark draws from 0 and the typed mark from 12.
    DrawBitmap(dc, CHOICE_BOXES, MARK_X, GUEST_MARK_Y, MARK, MARK, m_PayerIsGuest ? 0 : MARK, 0);
    DrawBitmap(dc, CHOICE_BOXES, MARK_X, TYPED_MARK_Y, MARK, MARK, m_PayerIsGuest ? MARK : 0, 0);
}

bool frmCostPopup::TakePayerAndAmounts()
{
    // Only the active payer source is tested; the other one may hold anything.
    const bool noPayer = m_PayerIsGuest ? Payer()->m_Text.IsEmpty() : Box("PayerName")->m_Text.IsEmpty();
    if (noPayer) {
        ShowNotice(this, "Please enter a payer for this cost, or click 'Cancel'");
        return false;
    }
    for (const char* key : {"Budget", "Cost", "AmountPaid"})
        if (budget::RefuseAmount(*this, Box(key)->m_Text))
            return false;
    m_Name = Box(m_NameKey)->m_Text;
    if (m_PayerIsGuest) {
        m_PayerName = Payer()->m_Text;
        m_PayerID = Payer()->m_Value;
    } else {
        m_PayerName = Box("PayerName")->m_Text;
        // A typed payer gets PAYER_TYPED as its ID, which is how frmEditCost later knows to refill
        // the typed box.
        m_PayerID = PAYER_TYPED;
    }
    // The amounts are read only after RefuseAmount has passed all three boxes.
    m_ActualCost = static_cast<int>(CNumberEntry::ReadWholeAmount(Box("Cost")->m_Text));
    m_AmountPaid = static_cast<int>(CNumberEntry::ReadWholeAmount(Box("AmountPaid")->m_Text));
    m_Budget = static_cast<int>(CNumberEntry::ReadWholeAmount(Box("Budget")->m_Text));
    return true;
}
