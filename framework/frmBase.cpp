/*
 * Sets up, dispatches and tears down the base form. The constructors copy the shared glyph tables
 * into per-form arrays. OnInitDialog builds the memory DC, frame, caption buttons, tick image and
 * list owners once per window, guarded by m_BaseInitDone. Later calls repeat only the style, tip
 * owners and focus. OnDestroy empties every element list, clears m_ElementsCreated so a rerun
 * makes elements again, and frees the drawing objects. Window and form messages are forwarded to
 * virtual operations whose defaults do nothing or end the dialog with 0.
 */
#include "framework/frmBase.h"

#include "framework/CNavigationState.h"
#include "framework/SharedClipboard.h"
#include "data/DatabaseRoutines.h"

#include <algorithm>
#include <iterator>

namespace {

// A level-up target: a form whose m_UpToKey equals key gets an "UpTo" button with tip as its
// tooltip.
struct CUpToButton {
    const char* key;
    const char* tip;
};

// The forms that sit below a hub or menu get a button one level up.
const CUpToButton UP_TO_BUTTONS[] = {
    {"HOME", "Go up to Home Page"},
    {"BIGEVENTS", "Go up to Big Events"},
    {"SERVICEMENU", "Go up to Service menu"},
    {"RECEPTIONMENU", "Go up to Reception menu"},
    {"HONEYMOONMENU", "Go up to Honeymoon menu"},
};

} // namespace

frmBase::frmBase(CWnd* parent) : frmBase(parent, IDD_FORM) {}

frmBase::frmBase(CWnd* parent, UINT templateId) : CDialog(templateId, parent)
{
    // Each form gets its own copy of the heading and menu glyph tables that DrawLetterText reads.
    std::copy(std::begin(HEADING_LETTER_X), std::end(HEADING_LETTER_X), m_HeadingGlyphX);
    std::copy(std::begin(HEADING_LETTER_WIDTH), std::end(HEADING_LETTER_WIDTH), m_HeadingGlyphWidth);
    std::copy(std::begin(MENU_LETTER_X), std::end(MENU_LETTER_X), m_MenuGlyphX);
    std::copy(std::begin(MENU_LETTER_WIDTH), std::end(MENU_LETTER_WIDTH), m_MenuGlyphWidth);
}

frmBase::~frmBase() = default;

BOOL frmBase::OnInitDialog()
{
    m_AdPanel.m_ShowEyeAd = false;
    m_hIcon = LoadIcon(nullptr, IDI_FORM_ICON);
    SetIcon(m_hIcon, FALSE);
    CDialog::OnInitDialog();
    m_ScrollBar.SetPosition(0);
    CRect window;
    // The window rectangle, not the client one, places the caption buttons from the right edge.
    GetWindowRect(&window);

    // Once per window: a second call rebuilds nothing and adds no buttons.
    if (!m_BaseInitDone) {
        m_MemDC = std::make_unique<CDC>();
        if (m_HasFrame) {
            CRect client;
            GetClientRect(&client);
            BuildFrame(client.Width(), client.Height());
        }
        m_ElementTip.m_Colour = TIP_COLOUR;
        m_BalloonTip.m_Colour = BALLOON_COLOUR;
        AddCaptionButtons(window.Width());
        // Runs after AddCaptionButtons and only for non-popups, because it looks up the Back and
        // Forward buttons that only those forms get.
        if (!m_IsPopup)
            SetHistoryButtonStates();
        LoadTickImage();
        SetListOwners();
        m_BaseInitDone = true;
    }

    // WS_EX_APPWINDOW puts the form on the taskbar, and it is set on every call.
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    m_ElementTip.m_Owner = this;
    m_BalloonTip.m_Owner = this;
    SetInitialFocus();
    m_TrackMoves = true;
    return TRUE;
}

