// The music planner's set-up, loading, layout, hit test, pointer, keys and
// scrolling.

#include "ceremony/frmMusicPlanner.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CListKeys.h"

#include <algorithm>

namespace {

// The scroll bar's left edge. With its 20-pixel width it spans 486 to 505, inside the list area
// whose right edge HitTest takes as 507.
constexpr int SCROLL_BAR_X = 486;
constexpr int SCROLL_BAR_WIDTH = 20;
// Height of a heading row. Song rows start 26 below the block top (see HitTest), so the first song
// row's hit band begins one pixel inside the heading row.
constexpr int HEADING_ROW_HEIGHT = 27;
// An empty heading's block is taller than a bare heading row. It leaves room for the placeholder
// row that HitTest checks 25 to 44 pixels below the block top.
constexpr int EMPTY_BLOCK_HEIGHT = 46;
// Added after every block by BlockHeight. RecalcLayout takes one gap back off the total, so the
// last block ends flush.
constexpr int BLOCK_GAP = 2;
constexpr int EXPAND_BOX_SIZE = 14;
// Band that ScrollToShow keeps the selected row within. 80 equals MUSIC_LIST_TOP, and 540 is the
// last pixel row of the 461-tall view (80 + 461 = 541).
constexpr int VISIBLE_TOP = 80;
constexpr int VISIBLE_BOTTOM = 540;

// Each key here is the name that the rest of the planner uses to grey buttons (SetButtonDisabled)
// and to bind commands (m_ToolCommands). Renaming one means renaming it everywhere. Only MoveUp
// and MoveDown carry a second, non-empty id triple.
const CToolButtonSpec MUSIC_BUTTONS[] = {
    {"AddSongCategory", "Add a new heading", 60, 3, 37, 21, {721, 720, 724}, {}},
    {"AddSong", "Add song to heading", 99, 3, 26, 21, {719, 723, 722}, {}},
    {"Edit", "Edit", 132, 4, 24, 19, {399, 397, 400}, {}},
    {"Delete", "Delete", 157, 4, 26, 19, {405, 403, 406}, {}},
    {"MoveUp", "Move Heading Up", 195, 4, 25, 19, {445, 443, 441}, {446, 444, 442}},
    {"MoveDown", "Move Heading Down", 223, 4, 23, 19, {451, 449, 452}, {447, 450, 448}},
    {"AttachFile", "Link a music file from your computer", 261, 3, 23, 21, {726, 727, 728}, {}},
};

// Argument order is point, then left, top, width, height, as every caller in this file passes
// them.
bool Inside(int x, int y, int left, int top, int width, int height)
{
    return PointInRect(x, y, left, top, width, height);
}

} // namespace

// The twin is held by reference, so it must outlive the screen. Tool commands are bound here, once
// per object, while the button creation in OnInitDialog is guarded by m_ElementsCreated.
frmMusicPlanner::frmMusicPlanner(const CMusicTwin& twin, CWnd* parent)
    : frmPlannerScreen(parent, twin.m_ScreenKey, twin.m_UpToKey), m_Twin(twin)
{
    m_WheelScrollsList = true;
    m_ScrollVisible = MUSIC_VIEW_HEIGHT;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

frmMusicPlanner::~frmMusicPlanner() = default;

// The twin's prefix picks which set of tables this screen reads. The service and reception screens
// share one class but keep separate stored lists.
CString frmMusicPlanner::Table(const char* kind) const
{
    return CString(m_Twin.m_Prefix) + kind;
}

BOOL frmMusicPlanner::OnInitDialog()
{
    m_ScrollToHeading = false;
    m_ScrollToSong = false;
    RecordHit(m_Twin.m_Counter);
    m_HeadingCount = 0;
    GetHelpStage(m_Twin.m_FormName);

    InitPlannerFrame(m_Twin.m_Heading);
    // Three fixed caption dividers plus the one position in which the twin tables differ. Each is
    // appended after any dividers already counted.
    const int dividers[] = {53, 186, 252, m_Twin.m_FourthDivider};
    for (int x : dividers)
        m_CaptionDividers[m_CaptionDividerCount++] = x;

    m_ScrollBar.m_X = SCROLL_BAR_X;
    m_ScrollBar.m_Y = MUSIC_LIST_TOP;
    m_ScrollBar.m_Width = SCROLL_BAR_WIDTH;
    m_ScrollBar.m_TrackLength = MUSIC_VIEW_HEIGHT;

    if (!m_ElementsCreated) {
        m_ToolButtons.AddButtons(MUSIC_BUTTONS, TIP_COLOUR, this);
        m_ToolButtons.AddButton("Print", 860, 861, 860, m_Twin.m_PrintX, 4, 22, 19, TIP_COLOUR, m_Twin.m_PrintTip,
                                this, 0);
        m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, m_Twin.m_PrintToFileX, 4, 38, 19, TIP_COLOUR,
                                m_Twin.m_PrintToFileTip, this, 0);
        AddHelpButton(0, 0);
        m_ElementsCreated = true;
    }
    frmBase::OnInitDialog();

    // No row is selected before loading, so every button that acts on a selection starts greyed.
    // AddSongCategory, Print, PrintToFile and Help stay usable.
    for (const char* key : {"AttachFile", "AddSong", "Edit", "Delete", "MoveUp", "MoveDown"})
        m_ToolButtons.SetButtonDisabled(key, true);
    SetInitialFocus();
    LoadHeadings();
    // The same rectangle HitTest uses as the list band (x 15 to 507, y 80 to 541).
    m_ListRegion.CreateRectRgn(15, 80, 507, 541);
    LoadSponsoredLinks(m_Twin.m_SponsoredKey, 518, 39, 507);
    return TRUE;
}

