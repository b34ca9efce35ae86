/*
 * Keeps the state of a two-list guest picker: guests not included on the left and included on the
 * right, both arrays owned by the caller and held by reference. Shown, selected and hover flags
 * live in m_Rows keyed by guest ID, and CPickLists moves, lays out and hit-tests rows against
 * those flags. Each list has its own filter, stepped by its arrow controls, and its own scroll
 * bar; four middle buttons move all shown or only selected guests across. Press, Release and Move
 * update control states and selection and return whether a repaint is needed; Layout does work
 * only after m_ListsChanged is set.
 */
#include "catering/CGuestChooser.h"

#include "framework/CPickLists.h"

#include <algorithm>

namespace {

// Row bands, x ranges of each list, for y 171 to 416 (edges included).
const int kBandLeft[2] = {34, 319};
// RowAt tests these edges inclusively, so a point at x 252 still hits the left list.
const int kBandRight[2] = {252, 537};
constexpr int kBandTop = 171;
constexpr int kBandBottom = 416;

struct CControlPlace {
    int m_X, m_Y, m_Width, m_Height;
};
// The move buttons, then the arrows of each list (left, right).
const CControlPlace kControls[CGuestChooser::ControlCount] = {
    {272, 276, 38, 20}, {272, 298, 38, 20}, {272, 320, 38, 20}, {272, 342, 38, 20},
    {33, 156, 14, 12},  {251, 156, 14, 12}, {320, 156, 14, 12}, {534, 156, 14, 12},
};

using GuestLists = CPickLists<CGuestRecord>;

} // namespace

// This order is the cycle StepFilter walks, wrapping at both ends.
const char* const CGuestChooser::kFilters[kFilterCount] = {
    "All", "All With No Diet Req", "Vegetarians", "Special Diet Reqs", "Children", "Reception Only",
    "Evening Reception Only"};

// Entries are indexed by the letter number ShowsLetter and LetterText take: 0 child, 1 reception,
// 2 evening reception, 3 meal option, 4 diet, 5 vegetarian.
const CGuestChooser::CLetter CGuestChooser::kLetters[kLetterCount] = {
    {52, {"CHILDLEFT", "CHILDRIGHT"}},
    {13, {"RECEPTIONLEFT", "RECEPTIONRIGHT"}},
    {26, {"EVENINGRECEPTIONLEFT", "EVENINGRECEPTIONRIGHT"}},
    {39, {"MEALLEFT", "MEALRIGHT"}},
    {91, {"DIETREQLEFT", "DIETREQRIGHT"}},
    {78, {"VEGETARIANLEFT", "VEGETARIANRIGHT"}},
};

const int CGuestChooser::kLetterLeft[2] = {170, 455};

bool CGuestChooser::ShowsLetter(const CGuestRecord& guest, int letter) const
{
    switch (letter) {
    case 0: return guest.m_Child == "Yes";
    case 1: return guest.m_Reception == "Yes";
    case 2: return guest.m_EveningReception == "Yes";
    case 3: return IsInMealOption(guest.m_ID);
    case 4: return !guest.m_SpecialDietaryRequirements.IsEmpty();
    // Letter 5 and any other number fall through to the vegetarian test.
    default: return guest.m_Vegetarian == "Yes";
    }
}

CString CGuestChooser::LetterText(const CGuestRecord& guest, int letter)
{
    const char* const texts[kLetterCount] = {"Child", "Attending reception", "Attending evening reception",
                                             "Included in a meal option", "", "Vegetarian"};
    // Letter 4 shows the guest's own diet text, so its empty entry in the table is never used.
    return letter == 4 ? guest.m_SpecialDietaryRequirements : CString(texts[letter]);
}

CGuestChooser::CGuestChooser(CArray<CGuestRecord>& notIncluded, CArray<CGuestRecord>& included)
    : m_NotIncluded(notIncluded), m_Included(included)
{
    for (int list = 0; list < 2; ++list) {
        CScrollBarElement& bar = m_ScrollBar[static_cast<size_t>(list)];
        bar.m_Style = CScrollBarElement::STYLE_PLAIN;
        bar.m_TrackLength = kVisibleHeight;
        bar.m_X = list == NotIncluded ? 256 : 541;
        bar.m_Y = 171;
        bar.m_Width = 8;
    }
    Reset();
}

// Both filters go back to "All"; row flags, meal-option IDs, the selected count, scroll and
// control states are cleared, and the lists are marked for layout.
void CGuestChooser::Reset()
{
    m_Filter = {"All", "All"};
    m_Rows.Clear();
    m_InMealOption.clear();
    m_NotIncludedSelectedCount = 0;
    m_Scroll = {0, 0};
    m_State.fill(Normal);
    m_ListsChanged = true;
}