void frmBase::AddCaptionButtons(int windowWidth)
{
    CToolButtonBar& bar = m_ToolButtons;
    // Placed from the right edge: Close at width minus 25 and Minimize at width minus 46, each 19
    // pixels wide at y 4. In a 600-pixel window Close spans 575 to 594.
    bar.AddButton("CloseWindow", 426, 427, 426, 424, 425, 426, windowWidth - 25, 4, 19, 19, TIP_COLOUR,
                  "Close Window", this, 0);
    if (!m_IsPopup) {
        bar.AddButton("MinimizeWindow", 965, 964, 965, windowWidth - 46, 4, 19, 19, TIP_COLOUR, "Minimize Window",
                      this, 0);
        bar.AddButton("Back", 378, 380, 979, 6, 4, 18, 19, TIP_COLOUR, "Back", this, 0);
        bar.AddButton("Forward", 377, 379, 978, 27, 4, 18, 19, TIP_COLOUR, "Forward", this, 0);
    }
    // The table's keys all differ, so at most one UpTo button is added; an unmatched or empty
    // m_UpToKey adds none.
    for (const CUpToButton& up : UP_TO_BUTTONS)
        if (m_UpToKey == up.key)
            bar.AddButton("UpTo", 997, 996, 995, 6, 4, 18, 18, TIP_COLOUR, up.tip, this, 0);
    if (!m_IsPopup)
        bar.AddButton("Home", 998, 1000, 1001, 28, 4, 19, 18, TIP_COLOUR, "Home", this, 0);
}

// Back needs an older history entry, Forward a newer one.
void frmBase::SetHistoryButtonStates()
{
    // Back is disabled at history position 0 or below, Forward at the last entry. With an end of 3
    // and a top of 2, only Forward is disabled.
    if (g_HistoryTop < 1)
        m_ToolButtons.FindButton("Back")->SetDisabled(true);
    if (g_HistoryTop == g_HistoryEnd - 1)
        m_ToolButtons.FindButton("Forward")->SetDisabled(true);
}

void frmBase::LoadTickImage()
{
    m_TickBitmap.LoadBitmap(466);
    m_TickMaskBitmap.LoadBitmap(465);
    m_TickDC.CreateCompatibleDC(nullptr);
    m_TickMaskDC.CreateCompatibleDC(nullptr);
    // The tick and its mask each stay selected in their own screen-compatible memory DC.
    m_TickDC.SelectObject(&m_TickBitmap);
    m_TickMaskDC.SelectObject(&m_TickMaskBitmap);
}

void frmBase::SetListOwners()
{
    m_TextBoxes.m_Owner = this;
    m_TextAreas.m_Owner = this;
    m_Labels.m_Owner = this;
    m_Separators.m_Owner = this;
    m_DropDowns.m_Owner = this;
    m_CheckBoxes.m_Owner = this;
    m_SpinBoxes.m_Owner = this;
    m_PushButtons.m_Owner = this;
    m_IconDroppers.m_Owner = this;
}

void frmBase::OnDestroy()
{
    // Stops the advert timer first, so no rotation tick arrives while lists and DCs are torn down.
    KillTimer(IDT_ADROTATION);
    // Popups and text-area GDI objects are released while their elements still exist, before
    // RemoveAll.
    for (CDropDownBox& box : m_DropDowns)
        box.DestroyPopup();
    m_DropDowns.RemoveAll();
    m_TextBoxes.RemoveAll();
    for (CTextArea& area : m_TextAreas)
        area.DeleteGdiObjects();
    m_TextAreas.RemoveAll();
    m_PushButtons.RemoveAll();
    m_Labels.RemoveAll();
    m_Separators.RemoveAll();
    m_CheckBoxes.RemoveAll();
    m_SpinBoxes.RemoveAll();
    m_IconDroppers.RemoveAll();
    // The elements are gone with the window: a popup object run again makes
    // them again in its OnInitDialog.
    m_ElementsCreated = false;
    ReleaseDrawingObjects();
    CDialog::OnDestroy();
}

void frmBase::ReleaseDrawingObjects()
{
    // Only a framed form built the frame in OnInitDialog, so only it releases the frame objects.
    if (m_HasFrame) {
        m_MemBitmap.reset();
        // The frame DC gets its original bitmap back before the frame bitmap is deleted, because a
        // bitmap still selected into a DC cannot be deleted.
        if (m_FrameDC)
            m_FrameDC->SelectObject(m_FrameOldBitmap);
        m_FrameBitmap.reset();
        m_FrameDC.reset();
        for (int i = 0; i < SKIN_STRIPS; ++i) {
            // A strip whose saved pointer is null had nothing replaced and skips the reselect.
            if (m_SkinOldBitmap[i])
                m_SkinDC[i].SelectObject(m_SkinOldBitmap[i]);
            m_SkinBitmap[i].DeleteObject();
        }
    }
    // Freed last; the next OnInitDialog makes a new one.
    m_MemDC.reset();
}