// The dialog's own Enter and Escape do nothing to a screen.
void frmMusicPlanner::OnOK() {}

void frmMusicPlanner::OnCancel() {}

// --- loading and layout

void frmMusicPlanner::LoadHeadings()
{
    CDbRecordsetPtr headings;
    // Headings come back in MyIndex order. That order is the on-screen order, and the one MoveUp
    // and MoveDown change.
    OpenRecordset(headings, CString::Formatted("SELECT * FROM %s ORDER BY MyIndex", Table("MusicSongCategories")));
    for (; headings && !headings->IsEOF(); headings->MoveNext()) {
        SetCurrentRecordset(headings); // the songs' reads make their own set current
        const CString notes = ReadFieldString("MyNotes");
        const CString title = ReadFieldString("Title");
        const int id = ReadFieldInt("ID");
        // LoadHeadings only appends and never clears, so callers that reload must empty m_Headings
        // first. m_HeadingCount is refreshed on each add so that count - 1 indexes the heading
        // just added.
        m_Headings.Add(CMusicHeading());
        m_HeadingCount = m_Headings.GetSize();
        m_Headings[m_HeadingCount - 1].LoadSongs(m_Twin.m_IsReception, id, title, notes);
    }
    RecalcLayout();
}

void frmMusicPlanner::ReloadHeadings()
{
    // Fold, selection and song selection are remembered by database ID rather than position. For
    // example, if heading 7 was expanded and selected at position 2 and now loads at position 3,
    // it is still expanded and selected there.
    std::vector<int> expanded;
    int selectedHeading = 0;
    int selectedSong = 0;
    for (const CMusicHeading& heading : m_Headings) {
        if (heading.m_Expanded)
            expanded.push_back(heading.m_ID);
        if (heading.m_Selected)
            selectedHeading = heading.m_ID;
        for (const CMusicSong& song : heading.m_Songs)
            if (song.m_Selected)
                selectedSong = song.m_ID;
    }
    // Cleared here because LoadHeadings appends to whatever is already held.
    m_Headings.RemoveAll();
    m_HeadingCount = 0;
    LoadHeadings();
    for (CMusicHeading& heading : m_Headings) {
        heading.m_Expanded = std::find(expanded.begin(), expanded.end(), heading.m_ID) != expanded.end();
        heading.m_Selected = heading.m_ID == selectedHeading;
        for (CMusicSong& song : heading.m_Songs)
            song.m_Selected = song.m_ID == selectedSong;
    }
    // The selected row may now be first or last where it was not before, so the move buttons are
    // recomputed from the restored selection.
    FollowSelection();
    RecalcLayout();
}

