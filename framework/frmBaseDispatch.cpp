// Mouse, keyboard and element dispatch of the form base: presses, releases
// and double-clicks go to every element under the pointer, keys to the
// focused element, Tab and Shift+Tab move the focus by tab index, and a
// released push button fires the operation its caption stands for.

#include "framework/frmBase.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "textbox/MousePosition.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int FORMATTING_BAR_HEIGHT = 23; // the bar sits above its text box
constexpr int INITIAL_FOCUS_LIMIT = 999;  // tab indexes from here on get no initial focus
constexpr int TAB_ORDER_LIMIT = 9999;     // Tab never moves to indexes from here on
constexpr UINT CLICK_GUARD_MS = 200;      // a press this soon after a double-click is a third click

// A text box takes presses on its formatting bar as well.
CRect PressRect(const CTextBox& box)
{
    CRect r = box.GetRect();
    if (box.m_ShowFormattingBar)
        r.top -= FORMATTING_BAR_HEIGHT;
    return r;
}

bool Holds(const CRect& r, CPoint p)
{
    return HitTestRect(p.x, p.y, r);
}

enum class EInputKind { None, TextBox, TextArea, DropDown, CheckBox, SpinBox };

struct CFocusTarget {
    EInputKind kind = EInputKind::None;
    int tabIndex = 0;
};

// Visits the input elements in the order the focus rules rank them; shown
// is false for a disabled text box and a hidden drop-down or check box.
template <class Visit>
void ForEachInput(frmBase& form, Visit visit)
{
    for (CTextBox& box : form.m_TextBoxes)
        visit(EInputKind::TextBox, box.m_TabIndex, box.m_Enabled != 0);
    for (CTextArea& area : form.m_TextAreas)
        visit(EInputKind::TextArea, area.m_TabIndex, true);
    for (CDropDownBox& box : form.m_DropDowns)
        visit(EInputKind::DropDown, box.m_TabIndex, box.m_Visible);
    for (CCheckBox& box : form.m_CheckBoxes)
        visit(EInputKind::CheckBox, box.m_TabIndex, box.m_Visible);
    for (CSpinBox& box : form.m_SpinBoxes)
        visit(EInputKind::SpinBox, box.m_TabIndex, true);
}

// The element that accept admits and that beats every other admitted one
// by better (strictly, so the first met keeps a tie).
template <class Accept, class Better>
CFocusTarget FindInput(frmBase& form, Accept accept, Better better)
{
    CFocusTarget found;
    ForEachInput(form, [&](EInputKind kind, int tabIndex, bool shown) {
        if (!accept(tabIndex, shown))
            return;
        if (found.kind == EInputKind::None || better(tabIndex, found.tabIndex))
            found = {kind, tabIndex};
    });
    return found;
}

// The first element of a list with the tab index (the index was found there).
template <class List>
auto* FirstWithIndex(List& list, int tabIndex)
{
    auto* found = &*list.begin();
    for (auto& element : list)
        if (element.m_TabIndex == tabIndex)
            return &element;
    return found;
}

bool Smaller(int a, int b)
{
    return a < b;
}

bool Larger(int a, int b)
{
    return a > b;
}

void FirePushAction(frmBase& form, EPushAction action)
{
    switch (action) {
    case EPushAction::Accept:
        form.OnAccept();
        break;
    case EPushAction::Close:
        form.RequestClose();
        break;
    case EPushAction::Next:
        form.OnNext(1);
        break;
    case EPushAction::Yes:
        form.OnYes();
        break;
    case EPushAction::BackUp:
        form.OnBackUp();
        break;
    case EPushAction::Restore:
        form.OnRestore();
        break;
    case EPushAction::Browse:
        form.OnBrowse();
        break;
    case EPushAction::None:
        break;
    }
}

// Tab moves the focus to every element of the kind with that index; a
// text box shows all its text selected.
void FocusInput(frmBase& form, CFocusTarget target)
{
    if (target.kind == EInputKind::None)
        return;
    form.ClearFocus();
    const int tabIndex = target.tabIndex;
    switch (target.kind) {
    case EInputKind::TextBox:
        FocusElementsByTabIndex(form.m_TextBoxes, tabIndex);
        for (CTextBox& box : form.m_TextBoxes)
            if (box.m_Focused)
                box.m_SelectAllRequest = 1;
        break;
    case EInputKind::TextArea:
        FocusByTabIndex(form.m_TextAreas, tabIndex);
        break;
    case EInputKind::DropDown:
        form.m_DropDowns.FocusByTabIndex(tabIndex);
        break;
    case EInputKind::CheckBox:
        form.m_CheckBoxes.FocusByTabIndex(tabIndex);
        break;
    case EInputKind::SpinBox:
        form.m_SpinBoxes.FocusByTabIndex(tabIndex);
        break;
    case EInputKind::None:
        break;
    }
}

