// The guest list's layout, paint and hit test, and the tutorial the paint
// runs. Content positions start at the list top; the window top of a box
// whose content position is y is y + 87 - m_ScrollOffset.

#include "guests/frmGuestList.h"

#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"
#include "textbox/MousePosition.h"
#include "data/DatabaseRoutines.h"

namespace {

// Window y where the list area starts; a content position of -3 maps to this value when
// m_ScrollOffset is 0.
constexpr int LIST_TOP = 84;
// Height of the visible list area in pixels. Boxes starting at or below m_ScrollOffset + 449 are
// not painted.
constexpr int VIEW_HEIGHT = 449;
constexpr int BOX_LEFT = 41;
// A collapsed family box is HEADER_HEIGHT tall. Adding BOX_GAP gives the 30-pixel step that the
// paint and the hit test add per collapsed family.
constexpr int HEADER_HEIGHT = 27;
// Each guest row adds this much height to an expanded box.
constexpr int ROW_PITCH = 19;
constexpr int BOX_GAP = 3;

constexpr UINT INDICATOR_SPRITE = 1007;
constexpr UINT EXPAND_MASK = 283;
constexpr UINT EXPAND_COLLAPSED = 370;
constexpr UINT EXPAND_EXPANDED = 715;
constexpr UINT NOTE_IMAGE = 466;
constexpr UINT NOTE_MASK = 465;

// Source x of each cell in the indicator sprite.
constexpr int CELL_SERVICE = 0;
constexpr int CELL_RECEPTION = 13;
constexpr int CELL_EVENING = 26;
constexpr int CELL_CHILD = 52;
constexpr int CELL_EMPTY = 65;
constexpr int CELL_VEGETARIAN = 78;
constexpr int CELL_DIET = 91;

// One status box in a guest row. The same table drives the drawing and the hit test, so the two
// agree on where each box is.
struct CIndicator {
    int m_Offset; // from 64 + V
    int m_Cell;
    // Hit code, also the case that IndicatorSet switches on to decide between the set and the
    // empty cell.
    int m_Code;
    // Tip key; together with the family and guest indexes it identifies which tip is showing.
    const char* m_Key;
    const char* m_TextSet;
    const char* m_TextUnset;
};

// Listed left to right. Offsets are 14 apart and cells are 13 wide, which leaves a 1-pixel gap
// between boxes.
const CIndicator INDICATORS[] = {
    {-83, CELL_CHILD, HIT_CHILDBOX, "CHILDBOX", "Child", "Not a child"},
    {-69, CELL_SERVICE, HIT_SERVICEBOX, "SERVICEBOX", "Attending Service", "Not Attending Service"},
    {-55, CELL_RECEPTION, HIT_RECEPTIONBOX, "RECEPTIONBOX", "Attending Reception", "Not Attending Reception"},
    {-41, CELL_EVENING, HIT_EVENINGRECEPTIONBOX, "EVENINGRECEPTIONBOX", "Attending Evening Reception",
     "Not Attending Evening Reception"},
    {-27, CELL_DIET, HIT_SPECIALDIETBOX, "SPECIALDIETBOX", "Special Dietary Requirements (see note to left)",
     "No Special Dietary Requirments"},
    {-13, CELL_VEGETARIAN, HIT_VEGETARIANBOX, "VEGETARIANBOX", "Vegetarian", "Not a Vegetarian"},
};

// A box counts as set when its field is exactly "Yes". The diet box is the exception: it counts as
// set for any non-empty requirement text. An unknown code is never set.
bool IndicatorSet(const CGuestRecord& guest, int code)
{
    switch (code) {
    case HIT_CHILDBOX: return guest.m_Child == "Yes";
    case HIT_SERVICEBOX: return guest.m_Service == "Yes";
    case HIT_RECEPTIONBOX: return guest.m_Reception == "Yes";
    case HIT_EVENINGRECEPTIONBOX: return guest.m_EveningReception == "Yes";
    case HIT_SPECIALDIETBOX: return !guest.m_SpecialDietaryRequirements.IsEmpty();
    case HIT_VEGETARIANBOX: return guest.m_Vegetarian == "Yes";
    default: return false;
    }
}

// Any status other than the four listed gives 0, and DrawGuestRow draws no icon for 0.
UINT InvitationIcon(const CString& status)
{
    if (status == "Unsent")
        return 1103;
    if (status == "Sent")
        return 909;
    if (status == "Accepted")
        return 177;
    if (status == "Declined")
        return 910;
    return 0;
}

// Indexed by stage / 2 for the odd tutorial stages 1 to 9, so stages 1, 3, 5, 7 and 9 show texts 0
// to 4.
const char* const HELP_TEXTS[] = {
    "In Orvanta your guest list is made up of a list of families. We have added a single family for you called "
    "'Sample'. As you can see, the Sample family is made up of two guests, Mr Sample and Mrs Sample.\r\n\r\nYou can "
    "add as many guests as you wish to a family unit. A family unit shares an address and a phone number.\r\n\r\n"
    "Let's create another family now. Close this box then click the 'Add a family' icon on the toolbar at the top "
    "of the screen.",
    "Notice that the new family has appeared and that it has a black selection box around it. This indicates that "
    "it is the active family, and that the icons at the top of the screen will operate on this family (you can "
    "click on any family to make it the active family).\r\n\r\nTo add a guest to your newly created family, click "
    "the 'Add a guest' icon on the toolbar at the top of the screen.\r\n\r\n[Close this help box first]",
    "Well done. Your new guest has appeared as a member of the family.\r\n\r\nYou can add more guests to this "
    "family shortly. But for now, let's get rid of the sample family that Orvanta added.\r\n\r\nClose this help "
    "box, then left click the family name: 'Sample' to highlight it.",
    "Excellent. Now close this help box and click the 'Delete' icon on the toolbar at the top of the screen. A "
    "warning will appear. Just select 'Yes' to delete the family.",
    "Well done. This completes the tutorial for your guest list. If you need any help at any time, click the "
    "yellow question mark icon at the top of the screen.\r\n\r\nYou will probably want to add more guests to the "
    "family that you created. Highlight the family by left clicking on the family name. Then select the 'Add a "
    "guest' icon.\r\n\r\nGood luck and have fun.",
};

} // namespace