// Worked heights: a heading with 3 songs is 27 + 19 × 3 + 2 = 86. An empty heading is 46 + 2 = 48.
// A folded one is 27 + 2 = 29. Folding counts only when the twin is expandable; otherwise
// m_Expanded is ignored here.
int frmMusicPlanner::BlockHeight(const CMusicHeading& heading) const
{
    if (m_Twin.m_Expandable && !heading.m_Expanded)
        return HEADING_ROW_HEIGHT + BLOCK_GAP;
    if (heading.m_SongCount == 0)
        return EMPTY_BLOCK_HEIGHT + BLOCK_GAP;
    return HEADING_ROW_HEIGHT + MUSIC_SONG_HEIGHT * heading.m_SongCount + BLOCK_GAP;
}

void frmMusicPlanner::RecalcLayout()
{
    int total = 0;
    for (const CMusicHeading& heading : m_Headings)
        total += BlockHeight(heading);
    // For example, blocks of 86 and 48 give 134, and subtracting the trailing gap gives a scroll
    // total of 132.
    m_ScrollTotal = total - BLOCK_GAP;
    // The total may have shrunk, for example after folding or deleting. Clamping keeps the current
    // offset inside the new range before the repaint.
    ClampScrollOffset();
    Invalidate(FALSE);
}

int frmMusicPlanner::ScrollBarWidth() const
{
    // A hidden scroll bar yields 0, so HitTest widens every row's hit area by those 20 pixels.
    return m_ScrollBar.m_Visible ? SCROLL_BAR_WIDTH : 0;
}

// --- hit test and pointer

void frmMusicPlanner::HitTest(int x, int y)
{
    // Reset first, so a point off every row reports nothing. m_HitHeading and m_HitSong are left
    // unchanged in that case and mean nothing until a hit sets them again.
    m_HitKind = MUSIC_HIT_NOTHING;
    const int sb = ScrollBarWidth();
    // A point on a visible scroll bar hits no row, so clicks there belong to the bar alone.
    if (sb && Inside(x, y, SCROLL_BAR_X, MUSIC_LIST_TOP, SCROLL_BAR_WIDTH, MUSIC_VIEW_HEIGHT))
        return;
    // Rows scrolled out of the list cannot be hit from the bands around it.
    if (!Inside(x, y, 15, MUSIC_LIST_TOP, 507 - 15, 541 - MUSIC_LIST_TOP))
        return;
    const CMusicListGeometry& g = m_Twin.m_List;
    const int s = m_ScrollOffset;
    // listY walks down the list in unscrolled coordinates, and top converts it to window
    // coordinates. For example, with an offset of 50 the first block's top is 80 − 50 = 30, above
    // the list band, where the earlier band check rejects any point.
    int listY = MUSIC_LIST_TOP;
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        const int top = listY - s;
        const int n = heading.m_SongCount;
        const bool folded = m_Twin.m_Expandable && !heading.m_Expanded;
        // Advanced before any continue, so every path below moves on to the next block.
        listY += BlockHeight(heading);
        if (m_Twin.m_Expandable) {
            // The expand box is a 14-pixel square at x 17, 4 pixels below the block top.
            const int boxTop = top + 4;
            const bool inBox = Inside(x, y, 17, boxTop, EXPAND_BOX_SIZE, EXPAND_BOX_SIZE);
            // Called for every heading, hit or not, so the heading that owns the tip can release
            // it once the pointer leaves its box.
            UpdateExpandTip(h, inBox, boxTop);
            if (folded) {
                if (Inside(x, y, g.m_BlockX, top, 478 - sb, HEADING_ROW_HEIGHT)) {
                    m_HitKind = MUSIC_HIT_HEADING;
                    m_HitHeading = h;
                }
            }
            // Checked after the folded-row test, so the box wins over the heading row it sits on.
            if (inBox) {
                m_HitKind = MUSIC_HIT_EXPAND_BOX;
                m_HitHeading = h;
            }
            // A folded heading shows no songs, and the box itself is not a row, so neither can hit
            // any song.
            if (folded || inBox)
                continue;
        }
        if (n == 0) {
            // The placeholder row of an empty heading starts 25 below the block top and is one
            // song row tall. When the twin says the placeholder does not select, the pointer there
            // hits nothing, even though it lies inside the heading's block.
            const bool onPlaceholder = Inside(x, y, g.m_HitRowX, top + 26 - 1, g.m_HitRowWidth, MUSIC_SONG_HEIGHT);
            if (onPlaceholder && !m_Twin.m_PlaceholderSelects) {
                m_HitKind = MUSIC_HIT_NOTHING;
            } else if (Inside(x, y, g.m_BlockX, top, g.m_HitBlockWidth - sb, EMPTY_BLOCK_HEIGHT)) {
                m_HitKind = MUSIC_HIT_HEADING;
                m_HitHeading = h;
            }
            continue;
        }
        // A point inside the block first counts as the heading. A song row then overrides that,
        // and a file icon overrides the song row, because each later match overwrites m_HitKind.
        if (!Inside(x, y, g.m_BlockX, top, g.m_HitBlockWidth - sb, HEADING_ROW_HEIGHT + MUSIC_SONG_HEIGHT * n))
            continue;
        m_HitKind = MUSIC_HIT_HEADING;
        m_HitHeading = h;
        for (int j = 0; j < n; ++j) {
            // Song j starts 26 + 19j below the block top, and its hit band starts one pixel
            // higher. For example, with top 100 and j 2, rowTop is 164 and the band covers 163 to
            // 181.
            const int rowTop = top + 26 + MUSIC_SONG_HEIGHT * j;
            if (Inside(x, y, g.m_HitRowX, rowTop - 1, g.m_HitRowWidth, MUSIC_SONG_HEIGHT)) {
                m_HitKind = MUSIC_HIT_SONG;
                m_HitSong = j;
            }
            // The 14 × 17 icon counts only on songs with a linked file, so a song without one can
            // only be hit as a song.
            if (!heading.m_Songs[j].m_AttachedFile.IsEmpty() && Inside(x, y, g.m_IconX, rowTop, 14, 17)) {
                m_HitKind = MUSIC_HIT_FILE_ICON;
                m_HitSong = j;
            }
        }
    }
}