// Drop-down boxes, check boxes and spin boxes under the point take a press
// and the second click of a double-click alike; hidden ones too.
void ClickBoxesAt(frmBase& form, UINT flags, CPoint point)
{
    for (CDropDownBox& box : form.m_DropDowns)
        if (Holds(box.GetRect(), point)) {
            box.OnClick(flags, point.x, point.y);
            form.MarkInputTaken();
        }
    for (CCheckBox& box : form.m_CheckBoxes)
        if (Holds(box.GetRect(), point)) {
            box.OnClick();
            form.MarkInputTaken();
        }
    for (CSpinBox& box : form.m_SpinBoxes)
        if (Holds(box.GetRect(), point)) {
            box.OnClick();
            form.MarkInputTaken();
        }
}

enum class EPointerEvent { Press, Release, DoubleClick };

// The one walk of a press, a release and a double-click over the elements,
// kind by kind in the fixed order; each element under the pointer takes
// the event as its kind does. A release reaches every text box, since a
// drag in one may end anywhere; the push buttons it fires are gathered in
// actions, to run once the walk is over.
void WalkElements(frmBase& form, EPointerEvent event, UINT flags, CPoint point, std::vector<EPushAction>* actions)
{
    for (CTextBox& box : form.m_TextBoxes) {
        if (event == EPointerEvent::Release) {
            box.m_SingleLinePress = 0;
            box.OnLButtonUp(flags, point.x, point.y);
        } else if (event == EPointerEvent::Press && Holds(PressRect(box), point)) {
            box.OnLButtonDown(flags, point.x, point.y);
        } else if (event == EPointerEvent::DoubleClick && Holds(box.GetRect(), point)) {
            box.SelectWord();
        } else {
            continue;
        }
        form.MarkInputTaken();
    }
    for (CTextArea& area : form.m_TextAreas)
        if (Holds(area.GetRect(), point)) {
            if (event == EPointerEvent::Release)
                area.OnLButtonUp(flags, point.x, point.y);
            else
                area.OnLButtonDown(flags, point.x, point.y); // a double-click's second press is a press
            form.MarkInputTaken();
        }
    if (event != EPointerEvent::Release)
        ClickBoxesAt(form, flags, point);
    if (event == EPointerEvent::DoubleClick)
        return;
    for (CPushButton& button : form.m_PushButtons) {
        const bool under = Holds(button.GetRect(), point);
        if (event == EPointerEvent::Press) {
            if (under) {
                button.Press();
                form.MarkInputTaken();
            }
            continue;
        }
        // A button fires only when released over itself; one pressed and
        // released elsewhere drops its actions, so no later key fires them.
        if (!under) {
            button.ClearActions();
            continue;
        }
        button.SetHover();
        form.MarkInputTaken();
        for (EPushAction a = button.TakeAction(); a != EPushAction::None; a = button.TakeAction())
            actions->push_back(a);
    }
}

// The caption buttons the base acts on itself; the press then goes on to
// the elements.
void PressCaptionButtons(frmBase& form)
{
    auto pressed = [&form](const char* key) { return form.m_ToolButtons.IsHovered(key); };
    if (pressed("CloseWindow")) {
        if (form.m_IsPopup)
            form.EndDialog(0);
        else
            form.RequestClose();
    }
    if (pressed("Back"))
        form.GoBack();
    if (pressed("Forward"))
        form.GoForward();
    if (!form.m_IsPopup && pressed("MinimizeWindow"))
        form.ShowWindow(SW_MINIMIZE);
}

} // namespace

// --- the pointer