// The visible scroll bar takes 20 pixels, which narrows every box and moves the status boxes left
// by the same amount.
int frmGuestList::BarWidth() const
{
    return m_ScrollBar.m_Visible ? 20 : 0;
}

// Guest rows painted under a family header: none when collapsed, and at least one when expanded,
// because an empty family still shows its hint row.
int frmGuestList::BlockRows(const CFamilyRecord& family) const
{
    if (!m_FamilyRows.IsExpanded(family.m_ID))
        return 0;
    return family.m_GuestCount > 0 ? family.m_GuestCount : 1;
}

// Rebuilds every family's window span and the total content height from the expand states.
// Example: family A collapsed, then family B expanded with 2 guests. A spans 84 to 111. B starts
// at 114 and spans 114 to 179 (27 + 38). The collapsed ungrouped box adds 27, so m_ScrollTotal =
// 125.
void frmGuestList::LayoutRows()
{
    int y = 0;
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        const int top = y + LIST_TOP;
        if (!m_FamilyRows.IsExpanded(family.m_ID))
            y += HEADER_HEIGHT;
        else if (family.m_GuestCount == 0)
            y += 46;
        else
            y += HEADER_HEIGHT + ROW_PITCH * family.m_GuestCount;
        m_FamilyRows.SetSpan(family.m_ID, top, y + LIST_TOP);
        y += BOX_GAP;
    }
    // The ungrouped box comes last and has no gap after it. Unlike a family, it shows no extra row
    // when it is empty.
    y += m_UngroupedExpanded ? HEADER_HEIGHT + ROW_PITCH * m_UngroupedCount : HEADER_HEIGHT;
    m_ScrollTotal = y;
    // The total may have shrunk after a collapse or a delete, so the offset is pulled back into
    // range before repainting.
    ClampScrollOffset();
    Invalidate(FALSE);
}

