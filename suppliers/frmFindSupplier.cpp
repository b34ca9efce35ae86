/*
 * A framed popup that lists the supplier categories in one drop-down and, when Go is accepted,
 * turns the chosen name into that category's key. OnInitDialog builds the drop-down, Cancel and Go
 * only once, guarded by m_ElementsCreated. OnAccept refuses an empty choice with a notice, and
 * otherwise ends the dialog with IDOK. OnNext ends it with 0.
 */
#include "suppliers/frmFindSupplier.h"

#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/ElementLookup.h"
#include "suppliers/SupplierCategories.h"

namespace {

constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmFindSupplier::frmFindSupplier(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmFindSupplier::OnInitDialog()
{
    InitFramedPopup("Find A Supplier", 386, 166, "FIND A SUPPLIER", 14, 20);
    if (!m_ElementsCreated) {
        AddDropDown("SupplierType", 24, 96, 334, 19, CStringArray());
        CDropDownBox* box = FindElementByKey(m_DropDowns, "SupplierType");
        box->m_List->m_VisibleRows = 10;
        // Items are numbered from 1, in the order SupplierCategories gives them.
        int position = 1;
        for (const CSupplierCategory& category : SupplierCategories())
            box->m_List->AddItem(category.m_Name, position++);
        AddPushButton("Cancel", 249, 122, 52, 22);
        AddPushButton("Go", 306, 122, 52, 22);
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
    return TRUE;
}

void frmFindSupplier::OnAccept()
{
    const CString chosen = FindElementByKey(m_DropDowns, "SupplierType")->m_Text;
    if (chosen.IsEmpty()) {
        ShowNotice(this, "Please choose a supplier.");
        return;
    }
    // The loop does not stop at the first match, so the last category with that name sets the key;
    // no match leaves m_SupplierKey unchanged.
    for (const CSupplierCategory& category : SupplierCategories())
        if (chosen == category.m_Name)
            m_SupplierKey = category.m_Key;
    Invalidate(FALSE);
    EndDialog(IDOK);
}

void frmFindSupplier::OnNext(int)
{
    EndDialog(0);
}

void frmFindSupplier::OnPaintContent(CDC* dc)
{
    CFont* old = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect r(24, 78, 200, 108);
    dc->DrawText("Choose a category:", &r, DT_WORDBREAK);
    dc->SelectObject(old);
}