void frmBase::OnMouseMove(UINT flags, CPoint point)
{
    if (HoverSponsoredLinks(point))
        return;
    g_MouseX = point.x;
    g_MouseY = point.y;

    if (m_ScrollBar.DragTo(point.y))
        FollowThumb();
    for (CToolButton& button : m_ToolButtons) {
        button.UpdateHover(point.x, point.y);
        if (button.m_RepaintRequest) {
            button.m_RepaintRequest = false;
            Invalidate(FALSE);
        }
    }
    for (CPushButton& button : m_PushButtons) {
        if (Holds(button.GetRect(), point)) {
            SetCursor(LoadCursor(nullptr, IDC_HAND));
            if (!button.m_Hover) {
                button.SetHover();
                Invalidate(FALSE);
            }
        } else if (button.m_Hover) {
            button.m_Hover = 0;
            Invalidate(FALSE);
        }
    }
    for (CTextBox& box : m_TextBoxes)
        if (Holds(PressRect(box), point) || box.m_SingleLinePress) {
            box.OnMouseMove(flags, point.x, point.y);
            MarkInputTaken();
        }
    for (CTextArea& area : m_TextAreas)
        if (Holds(area.GetRect(), point)) {
            area.OnMouseMove(flags, point.x, point.y);
            MarkInputTaken();
        }
    CDialog::OnMouseMove(flags, point);
}

BOOL frmBase::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (!m_WheelScrollsList)
        return CDialog::OnMouseWheel(flags, delta, point);
    WheelScroll(delta);
    Invalidate(FALSE);
    return TRUE;
}

void frmBase::MarkInputTaken()
{
    Invalidate(FALSE);
    m_ClickHandled = true;
}

void frmBase::OnElementClick(UINT flags, CPoint point)
{
    // No element has taken this press yet; cleared first, so that a form
    // does not take a press on Help for one of an element before it.
    m_ClickHandled = false;
    // The form's own handling shows its help; the base leaves the press alone.
    if (m_ToolButtons.IsHovered("Help"))
        return;
    if (ClickSponsoredLinks(point))
        return;
    SetCapture();

    // A press soon after a double-click selects the paragraph.
    if (m_ClickGuard) {
        m_ClickGuard = false;
        KillTimer(IDT_CLICKGUARD);
        for (CTextBox& box : m_TextBoxes)
            if (Holds(PressRect(box), point)) {
                box.SelectParagraph();
                MarkInputTaken();
                return;
            }
    }

    // The form's scroll bar: a press on the track pages, one on the thumb drags.
    CScrollBarElement& bar = m_ScrollBar;
    if (bar.m_Visible && bar.m_X < point.x && point.x < bar.m_X + bar.m_Width) {
        if (point.y < bar.m_Y + bar.m_ThumbPos) {
            PageUp();
            Invalidate(FALSE);
        } else if (point.y > bar.m_Y + bar.m_ThumbPos + bar.m_ThumbLength) {
            PageDown();
            Invalidate(FALSE);
        }
        bar.BeginDrag(point.x, g_MouseY);
    }

    PressCaptionButtons(*this);
    ClearFocus();

    WalkElements(*this, EPointerEvent::Press, flags, point, nullptr);

    bar.BeginDrag(point.x, g_MouseY);
    CDialog::OnLButtonDown(flags, point);
}

void frmBase::OnElementButtonUp(UINT flags, CPoint point)
{
    ReleaseCapture();
    m_ScrollBar.EndDrag();
    std::vector<EPushAction> actions;
    WalkElements(*this, EPointerEvent::Release, flags, point, &actions);
    // The flags are cleared before the operations run, which may end the form.
    for (EPushAction action : actions)
        FirePushAction(*this, action);

    CDialog::OnLButtonUp(flags, point);
}

void frmBase::OnElementDoubleClick(UINT flags, CPoint point)
{
    m_ClickHandled = false;
    ClearFocus();
    WalkElements(*this, EPointerEvent::DoubleClick, flags, point, nullptr);
    m_ScrollBar.BeginDrag(point.x, g_MouseY);
    m_ClickGuard = true;
    SetTimer(IDT_CLICKGUARD, CLICK_GUARD_MS);
    CDialog::OnLButtonDblClk(flags, point);
}

// --- keys

