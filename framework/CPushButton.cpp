/*
 * Turns a button's caption into a pending action for its form and draws the button from one skin
 * bitmap. A press or a key looks the caption up in one of two tables and sets the matching action
 * flag, with "Next" turned into "Close" when m_NextCloses is set. The form then takes the flags
 * one at a time in FIRING_ORDER through TakeAction, or drops them all with ClearActions. FlagOf is
 * the single mapping from an action to its flag, and every other method goes through it.
 */
#include "framework/CPushButton.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"

#include <iterator>

namespace {

// One row of a caption table: an exact caption and the action it raises.
struct CCaptionAction {
    const char* caption;
    EPushAction action;
};

// Exact, case-sensitive captions; the first match wins.
const CCaptionAction PRESS_CAPTIONS[] = {
    {"Cancel", EPushAction::Close},      {"Close", EPushAction::Close},      {"Later", EPushAction::Close},
    {"OK", EPushAction::Accept},         {"Yes Please", EPushAction::Accept}, {"Accept", EPushAction::Accept},
    {"Finish", EPushAction::Accept},     {"Apply Changes", EPushAction::Accept},
    {"Submit", EPushAction::Accept},     {"Continue", EPushAction::Accept},  {"Go", EPushAction::Accept},
    {"Next", EPushAction::Next},         {"Never", EPushAction::Next},       {"Yes", EPushAction::Yes},
    {"No", EPushAction::Close},          {"Back Up", EPushAction::BackUp},   {"Restore", EPushAction::Restore},
    {"Browse", EPushAction::Browse},     {"Try Again", EPushAction::Accept}, {"Quit", EPushAction::Close},
};

// The captions that act from a key. "Later", "Yes Please", "Continue", "Never", "Back Up",
// "Restore", "Browse", "Try Again" and "Quit" are absent, so a key on those buttons raises
// nothing.
const CCaptionAction KEY_CAPTIONS[] = {
    {"Cancel", EPushAction::Close},  {"Close", EPushAction::Close},         {"OK", EPushAction::Accept},
    {"Accept", EPushAction::Accept}, {"Finish", EPushAction::Accept},       {"Apply Changes", EPushAction::Accept},
    {"Submit", EPushAction::Accept}, {"Go", EPushAction::Accept},           {"Next", EPushAction::Next},
    {"Yes", EPushAction::Yes},       {"No", EPushAction::Close},
};

// A linear scan that compares the CString against each row's C string.
template <size_t N>
EPushAction Classify(const CCaptionAction (&table)[N], const CString& caption)
{
    for (const CCaptionAction& row : table)
        if (caption == row.caption)
            return row.action;
    return EPushAction::None;
}

// The first KEY_ACTIONS entries are the ones a key may fire, so reordering this array changes
// which actions TakeAction(true) can return.
constexpr EPushAction FIRING_ORDER[] = {EPushAction::Accept, EPushAction::Close,   EPushAction::Next,
                                        EPushAction::Yes,    EPushAction::BackUp,  EPushAction::Restore,
                                        EPushAction::Browse};
// The first four entries of FIRING_ORDER: accept, close, next and yes fire from a key.
constexpr int KEY_ACTIONS = 4; // accept, close, next and yes fire from a key

// Bitmap 1044: normal, hover and pressed strips of 314 pixels, each a
// 7-pixel cap, a 300-pixel middle and a 7-pixel cap.
constexpr UINT SKIN_BITMAP = 1044;
// Source x of the normal, hover and pressed strips: 0, 314 and 628.
constexpr int STRIP_WIDTH = 314;
constexpr int CAP_WIDTH = 7;

} // namespace

EPushAction CPushButton::ClassifyPress(const CString& caption)
{
    return Classify(PRESS_CAPTIONS, caption);
}

EPushAction CPushButton::ClassifyKey(const CString& caption)
{
    return Classify(KEY_CAPTIONS, caption);
}

