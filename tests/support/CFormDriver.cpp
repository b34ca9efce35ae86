/*
 * Drives a form through the input methods of CWndDriver, finding elements by reading the form's
 * own element lists. FindElement is the base of ClickElement and TypeInto, and they all return
 * false while no form is set, as with the default constructor before Open.
 * ClickDisabledToolButtons clicks each candidate through ClickElement and judges the result by
 * what RunEndingModal returns and by g_RequestedScreen.
 */
#include "tests/support/CFormDriver.h"

#include "framework/CNavigationState.h"
#include "framework/CSharedFonts.h"

namespace {

template <class List>
bool FindByKey(List& list, const CString& key, CRect& rect)
{
    // The first element with the key wins, in list order.
    for (auto& element : list)
        if (element.m_Key == key) {
            rect = element.GetRect();
            return true;
        }
    return false;
}

CPoint Middle(const CRect& rect)
{
    // Integer halves: the rectangle (10, 20, 31, 41) has its middle at (20, 30).
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

} // namespace

CFormDriver::CFormDriver(frmBase* form) : CWndDriver(form), m_form(form) {}

void CFormDriver::Open(frmBase& form)
{
    EnsureApp();
    CreateSharedFonts();
    m_form = &form;
    SetWindow(&form);
    form.Create(IDD_FORM);
    form.ShowWindow(SW_SHOW);
    form.UpdateWindow();
    ProcessEvents();
}

bool CFormDriver::FindElement(const CString& key, CRect& rect) const
{
    if (!m_form)
        return false;
    frmBase& f = *m_form;
    // Tool buttons are searched first, then push buttons, then the other lists in the order below,
    // so a key found in two lists resolves to the earlier one.
    if (CToolButton* button = f.m_ToolButtons.FindButton(key)) {
        rect = CRect(button->m_X, button->m_Y, button->m_X + button->m_Width, button->m_Y + button->m_Height);
        return true;
    }
    for (CPushButton& button : f.m_PushButtons)
        if (button.m_Caption == key) {
            rect = button.GetRect();
            return true;
        }
    return FindByKey(f.m_TextBoxes, key, rect) || FindByKey(f.m_TextAreas, key, rect)
           || FindByKey(f.m_DropDowns, key, rect)
           || FindByKey(f.m_CheckBoxes, key, rect) || FindByKey(f.m_SpinBoxes, key, rect)
           || FindByKey(f.m_IconDroppers, key, rect);
}

bool CFormDriver::ClickElement(const CString& key)
{
    CRect rect;
    if (!FindElement(key, rect))
        return false;
    CPoint middle = Middle(rect);
    MouseMove(middle);
    Click(middle);
    // Lets the form handle the press and release before the caller looks at the result.
    ProcessEvents();
    return true;
}

std::vector<CString> CFormDriver::ClickDisabledToolButtons()
{
    // The keys are collected before any click, so no click runs while m_ToolButtons is being
    // walked.
    std::vector<CString> keys;
    if (m_form)
        for (const CToolButton& button : m_form->m_ToolButtons)
            if (button.m_Visible && button.m_Disabled)
                keys.push_back(button.m_Key);
    std::vector<CString> acted;
    for (const CString& key : keys) {
        // The requested screen is saved and put back after each click, so every button is judged
        // alone and the test ends with the value it started with.
        const CString requested = g_RequestedScreen;
        const bool opened = RunEndingModal([&] { ClickElement(key); });
        if (opened || g_RequestedScreen != requested)
            acted.push_back(key);
        g_RequestedScreen = requested;
    }
    return acted;
}

bool CFormDriver::TypeInto(const CString& key, const CString& text)
{
    if (!ClickElement(key))
        return false;
    TypeText(text);
    ProcessEvents();
    return true;
}