// Example: adults = 3 and children = 1 gives "Number of guests: 4 (3 adults, 1 child)".
CString frmGuestList::GuestCountLine(int adults, int children)
{
    return CString::Formatted("Number of guests: %i (%i %s, %i %s)", adults + children, adults,
                              adults == 1 ? "adult" : "adults", children, children == 1 ? "child" : "children");
}

CString frmGuestList::HeaderAddress(const CFamilyRecord& family)
{
    CString address = family.m_Address1 + " " + family.m_Address2;
    // Both lines empty leaves just the joining space.
    if (address == " ") {
        if (!family.m_Address3.IsEmpty())
            address = family.m_Address3;
        else if (!family.m_County.IsEmpty())
            address = family.m_County;
        else
            address = family.m_Postcode;
    }
    // Removes the space left by an empty first line. Example: "" and "Mill Lane" give "Mill Lane".
    // A trailing space left by an empty second line stays.
    address.TrimLeft(L' ');
    return address;
}

// Joins the non-empty title, first and last names, each followed by a space. With withPhone set,
// the phone is added, e.g. "Mr Ann Lee  (01234) ".
CString frmGuestList::GuestRowName(const CGuestRecord& guest, bool withPhone)
{
    CString name;
    if (!guest.m_Title.IsEmpty())
        name += guest.m_Title + " ";
    if (!guest.m_FirstName.IsEmpty())
        name += guest.m_FirstName + " ";
    if (!guest.m_LastName.IsEmpty())
        name += guest.m_LastName + " ";
    if (withPhone && !guest.m_Phone.IsEmpty())
        name += " (" + guest.m_Phone + ") ";
    return name;
}

void frmGuestList::OnPaint()
{
    frmBase::OnPaint();
    RunTutorialStep();
    // A one-shot request: the flag is cleared before scrolling, so later paints do not scroll
    // again.
    if (m_ScrollToSelection) {
        m_ScrollToSelection = false;
        FindSelection();
        ScrollToFamily(m_FoundFamilyIndex);
    }
}

void frmGuestList::DrawExpandBox(CDC* dc, int y, bool expanded)
{
    DrawMaskedBitmap(dc, expanded ? EXPAND_EXPANDED : EXPAND_COLLAPSED, EXPAND_MASK, 24, y, 14, 14, 0, 0);
}