// The element tip says what the expand box under the pointer will do.
void frmMusicPlanner::UpdateExpandTip(int heading, bool inBox, int boxTop)
{
    const bool owned = m_TipHeading == heading;
    if (inBox) {
        // Already showing for this heading, so the tip is not restarted on every pointer move
        // inside the box.
        if (owned && m_ElementTip.m_Shown)
            return;
        // The wording follows the heading's current fold, so it reads "Collapse" when the heading
        // is open.
        m_ElementTip.m_Text = m_Headings[heading].m_Expanded ? "Collapse" : "Expand";
        m_ElementTip.m_X = 35;
        m_ElementTip.m_Y = boxTop;
        m_TipHeading = heading;
        m_ElementTip.RestartTimer();
    } else if (owned) {
        m_ElementTip.m_Shown = false;
        m_TipHeading = NO_TIP_OWNER;
        m_ElementTip.StopTimer();
        Invalidate(FALSE);
    }
}

void frmMusicPlanner::OnMouseMove(UINT flags, CPoint point)
{
    HitTest(point.x, point.y);
    // Every icon's hover flag is cleared, then at most the one under the pointer is set.
    // OpenAttachedFiles relies on this on the next click.
    for (CMusicHeading& heading : m_Headings)
        for (CMusicSong& song : heading.m_Songs)
            song.m_FileIconHovered = false;
    if (m_HitKind == MUSIC_HIT_FILE_ICON)
        m_Headings[m_HitHeading].m_Songs[m_HitSong].m_FileIconHovered = true;

    // lit is true if anything was highlighted before this move or is now. This lets one repaint
    // erase the old highlight and draw the new one, and skips the repaint when neither exists.
    bool lit = false;
    for (CMusicHeading& heading : m_Headings) {
        lit = lit || heading.m_Hovered;
        heading.m_Hovered = false;
        for (CMusicSong& song : heading.m_Songs) {
            lit = lit || song.m_Hovered;
            song.m_Hovered = false;
        }
    }
    if (m_HitKind == MUSIC_HIT_HEADING) {
        m_Headings[m_HitHeading].m_Hovered = true;
        lit = true;
    } else if (m_HitKind == MUSIC_HIT_SONG) {
        m_Headings[m_HitHeading].m_Songs[m_HitSong].m_Hovered = true;
        lit = true;
    }
    if (lit)
        Invalidate(FALSE);

    if (m_Twin.m_SampleLink.m_HasHover) {
        const CMusicSampleLink& link = m_Twin.m_SampleLink;
        if (Inside(point.x, point.y, link.m_X, link.m_Y, link.m_Width, link.m_Height)) {
            // The hand cursor is set on every move over the link. A repaint happens only when the
            // hover state changes.
            SetCursor(LoadCursor(nullptr, IDC_HAND));
            if (!m_SampleLinkHovered) {
                m_SampleLinkHovered = true;
                Invalidate(FALSE);
            }
        } else if (m_SampleLinkHovered) {
            m_SampleLinkHovered = false;
            Invalidate(FALSE);
        }
    }
    frmBase::OnMouseMove(flags, point);
}