// Null only for None. Every entry of FIRING_ORDER has a flag, which TakeAction and ClearActions
// rely on when they dereference without a check.
BYTE* CPushButton::FlagOf(EPushAction action)
{
    switch (action) {
    case EPushAction::Accept:
        return &m_AcceptAction;
    case EPushAction::Close:
        return &m_CloseAction;
    case EPushAction::Next:
        return &m_NextAction;
    case EPushAction::Yes:
        return &m_YesAction;
    case EPushAction::BackUp:
        return &m_BackUpAction;
    case EPushAction::Restore:
        return &m_RestoreAction;
    case EPushAction::Browse:
        return &m_BrowseAction;
    case EPushAction::None:
        break;
    }
    return nullptr;
}

void CPushButton::RaiseAction(EPushAction action)
{
    // The swap happens before the flag is chosen, so the form sees Close and never Next.
    if (action == EPushAction::Next && m_NextCloses)
        action = EPushAction::Close;
    // An unknown caption classifies as None, whose flag is null, so nothing is raised.
    if (BYTE* flag = FlagOf(action))
        *flag = 1;
}

void CPushButton::Press()
{
    m_Pressed = 1;
    m_Hover = 1;
    m_Focused = 1;
    RaiseAction(ClassifyPress(m_Caption));
}

void CPushButton::PressFromKey()
{
    m_Focused = 1;
    RaiseAction(ClassifyKey(m_Caption));
}

// Flags are checked in FIRING_ORDER and only one is taken per call. When Accept and Close are both
// pending, Accept comes first and Close stays pending for the next call.
EPushAction CPushButton::TakeAction(bool keyActionsOnly)
{
    int count = keyActionsOnly ? KEY_ACTIONS : static_cast<int>(std::size(FIRING_ORDER));
    for (int i = 0; i < count; ++i) {
        BYTE* flag = FlagOf(FIRING_ORDER[i]);
        if (*flag) {
            *flag = 0;
            return FIRING_ORDER[i];
        }
    }
    return EPushAction::None;
}

void CPushButton::ClearActions()
{
    for (EPushAction action : FIRING_ORDER)
        *FlagOf(action) = 0;
}

void CPushButton::Paint(CDC* dc)
{
    // Pressed takes precedence over hover.
    int strip = m_Pressed ? 2 * STRIP_WIDTH : m_Hover ? STRIP_WIDTH : 0;
    // The left cap, the middle from the strip's x + 7, and the right cap from x + 307. For
    // example, at width 100 while hovered, the middle goes at m_X + 7 with width 86 from source
    // 321, and the right cap at m_X + 93 from source 621.
    DrawBitmap(dc, SKIN_BITMAP, m_X, m_Y, CAP_WIDTH, DRAWN_HEIGHT, strip, 0);
    DrawBitmap(dc, SKIN_BITMAP, m_X + CAP_WIDTH, m_Y, m_Width - 2 * CAP_WIDTH, DRAWN_HEIGHT, strip + CAP_WIDTH, 0);
    DrawBitmap(dc, SKIN_BITMAP, m_X + m_Width - CAP_WIDTH, m_Y, CAP_WIDTH, DRAWN_HEIGHT,
               strip + STRIP_WIDTH - CAP_WIDTH, 0);

    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    // Measuring only: with DT_CALCRECT, DrawText sets the rectangle to the caption's size without
    // drawing.
    CRect measured(0, 0, 500, 30);
    dc->DrawText(m_Caption, &measured, DT_CALCRECT);
    // The +1 here and the -1 below cancel, so the left edge lands at m_X + (m_Width - text width)
    // / 2. For example, width 100 and text 40 give m_X + 30. The vertical centring uses m_Height,
    // not DRAWN_HEIGHT.
    int dx = (m_Width - measured.Width()) / 2 + 1;
    int dy = (m_Height - measured.Height()) / 2;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    // Pressed, the caption sits one pixel right and one down.
    int shift = m_Pressed ? 1 : 0;
    CRect text(m_X + dx - 1 + shift, m_Y + dy + shift, m_X + dx + 1199 + shift, m_Y + dy + 40 + shift);
    dc->DrawText(m_Caption, &text, 0);
    // Restores the device context's font, so the caller's selection is left as it was.
    dc->SelectObject(oldFont);
}

CPushButton& CPushButtonList::FindPushButton(const CString& caption)
{
    for (CPushButton& button : *this)
        if (button.m_Caption == caption)
            return button;
    // Reset on every miss, so changes made through an earlier miss are gone by the next one.
    m_Detached = CPushButton();
    return m_Detached;
}