bool frmBase::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // A button a form pressed from a key fires at once.
    for (CPushButton& button : m_PushButtons) {
        EPushAction action = button.TakeAction(true);
        if (action != EPushAction::None) {
            FirePushAction(*this, action);
            return true;
        }
    }

    if (key == VK_ESCAPE) {
        bool hasInputs = m_TextBoxes.GetCount() > 0 || m_DropDowns.GetCount() > 0 || m_CheckBoxes.GetCount() > 0
                         || m_PushButtons.GetCount() > 0 || m_SpinBoxes.GetCount() > 0;
        if (hasInputs) {
            RequestClose();
            return true;
        }
    }

    // The focused element takes the key; Tab moves the focus on from it.
    auto handle = [&](int tabIndex, auto&& passKey) {
        if (key == VK_TAB) {
            if (GetKeyState(VK_SHIFT) < 0)
                FocusPreviousElement(tabIndex);
            else
                FocusNextElement(tabIndex);
        } else {
            passKey();
        }
        Invalidate(FALSE);
        return true;
    };
    // A separator a number box refuses is told at once, over the form.
    for (CTextBox& box : m_TextBoxes)
        if (box.m_Focused) {
            if (key == VK_TAB)
                box.EndDigitHold();
            return handle(box.m_TabIndex, [&] {
                box.OnKeyDown(key, repeat, flags);
                const CString refusal = box.TakeEntryRefusal();
                if (!refusal.IsEmpty())
                    ShowNotice(this, refusal);
            });
        }
    for (CTextArea& area : m_TextAreas)
        if (area.m_Focused)
            return handle(area.m_TabIndex, [&] { area.OnKeyDown(key, repeat, flags); });
    for (CDropDownBox& box : m_DropDowns)
        if (box.m_Focused)
            return handle(box.m_TabIndex, [&] { box.OnKeyDown(key); });
    for (CCheckBox& box : m_CheckBoxes)
        if (box.m_Focused)
            return handle(box.m_TabIndex, [&] { box.OnChar(key); });
    for (CSpinBox& box : m_SpinBoxes)
        if (box.m_Focused)
            return handle(box.m_TabIndex, [&] { box.OnKeyDown(key); });
    Invalidate(FALSE);
    return false;
}

void frmBase::OnKillFocus(CWnd* newWnd)
{
    CDialog::OnKillFocus(newWnd);
    for (CToolButton& button : m_ToolButtons)
        button.m_Hover = false;
}

// --- focus

void frmBase::SetInitialFocus()
{
    CFocusTarget first = FindInput(
        *this, [](int tabIndex, bool) { return tabIndex < INITIAL_FOCUS_LIMIT; }, Smaller);
    // Only the first element met with that index, and with the caret at the start.
    const int index = first.tabIndex;
    switch (first.kind) {
    case EInputKind::TextBox: {
        CTextBox& box = *FirstWithIndex(m_TextBoxes, index);
        box.m_Focused = 1;
        box.SetCaretPos(0);
        box.m_SelectAllRequest = 1;
        break;
    }
    case EInputKind::TextArea: {
        CTextArea& area = *FirstWithIndex(m_TextAreas, index);
        area.m_Focused = 1;
        area.SetCaretPos(0);
        break;
    }
    case EInputKind::DropDown:
        FirstWithIndex(m_DropDowns, index)->m_Focused = true;
        FirstWithIndex(m_DropDowns, index)->SetCaretPos(0);
        break;
    case EInputKind::CheckBox:
        FirstWithIndex(m_CheckBoxes, index)->m_Focused = true;
        break;
    case EInputKind::SpinBox:
        FirstWithIndex(m_SpinBoxes, index)->m_Focused = true;
        break;
    case EInputKind::None:
        break;
    }
}

void frmBase::FocusNextElement(int tabIndex)
{
    CFocusTarget next = FindInput(
        *this, [tabIndex](int i, bool shown) { return shown && i > tabIndex && i < TAB_ORDER_LIMIT; }, Smaller);
    if (next.kind == EInputKind::None)
        next = FindInput(*this, [](int i, bool shown) { return shown && i < TAB_ORDER_LIMIT; }, Smaller);
    FocusInput(*this, next);
}

void frmBase::FocusPreviousElement(int tabIndex)
{
    // Backwards, hidden elements count as well.
    CFocusTarget previous = FindInput(*this, [tabIndex](int i, bool) { return i < tabIndex; }, Larger);
    if (previous.kind == EInputKind::None)
        previous = FindInput(*this, [](int, bool) { return true; }, Larger);
    FocusInput(*this, previous);
}

void frmBase::OnFocusNext()
{
    for (CDropDownBox& box : m_DropDowns)
        if (box.m_Focused) {
            FocusNextElement(box.m_TabIndex);
            return;
        }
}