// --- keys and wheel

bool frmMusicPlanner::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    CListKeyActions actions;
    actions.m_Next = [this] { SelectNext(); };
    actions.m_Previous = [this] { SelectPrevious(); };
    actions.m_Delete = [this] { DeleteSelection(); };
    // Returns true when CListKeys handled the key, so the base class never sees it. The Control
    // state and the button bar are passed along with the three list actions.
    if (CListKeys::Run(key, GetKeyState(VK_CONTROL) < 0, m_ToolButtons, actions))
        return true;
    return frmBase::OnKeyDown(key, repeat, flags);
}

// --- selection

void frmMusicPlanner::ClearSelection()
{
    // Callers select exactly one row right after this, which keeps at most one heading or song
    // selected at a time.
    for (CMusicHeading& heading : m_Headings) {
        heading.m_Selected = false;
        for (CMusicSong& song : heading.m_Songs)
            song.m_Selected = false;
    }
}

// Finds the selected row from the top. From song j it moves to song j + 1. From a heading's last
// song it moves to the next heading. From a heading it moves to the next heading, skipping that
// heading's own songs. At the last row nothing changes, and with nothing selected it does nothing.
void frmMusicPlanner::SelectNext()
{
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        for (int j = 0; j < heading.m_SongCount; ++j) {
            if (!heading.m_Songs[j].m_Selected)
                continue;
            if (j + 1 < heading.m_SongCount) {
                ClearSelection();
                heading.m_Songs[j + 1].m_Selected = true;
            } else if (h + 1 < m_HeadingCount) {
                ClearSelection();
                m_Headings[h + 1].m_Selected = true;
                ScrollHeadingIntoView();
            }
            // Repaints even when the selection stayed put, for example on the last row.
            Invalidate(FALSE);
            return;
        }
        if (heading.m_Selected) {
            if (h + 1 < m_HeadingCount) {
                ClearSelection();
                m_Headings[h + 1].m_Selected = true;
                ScrollHeadingIntoView();
            }
            Invalidate(FALSE);
            return;
        }
    }
}

// Mirrors SelectNext. Song 0 goes up to its own heading, song j goes to song j − 1, and heading h
// goes to heading h − 1 rather than to that heading's last song. The first heading stays put.
void frmMusicPlanner::SelectPrevious()
{
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        for (int j = 0; j < heading.m_SongCount; ++j) {
            if (!heading.m_Songs[j].m_Selected)
                continue;
            // Both branches change the selection, so it is cleared before choosing.
            ClearSelection();
            if (j == 0) {
                heading.m_Selected = true;
                ScrollHeadingIntoView();
            } else {
                heading.m_Songs[j - 1].m_Selected = true;
            }
            Invalidate(FALSE);
            return;
        }
        if (heading.m_Selected) {
            if (h > 0) {
                ClearSelection();
                m_Headings[h - 1].m_Selected = true;
                ScrollHeadingIntoView();
            }
            Invalidate(FALSE);
            return;
        }
    }
}

// Uses the last selected heading found and the top and bottom stored on it. With no heading
// selected it neither scrolls nor repaints.
void frmMusicPlanner::ScrollHeadingIntoView()
{
    const CMusicHeading* selected = nullptr;
    for (const CMusicHeading& heading : m_Headings)
        if (heading.m_Selected)
            selected = &heading;
    if (!selected)
        return;
    ScrollToShow(selected->m_PositionY, selected->m_BottomY, VISIBLE_TOP, VISIBLE_BOTTOM);
    ShowScrollRange();
    Invalidate(FALSE);
}

// A song's extent is its stored top plus one row height. ShowScrollRange and the repaint run even
// when no song is selected.
void frmMusicPlanner::ScrollSongIntoView()
{
    for (const CMusicHeading& heading : m_Headings)
        for (const CMusicSong& song : heading.m_Songs)
            if (song.m_Selected)
                ScrollToShow(song.m_PositionY, song.m_PositionY + MUSIC_SONG_HEIGHT, VISIBLE_TOP, VISIBLE_BOTTOM);
    ShowScrollRange();
    Invalidate(FALSE);
}
