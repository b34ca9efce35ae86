/*
 * Builds the shared category popup and handles its Accept. A name is refused when empty and is
 * otherwise stored through the subclass's Store. It is copied back into m_CategoryName only after
 * a successful store, so the opener always reads saved text.
 */
#include "suppliers/frmDocumentCategoryPopup.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "suppliers/SiblingScreens.h"

namespace {

constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmDocumentCategoryPopup::frmDocumentCategoryPopup(CWnd* parent, const char* windowText, const char* heading)
    : frmBase(parent), m_WindowText(windowText), m_HeadingText(heading)
{
    m_IsPopup = true;
}

BOOL frmDocumentCategoryPopup::OnInitDialog()
{
    InitFramedPopup(m_WindowText, 386, 166, m_HeadingText, 14, 20);
    // Elements are made once, so a repeated set-up keeps the box and whatever was typed in it.
    if (!m_ElementsCreated) {
        AddTextBox("Name", 24, 94, 334, 19);
        // The box starts with whatever the opener put in m_CategoryName.
        FindElementByKey(m_TextBoxes, "Name")->m_Text = m_CategoryName;
        AddLabel("Enter a name for this category", 26, 74, 0);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
    return TRUE;
}

void frmDocumentCategoryPopup::OnAccept()
{
    const CString name = FindElementByKey(m_TextBoxes, "Name")->m_Text;
    if (name.IsEmpty()) {
        ShowNotice(this, "Please enter a name for this category, or click 'Cancel'");
        return;
    }
    // On a failed store the popup stays open with the typed name, and m_CategoryName keeps its old
    // value.
    if (!Store(name)) {
        ShowNotice(this, CHANGE_NOT_SAVED);
        return;
    }
    m_CategoryName = name;
    Invalidate(FALSE);
    EndDialog(IDOK);
}