// An unknown filter keeps the guest's current shown state. The Children and reception filters pass
// any value but "No", while the vegetarian tests need exactly "Yes".
bool CGuestChooser::Passes(const CGuestRecord& guest, const CString& filter, bool current)
{
    if (filter == "All")
        return true;
    if (filter == "All With No Diet Req")
        return guest.m_SpecialDietaryRequirements.IsEmpty() && guest.m_Vegetarian != "Yes";
    if (filter == "Vegetarians")
        return guest.m_Vegetarian == "Yes";
    if (filter == "Special Diet Reqs")
        return !guest.m_SpecialDietaryRequirements.IsEmpty();
    if (filter == "Children")
        return guest.m_Child != "No";
    if (filter == "Reception Only")
        return guest.m_Reception != "No";
    if (filter == "Evening Reception Only")
        return guest.m_EveningReception != "No";
    return current;
}

void CGuestChooser::ApplyFilter(int list)
{
    CArray<CGuestRecord>& guests = List(list);
    for (int i = 0; i < guests.GetSize(); ++i) {
        const int id = guests[i].m_ID;
        // The current shown flag is passed in, so an unknown filter leaves each row as it was.
        m_Rows.SetShown(id, Passes(guests[i], m_Filter[static_cast<size_t>(list)], m_Rows.IsShown(id)));
    }
}

void CGuestChooser::StepFilter(int list, int by)
{
    CArray<CGuestRecord>& guests = List(list);
    // Selection in the stepped list is cleared, and so is the left count when the left list steps,
    // before the filter changes which rows are shown.
    for (int i = 0; i < guests.GetSize(); ++i)
        m_Rows.SetSelected(guests[i].m_ID, false);
    if (list == NotIncluded)
        m_NotIncludedSelectedCount = 0;
    m_ListsChanged = true;
    CString& filter = m_Filter[static_cast<size_t>(list)];
    // A filter matching no entry counts as position 0.
    int at = 0;
    for (int f = 0; f < kFilterCount; ++f)
        if (filter == kFilters[f])
            at = f;
    // With the seven filters listed, stepping back from "All" gives (0 - 1 + 7) % 7 = 6, "Evening
    // Reception Only".
    filter = kFilters[(at + by + kFilterCount) % kFilterCount];
    ApplyFilter(list);
}

namespace {

void MoveGuests(CGuestChooser& chooser, int from, bool selectedOnly)
{
    int to = 1 - from;
    // Only a move into the included list zeroes the left list's selected count.
    if (to == CGuestChooser::Included)
        chooser.m_NotIncludedSelectedCount = 0;
    chooser.m_ListsChanged = true;
    // The move sorts the target; the filter tests each guest on its own, so
    // it may run after the sort.
    GuestLists::Move(chooser.List(from), chooser.List(to), chooser.m_Rows, selectedOnly);
    // Only the target list is refiltered, so moved guests take that list's filter.
    chooser.ApplyFilter(to);
}

} // namespace

void CGuestChooser::IncludeAllShown() { MoveGuests(*this, NotIncluded, false); }
void CGuestChooser::IncludeSelected() { MoveGuests(*this, NotIncluded, true); }
void CGuestChooser::ExcludeSelected() { MoveGuests(*this, Included, true); }
void CGuestChooser::ExcludeAllShown() { MoveGuests(*this, Included, false); }

int CGuestChooser::RowAt(int list, CPoint point) const
{
    if (point.x < kBandLeft[list] || point.x > kBandRight[list] || point.y < kBandTop || point.y > kBandBottom)
        return -1;
    // The pointer's y is turned into a content offset by removing the list's top and adding its
    // scroll.
    return GuestLists::RowAt(List(list), m_Rows, point.y - kListTop + m_Scroll[static_cast<size_t>(list)]);
}

int CGuestChooser::ShownCount(int list) const
{
    return GuestLists::ShownCount(List(list), m_Rows);
}

bool CGuestChooser::Layout()
{
    if (!m_ListsChanged)
        return false;
    for (int list = 0; list < 2; ++list) {
        auto at = static_cast<size_t>(list);
        m_Height[at] = GuestLists::LayOut(List(list), m_Rows, kRowPitch);
        // When the list shrinks so that height minus scroll falls below the visible height, scroll
        // drops to height minus visible height, or to 0 when the whole list fits.
        if (m_Height[at] - m_Scroll[at] < kVisibleHeight)
            m_Scroll[at] = std::max(0, m_Height[at] - kVisibleHeight);
        m_ScrollBar[at].SetRange(m_Height[at], kVisibleHeight, m_Scroll[at]);
    }
    m_ListsChanged = false;
    return true;
}

CString CGuestChooser::SelectedText() const
{
    return CString::Formatted("Selected: %i", m_NotIncludedSelectedCount);
}