// Paints the guest count, then every family box and the ungrouped box, walking content positions
// from -3 in the same steps as HitTest.
void frmGuestList::OnPaintContent(CDC* dc)
{
    // Compared with one made string: a literal would make a string per guest.
    static const CString yes("Yes");
    // Children are guests whose child field is "Yes"; every other guest counts as an adult in the
    // header line.
    int children = 0;
    int total = m_UngroupedCount;
    for (int i = 0; i < m_FamilyCount; ++i) {
        total += m_Families[i].m_GuestCount;
        for (int j = 0; j < m_Families[i].m_GuestCount; ++j)
            children += m_Families[i].m_Guests[j].m_Child == yes ? 1 : 0;
    }
    for (int k = 0; k < m_UngroupedCount; ++k)
        children += m_UngroupedGuests[k].m_Child == yes ? 1 : 0;

    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    CRect countRect(229, 52, 494, 65);
    dc->DrawText(GuestCountLine(total - children, children), &countRect, DT_RIGHT);

    dc->SelectClipRgn(&m_ListRegion);
    int w = BarWidth();
    int width = 462 - w;
    // -3 maps to the list top, LIST_TOP, when nothing is scrolled.
    int y = -3;
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        int rows = BlockRows(family);
        int top = WindowY(y);
        int height = HEADER_HEIGHT + ROW_PITCH * rows;
        // Once a box starts below the visible area, its span keeps the value LayoutRows gave it.
        bool reached = y < m_ScrollOffset + VIEW_HEIGHT;
        // A box wholly above the list is clipped away; its place is kept.
        bool visible = reached && top + height >= LIST_TOP;
        if (reached)
            m_FamilyRows.SetSpan(family.m_ID, top, top + height);
        if (visible) {
            if (m_FamilyRows.IsHovered(family.m_ID))
                DrawSkinStrip7(dc, BOX_LEFT, top, width, height);
            else
                DrawSkinStrip4(dc, BOX_LEFT, top, width, height);
            if (!family.m_MyNotes.IsEmpty())
                DrawMaskedBitmap(dc, NOTE_IMAGE, NOTE_MASK, BOX_LEFT + width - 18, top + 15, 14, 10, 0, 0);
            if (m_FamilyRows.IsSelected(family.m_ID))
                DrawSelectionFrame(dc, 40, top, BOX_LEFT + width, top + height);
            dc->SetTextColor(RGB(255, 255, 255));
            dc->SelectObject(&g_FontArial9Bold);
            // Within the strip, short of the note mark.
            CRect header(47, top + 3, BOX_LEFT + width - 20, top + 43);
            dc->DrawText(" " + family.m_FamilyName + "  (" + HeaderAddress(family) + ")", &header,
                         DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
        // A collapsed family always advances 30 pixels, whether or not it was painted.
        if (!m_FamilyRows.IsExpanded(family.m_ID)) {
            if (visible)
                DrawExpandBox(dc, top + 4, false);
            y += 30;
            continue;
        }
        if (visible) {
            DrawExpandBox(dc, top + 4, true);
            for (int j = 0; j < family.m_GuestCount; ++j)
                DrawGuestRow(dc, family.m_Guests[j], top + 26 + ROW_PITCH * j, false);
            // An empty expanded family shows one hint row in place of guests, matching the single
            // row BlockRows counts.
            if (family.m_GuestCount == 0) {
                DrawSkinStrip1(dc, 64, top + 26, 437 - w, 17);
                dc->SetTextColor(RGB(0, 0, 0));
                dc->SelectObject(&g_FontTahoma85);
                CRect hint(69, top + 28, 1269, top + 68);
                dc->DrawText("To add a guest to this family, first click [here]. Then click the 'Add a guest' icon.",
                             &hint, DT_LEFT);
            }
        }
        // 30 is the header plus the gap; each shown row adds 19 more.
        y += 30 + ROW_PITCH * rows;
    }

    int rows = m_UngroupedExpanded ? m_UngroupedCount : 0;
    int top = WindowY(y);
    if (y < m_ScrollOffset + VIEW_HEIGHT) {
        int height = HEADER_HEIGHT + ROW_PITCH * rows;
        if (m_UngroupedHover)
            DrawSkinStrip7(dc, BOX_LEFT, top, width, height);
        else
            DrawSkinStrip4(dc, BOX_LEFT, top, width, height);
        // Stored as a content position, adding the scroll back in, so the value stays the same
        // when the list scrolls.
        m_UngroupedTop = top + m_ScrollOffset;
        if (m_UngroupedSelected)
            DrawSelectionFrame(dc, 40, top, 42 + width, top + height);
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SelectObject(&g_FontArial9Bold);
        CRect header(47, top + 3, 1247, top + 43);
        dc->DrawText(" Ungrouped Guests", &header, DT_LEFT);
        DrawExpandBox(dc, top + 4, m_UngroupedExpanded);
        // Rows that start below the visible area stop the loop, so a long ungrouped list is
        // painted only as far as the view reaches.
        for (int k = 0; k < rows && y + ROW_PITCH * k < m_ScrollOffset + VIEW_HEIGHT; ++k)
            DrawGuestRow(dc, m_UngroupedGuests[k], top + 26 + ROW_PITCH * k, true);
    }

    dc->SelectClipRgn(nullptr);
    dc->SelectObject(oldFont);
}

// Paints one guest row: background strip, six status boxes, diet note mark, selection frame, name
// and invitation icon.
void frmGuestList::DrawGuestRow(CDC* dc, const CGuestRecord& guest, int rowTop, bool withPhone)
{
    // With no scroll bar, v = 437. The strip is 353 wide and ends at x 417; the status boxes start
    // at 64 + 437 - 83 = 418 and step by 14 up to 488.
    int v = 437 - BarWidth();
    if (m_GuestRows.IsHovered(guest.m_ID))
        DrawSkinStrip5(dc, 64, rowTop, v - 84, 17);
    else
        DrawSkinStrip1(dc, 64, rowTop, v - 84, 17);
    // An unset box is drawn with the empty cell, so all six boxes always show.
    for (const CIndicator& cell : INDICATORS)
        DrawBitmap(dc, INDICATOR_SPRITE, 64 + v + cell.m_Offset, rowTop, 13, 17,
                   IndicatorSet(guest, cell.m_Code) ? cell.m_Cell : CELL_EMPTY, 0);
    if (!guest.m_SpecialDietaryRequirements.IsEmpty())
        DrawMaskedBitmap(dc, NOTE_IMAGE, NOTE_MASK, 64 + v - 100, rowTop + 6, 14, 10, 0, 0);
    if (m_GuestRows.IsSelected(guest.m_ID))
        DrawSelectionFrame(dc, 63, rowTop - 1, 64 + v, rowTop + 17);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SelectObject(&g_FontTahoma85);
    // The name stops short of the diet note and the status boxes.
    const int nameRight = guest.m_SpecialDietaryRequirements.IsEmpty() ? 64 + v - 86 : 64 + v - 102;
    CRect nameRect(69, rowTop + 2, nameRight, rowTop + 42);
    dc->DrawText(GuestRowName(guest, withPhone), &nameRect, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    // Nothing is drawn for a status that InvitationIcon does not know.
    if (UINT icon = InvitationIcon(guest.m_InvitationStatus))
        DrawBitmap(dc, icon, 47, rowTop + 2, 14, 14, 0, 0);
}

// --- hover texts

void frmGuestList::ShowTip(const char* key, int index1, int index2, const CString& text, int x, int y)
{
    // The same element asking again keeps the current tip and its timer running, so moving the
    // mouse within one box does not restart the delay.
    if (m_TipKey == key && m_TipIndex1 == index1 && m_TipIndex2 == index2)
        return;
    m_TipKey = key;
    m_TipIndex1 = index1;
    m_TipIndex2 = index2;
    m_ElementTip.m_Text = text;
    m_ElementTip.m_X = x;
    m_ElementTip.m_Y = y;
    m_ElementTip.m_Shown = false;
    m_ElementTip.RestartTimer();
}

// Hides the tip only if this element owns it. A miss on one box therefore never hides the tip
// another box has just shown.
void frmGuestList::HideTip(const char* key, int index1, int index2)
{
    if (!(m_TipKey == key && m_TipIndex1 == index1 && m_TipIndex2 == index2))
        return;
    m_TipKey.Empty();
    m_TipIndex1 = m_TipIndex2 = -1;
    m_ElementTip.m_Shown = false;
    m_ElementTip.StopTimer();
    Invalidate(FALSE);
}

void frmGuestList::ShowBalloon(const char* key, int index1, int index2, const CString& text, int x, int y)
{
    CBalloonTip& balloon = m_BalloonTip;
    // The same rule as ShowTip: a repeat call from the balloon's current owner changes nothing.
    if (balloon.m_Tag == key && balloon.m_Index1 == index1 && balloon.m_Index2 == index2)
        return;
    balloon.m_Tag = key;
    balloon.m_Index1 = index1;
    balloon.m_Index2 = index2;
    balloon.m_Text = text;
    balloon.m_X = x;
    balloon.m_Y = y;
    balloon.m_Shown = false;
    balloon.StartTimer();
}

// Only the balloon's owner can hide it; the index fields keep their values until the next
// ShowBalloon.
void frmGuestList::HideBalloon(const char* key, int index1, int index2)
{
    CBalloonTip& balloon = m_BalloonTip;
    if (!(balloon.m_Tag == key && balloon.m_Index1 == index1 && balloon.m_Index2 == index2))
        return;
    balloon.m_Tag.Empty();
    balloon.m_Shown = false;
    balloon.StopTimer();
    Invalidate(FALSE);
}

// Works out what is under the mouse. Hits found later in the walk overwrite earlier ones, so a
// guest row or status box wins over the family box around it.
void frmGuestList::HitTest()
{
    int x = g_MouseX;
    int y = g_MouseY;
    auto in = [x, y](int left, int top, int width, int height) { return PointInRect(x, y, left, top, width, height); };

    m_Hit.m_HitCode = HIT_NONE;
    // The scroll bar area reports no hit and leaves all tips and balloons as they are.
    if (m_ScrollBar.m_Visible && in(485, LIST_TOP, 20, VIEW_HEIGHT))
        return;
    int w = BarWidth();
    int v = 437 - w;
    int c = -3;
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        int rows = BlockRows(family);
        int top = WindowY(c);
        if (in(BOX_LEFT, top, 462 - w, HEADER_HEIGHT + ROW_PITCH * rows)) {
            // The balloon shows only while the mouse is over the note mark of a family that has
            // notes.
            if (!family.m_MyNotes.IsEmpty() && in(485 - w, FamilyTop(i) + 15, 14, 10))
                ShowBalloon("FAMILY", i, 0, family.m_MyNotes, 505 - w, FamilyTop(i) + 4);
            else
                HideBalloon("FAMILY", i, 0);
            m_Hit.m_HitCode = HIT_FAMILY;
            m_Hit.m_HitRowID = family.m_ID;
        } else {
            HideBalloon("FAMILY", i, 0);
        }
        // c + 91 - m_ScrollOffset is the box's window top plus 4, the same y at which
        // DrawExpandBox paints the button.
        if (in(24, c + 91 - m_ScrollOffset, 14, 14)) {
            ShowTip("EXPANDBOX", i, 0, m_FamilyRows.IsExpanded(family.m_ID) ? "Collapse" : "Expand", 42,
                    c + 111 - m_ScrollOffset);
            m_Hit.m_HitCode = HIT_FAMILY_EXPANDBOX;
            m_Hit.m_HitRowID = family.m_ID;
        } else {
            HideTip("EXPANDBOX", i, 0);
        }
        if (!m_FamilyRows.IsExpanded(family.m_ID)) {
            c += 30;
            continue;
        }
        for (int j = 0; j < family.m_GuestCount; ++j) {
            const CGuestRecord& guest = family.m_Guests[j];
            // Same walk as the paint: 115 is the 87 of the window mapping plus the 28 below the
            // box top.
            int rowY = c + 115 + ROW_PITCH * j - m_ScrollOffset;
            for (const CIndicator& cell : INDICATORS) {
                int cellX = 64 + v + cell.m_Offset;
                if (in(cellX, rowY, 13, 17)) {
                    // The hit records the family as well as the guest, so callers can act on the
                    // owning family.
                    m_Hit = {cell.m_Code, family.m_ID, guest.m_ID};
                    ShowTip(cell.m_Key, i, j, IndicatorSet(guest, cell.m_Code) ? cell.m_TextSet : cell.m_TextUnset,
                            cellX + 18, rowY + 20);
                } else {
                    HideTip(cell.m_Key, i, j);
                }
            }
            // The row area stops at x 418 with no scroll bar, where the first status box begins.
            if (in(64, rowY - 3, v - 83, 19)) {
                if (!guest.m_SpecialDietaryRequirements.IsEmpty() && in(400 - w, rowY + 5, 14, 10))
                    ShowBalloon("GUEST", i, j, guest.m_SpecialDietaryRequirements, 420 - w, rowY + 9);
                else
                    HideBalloon("GUEST", i, j);
                m_Hit = {HIT_GUEST, family.m_ID, guest.m_ID};
            } else {
                HideBalloon("GUEST", i, j);
            }
            if (in(47, rowY, 14, 14)) {
                m_Hit = {HIT_INVITATIONBOX, family.m_ID, guest.m_ID};
                ShowTip("INVITATIONBOX", i, j, guest.m_InvitationStatus, 65, rowY + 20);
            } else {
                HideTip("INVITATIONBOX", i, j);
            }
        }
        c += 30 + ROW_PITCH * rows;
    }

    // The ungrouped box has no family, so its row id is 0.
    int rows = m_UngroupedExpanded ? m_UngroupedCount : 0;
    if (in(BOX_LEFT, WindowY(c), 462 - w, HEADER_HEIGHT + ROW_PITCH * rows)) {
        m_Hit.m_HitCode = HIT_UNGROUPED;
        m_Hit.m_HitRowID = 0;
    }
    if (in(24, c + 91 - m_ScrollOffset, 14, 14))
        m_Hit.m_HitCode = HIT_UNGROUPED_EXPANDBOX;
    // Unlike the family walk, no status box tips are shown for ungrouped rows.
    for (int k = 0; k < rows; ++k) {
        const CGuestRecord& guest = m_UngroupedGuests[k];
        int rowY = c + 115 + ROW_PITCH * k - m_ScrollOffset;
        if (in(64, rowY - 3, v, 19)) {
            if (!guest.m_SpecialDietaryRequirements.IsEmpty() && in(400 - w, rowY - 3, 16, 19))
                ShowBalloon("LONEGUEST", k, 0, guest.m_SpecialDietaryRequirements, 420 - w, rowY + 9);
            else
                HideBalloon("LONEGUEST", k, 0);
            m_Hit.m_HitCode = HIT_LONEGUEST;
            m_Hit.m_HitSubRowID = guest.m_ID;
        } else {
            HideBalloon("LONEGUEST", k, 0);
        }
        if (in(47, rowY, 14, 14)) {
            m_Hit.m_HitCode = HIT_INVITATIONBOX;
            m_Hit.m_HitSubRowID = guest.m_ID;
        }
    }
}

// --- the tutorial

void frmGuestList::RunTutorialStep()
{
    // The odd stages 1 to 9 each show one help text, once; stage 0 offers the tutorial.
    int stage = m_HelpStage;
    if (stage >= 1 && stage <= 9 && stage % 2 == 1) {
        // The stage moves before the box shows, so later paints do not show it again.
        m_HelpStage = stage + 1;
        // Stage 1 shows text 0 and stage 9 shows text 4.
        CString text = HELP_TEXTS[stage / 2];
        // The text and stage are captured by value, so the box shows what this paint chose even if
        // m_HelpStage moves before it runs.
        RunAfterPaint([text, stage] {
            CHelpStages::Show(text, 400, 280, stage + 1, "GuestList", "Close", 175, NOTICE_NO_OFFSET);
        });
        return;
    }
    // The offer is made once per window, guarded by m_TutorialOffered, even if the stage stays at
    // the offer value.
    if (stage != HELP_STAGE_OFFER || m_TutorialOffered)
        return;
    m_TutorialOffered = true;
    RunAfterPaint([this] {
        int choice = AskTutorial();
        // Accepting expands the first family so the tutorial's sample guests are visible, then
        // lays out again for the taller box.
        if (choice == TUTORIAL_YES && m_FamilyCount > 0) {
            m_FamilyRows.SetExpanded(m_Families[0].m_ID, true);
            LayoutRows();
        }
        // Passes m_HelpStage so that the choice can set the next stage.
        CHelpStages::TakeTutorialChoice(choice, "GuestList", m_HelpStage);
        Invalidate(FALSE);
    });
}