void frmBase::OnOK()
{
    CDialog::OnOK();
}

void frmBase::OnCancel()
{
    // Cancel ends with 0, not IDCANCEL, as the default Accept, Yes and EndForm do.
    EndDialog(0);
}

// --- the form's own operations: what the base does when a form does not
// --- override them

void frmBase::OnRestore() {}

void frmBase::OnBackUp() {}

void frmBase::OnBrowse() {}

void frmBase::OnTutorialDone()
{
    m_TutorialActive = false;
}

void frmBase::OnAccept()
{
    EndDialog(0);
}

void frmBase::OnNext(int) {}

void frmBase::OnYes()
{
    EndDialog(0);
}

void frmBase::OnEndForm()
{
    EndDialog(0);
}

void frmBase::OnReserved1(int) {}

void frmBase::OnReserved2(int) {}

bool frmBase::OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_FORM_SETDROPDOWNTEXT:
        // A zero lParam is taken and ignored. Otherwise lParam must point to a CString that lives
        // through the call.
        if (lParam)
            OnSetDropDownText(static_cast<int>(wParam), *reinterpret_cast<const CString*>(lParam));
        return true;
    case WM_FORM_CANCEL:
        OnCancel();
        return true;
    case WM_FORM_OK:
        OnOK();
        return true;
    case WM_FORM_ACCEPT:
        OnAccept();
        return true;
    case WM_FORM_NEXT:
        OnNext(static_cast<int>(wParam));
        return true;
    case WM_FORM_FOCUSNEXT:
        OnFocusNext();
        return true;
    case WM_FORM_YES:
        OnYes();
        return true;
    case WM_FORM_END:
        OnEndForm();
        return true;
    case WM_FORM_RESERVED1:
        OnReserved1(static_cast<int>(wParam));
        return true;
    case WM_FORM_RESERVED2:
        OnReserved2(static_cast<int>(wParam));
        return true;
    case WM_FORM_TUTORIALDONE:
        OnTutorialDone();
        return true;
    default:
        // False tells the caller the message is not a form message.
        return false;
    }
}

// --- window messages that lead to the form's operations

void frmBase::OnLButtonUp(UINT flags, CPoint point)
{
    // The mouse handlers only forward, so forms override the element operations, not these.
    OnElementButtonUp(flags, point);
}

void frmBase::OnLButtonDown(UINT flags, CPoint point)
{
    OnElementClick(flags, point);
}

void frmBase::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnElementDoubleClick(flags, point);
}

void frmBase::OnShowWindow(BOOL show, UINT status)
{
    // Both showing and hiding reach PositionWindow.
    PositionWindow(show, status);
}

void frmBase::OnClose()
{
    RequestClose();
}

BOOL frmBase::OnEraseBkgnd(CDC*)
{
    return TRUE; // every paint covers the whole window
}

// --- small input operations

void frmBase::ClearInputs()
{
    // Only drop-downs, text boxes and check boxes are cleared; spin boxes, text areas and icon
    // droppers keep their values.
    for (CDropDownBox& box : m_DropDowns)
        box.m_Text.Empty();
    for (CTextBox& box : m_TextBoxes)
        box.SetText(CString());
    for (CCheckBox& box : m_CheckBoxes)
        box.m_Checked = false;
}

void frmBase::OnSetDropDownText(int index, const CString& text)
{
    // An out-of-range index, such as -1 or the list's count, is ignored.
    if (index < 0 || index >= m_DropDowns.GetCount())
        return;
    CDropDownBox& box = m_DropDowns[index];
    box.m_Text = text;
    // The caret goes to the end: "abc" puts it at 3.
    box.SetCaretPos(text.GetLength());
    // FALSE skips erasing, since every paint covers the whole window.
    Invalidate(FALSE);
}

CString frmBase::EscapeQuotes(const CString& text) const
{
    // The :: calls the global routine, so the member does not call itself.
    return ::EscapeQuotes(text);
}

// The clipboard's tags are the text box's: its walk balances them.
void frmBase::BalanceClipboardTags()
{
    CTextBox::BalanceClipboardTags();
}