CString CGuestChooser::TotalText() const
{
    int shown = ShownCount(Included);
    int total = m_Included.GetSize();
    // With 12 of 30 included guests shown this reads "Total: 12/30"; with all shown it reads
    // "Total: 30".
    return shown == total ? CString::Formatted("Total: %i", total) : CString::Formatted("Total: %i/%i", shown, total);
}

CGuestChooser::EControl CGuestChooser::ControlAt(CPoint point)
{
    for (int c = 0; c < ControlCount; ++c) {
        const CControlPlace& place = kControls[c];
        // Width and height are reduced by one, in step with the 272..309 button column Release
        // tests.
        if (PointInRect(point.x, point.y, place.m_X, place.m_Y, place.m_Width - 1, place.m_Height - 1))
            return static_cast<EControl>(c);
    }
    // ControlCount stands for no control.
    return ControlCount;
}

bool CGuestChooser::UpdateHover(CPoint point)
{
    // The lists' row bands lie apart: the point is over one row at most.
    int hovered = CRowStates::kNoRow;
    for (int list = 0; list < 2; ++list) {
        int row = RowAt(list, point);
        if (row >= 0)
            hovered = List(list)[row].m_ID;
    }
    return m_Rows.SetHovered(hovered);
}

bool CGuestChooser::Press(CPoint point)
{
    for (CScrollBarElement& bar : m_ScrollBar)
        bar.BeginDrag(point.x, point.y);
    EControl control = ControlAt(point);
    // Returns true only when a control newly enters Click; a press off the controls or on an
    // already clicked one asks for no repaint.
    if (control == ControlCount || m_State[control] == Click)
        return false;
    m_State[control] = Click;
    return true;
}

void CGuestChooser::Perform(EControl control)
{
    switch (control) {
    case IncludeAllButton: IncludeAllShown(); break;
    case IncludeSelectedButton:
        IncludeSelected();
        // Only IncludeSelected also raises m_IncludedSelected.
        m_IncludedSelected = true;
        break;
    case ExcludeSelectedButton: ExcludeSelected(); break;
    case ExcludeAllButton: ExcludeAllShown(); break;
    case PrevLeft: StepFilter(NotIncluded, -1); break;
    case NextLeft: StepFilter(NotIncluded, 1); break;
    case PrevRight: StepFilter(Included, -1); break;
    case NextRight: StepFilter(Included, 1); break;
    default: break;
    }
}

bool CGuestChooser::Release(CPoint point)
{
    for (CScrollBarElement& bar : m_ScrollBar)
        bar.EndDrag();
    bool changed = false;
    EControl control = ControlAt(point);
    // A release in the button column, or at the arrows' height, lets go
    // of the others of its kind.
    bool inButtons = point.x >= 272 && point.x <= 309;
    bool atArrows = point.y >= 156 && point.y <= 167;
    for (int c = 0; c < ControlCount; ++c) {
        bool button = c <= ExcludeAllButton;
        if (c != control && ((button && inButtons) || (!button && atArrows)) && m_State[c] != Normal) {
            m_State[c] = Normal;
            changed = true;
        }
    }
    // The action fires on release over a control, whichever control was pressed.
    if (control != ControlCount) {
        m_State[control] = Hover;
        Perform(control);
        changed = true;
    }
    for (int list = 0; list < 2; ++list) {
        int row = RowAt(list, point);
        if (row < 0)
            continue;
        // A release on a row toggles its selection, and a left-list row moves the selected count
        // by one each way.
        const bool selected = m_Rows.ToggleSelected(List(list)[row].m_ID);
        if (list == NotIncluded)
            m_NotIncludedSelectedCount += selected ? 1 : -1;
        changed = true;
    }
    // UpdateHover is evaluated first, so hover is refreshed even when something else already
    // changed.
    return UpdateHover(point) || changed;
}

bool CGuestChooser::Move(CPoint point)
{
    bool changed = false;
    for (int list = 0; list < 2; ++list) {
        auto at = static_cast<size_t>(list);
        CScrollBarElement& bar = m_ScrollBar[at];
        // Only a bar being dragged follows the pointer, and the scroll is updated only when DragTo
        // reports movement.
        if (bar.m_Dragging && bar.DragTo(point.y)) {
            bar.UpdateRange(m_Height[at], kVisibleHeight, m_Scroll[at]);
            changed = true;
        }
    }
    EControl control = ControlAt(point);
    for (int c = 0; c < ControlCount; ++c) {
        // The control under the pointer keeps Click if already clicked and otherwise hovers; every
        // other control returns to Normal.
        EState state = c == control ? (m_State[c] == Click ? Click : Hover) : Normal;
        changed |= state != m_State[c];
        m_State[c] = state;
    }
    return UpdateHover(point) || changed;
}
