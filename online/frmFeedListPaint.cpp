// The feed lists' painting: the choice panel, the rows laid out on every
// paint, the first-paint notice; and the hit zones, scrolling and hover
// that use the positions of the last layout.

#include "online/frmFeedList.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/ListText.h"

namespace {

// The left edge of every row band. PaintEntry and HitTest both use it, so the drawn rows and their
// hit zones move together.
constexpr int ROW_LEFT = 58;
// Same top and bottom as m_ListRect; ScrollEntryIntoView keeps an entry between them.
constexpr int LIST_TOP = 120;
constexpr int LIST_BOTTOM = 540;
// The favourite button is 153 wide when marked and 110 when not; the difference of 43 moves the
// View button left to make room.
constexpr int FAVOURITE_SHIFT = 43;
constexpr COLORREF LINE_COLOUR = 0xD3B287;
// Shown by PaintFetchNotice while the first fetch is pending or running.
const char FETCH_NOTICE[] = "Checking for new articles...\r\n\r\nThis may take a few seconds.";

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

void FillBox(CDC* dc, const CRect& box, COLORREF colour)
{
    dc->FillSolidRect(&box, colour);
}

// A black one-pixel frame round the box, its right and bottom edges included.
void FrameBox(CDC* dc, const CRect& box)
{
    // Width+1 and Height+1 make the frame cover the right and bottom edges; for example,
    // CRect(0,0,10,5) gives 11-pixel lines at y 0 and y 5.
    dc->FillSolidRect(box.left, box.top, box.Width() + 1, 1, RGB(0, 0, 0));
    dc->FillSolidRect(box.left, box.bottom, box.Width() + 1, 1, RGB(0, 0, 0));
    dc->FillSolidRect(box.left, box.top, 1, box.Height() + 1, RGB(0, 0, 0));
    dc->FillSolidRect(box.right, box.top, 1, box.Height() + 1, RGB(0, 0, 0));
}

} // namespace

// The total comes from m_List.m_EntryCount, while the unread figure is counted over the entries
// held.
CString frmFeedList::StatusText() const
{
    int unread = 0;
    for (const CArticleListEntry& entry : m_List.m_Entries)
        unread += entry.m_Read ? 0 : 1;
    return CString::Formatted("Displaying %i items (%i unread)", m_List.m_EntryCount, unread);
}

// Measures the entry's title, and its description once it is open, at the
// width; what was measured at that width stays.
void frmFeedList::MeasureEntry(CDC* dc, CArticleListEntry& entry, int measureWidth)
{
    if (entry.m_MeasuredWidth != measureWidth) {
        int h = 0;
        // With the category in the regular font, only the bold title is measured, in the width
        // left after the "Category: " prefix (at least 1). Otherwise the prefix and title are
        // measured together in bold.
        if (m_Look.m_CategoryRegular) {
            const int categoryWidth = TextWidth(dc, &g_FontTahoma85, entry.m_Category + ": ");
            h = TextHeight(dc, &g_FontTahoma85Bold, entry.m_Title, std::max(1, measureWidth - categoryWidth));
        } else {
            h = TextHeight(dc, &g_FontTahoma85Bold, entry.m_Category + ": " + entry.m_Title, measureWidth);
        }
        entry.m_TitleTextHeight = h;
        entry.m_MeasuredWidth = measureWidth;
    }
    // A closed entry's description takes no room, so it waits until the entry opens.
    if (entry.m_Expanded && entry.m_DescriptionWidth != measureWidth) {
        // An empty description takes no room; any other gets 4 pixels over its text height.
        entry.m_DescriptionHeight =
            entry.m_Description.IsEmpty() ? 0 : TextHeight(dc, &g_FontTahoma85, entry.m_Description, measureWidth) + 4;
        entry.m_DescriptionWidth = measureWidth;
    }
}

// A closed entry needs only its title measured at this width; an open one needs its description at
// this width too.
bool frmFeedList::IsMeasured(const CArticleListEntry& entry, int measureWidth)
{
    return entry.m_MeasuredWidth == measureWidth && (!entry.m_Expanded || entry.m_DescriptionWidth == measureWidth);
}

// The entries down to the bottom of the view are measured, so every entry
// in view and above it stands where it belongs; one below it not measured
// yet counts one line of title (and of description, when open) until the
// measuring timer comes to it, a batch at a time after the paint.
void frmFeedList::LayoutRows(CDC* dc)
{
    // With the scroll bar shown (width 20) the text width is 394, otherwise 414; a change of width
    // remeasures every entry.
    const int measureWidth = 414 - BarWidth();
    // Entries whose top lies above the list bottom, shifted by the scroll offset, are measured
    // now; later ones are left to the timer.
    const int viewBottom = m_ListRect.bottom + m_ScrollOffset;
    // The height of one bold line, counted for entries whose title or description is not measured
    // yet.
    const int oneLine = TextHeight(dc, &g_FontTahoma85Bold, "A", measureWidth);
    bool unmeasured = false;
    int running = 0;
    for (CArticleListEntry& entry : m_List.m_Entries) {
        // running is the previous entry's bottom minus 117, so each entry starts 6 pixels below
        // the last and the first starts at 123. For example, a closed entry at 123 with a 14-pixel
        // title ends at 123+18+4 = 145, and the next starts at 151.
        entry.m_Top = m_ListRect.top + running + 3;
        if (entry.m_Top <= viewBottom)
            MeasureEntry(dc, entry, measureWidth);
        const bool measured = IsMeasured(entry, measureWidth);
        unmeasured = unmeasured || !measured;
        const int h = entry.m_MeasuredWidth == measureWidth ? entry.m_TitleTextHeight : oneLine;
        int description = entry.m_DescriptionHeight;
        if (entry.m_Expanded && entry.m_DescriptionWidth != measureWidth)
            description = entry.m_Description.IsEmpty() ? 0 : oneLine + 4;
        entry.m_TitleHeight = h + 8;
        const int band = h + 4;
        // An open entry adds its description and 33 pixels for the details and button row; a
        // closed one adds only 4.
        entry.m_Bottom = entry.m_Top + band + (entry.m_Expanded ? description + 33 : 4);
        running = entry.m_Bottom - 117;
    }
    // A zero-period timer measures the rest in batches after this paint; OnTimer stops it once
    // every entry is measured.
    if (unmeasured)
        SetTimer(FEED_MEASURE_TIMER, 0);
}

bool frmFeedList::MeasureMoreEntries()
{
    // Measures with the memory DC when it has a handle, otherwise with a temporary DC compatible
    // with the screen.
    CDC* dc = m_MemDC.get();
    CDC measuring;
    if (!dc || !dc->GetSafeHdc()) {
        measuring.CreateCompatibleDC(nullptr);
        dc = &measuring;
    }
    const int measureWidth = 414 - BarWidth();
    int measured = 0;
    for (CArticleListEntry& entry : m_List.m_Entries) {
        if (IsMeasured(entry, measureWidth))
            continue;
        // Returns false on finding a 101st unmeasured entry, so a list with exactly 100 left
        // reports done in the same tick.
        if (measured == MEASURE_BATCH)
            return false;
        MeasureEntry(dc, entry, measureWidth);
        ++measured;
    }
    return true;
}

void frmFeedList::OnPaintContent(CDC* dc)
{
    // The choice panel: a light band behind the status text and a darker box behind the
    // drop-downs.
    FillBox(dc, CRect(255, 39, 508, 62), 0xFDF0DF);
    FillBox(dc, CRect(35, 59, 508, 113), 0xFBDAAF);
    {
        CPen pen(PS_SOLID, 1, LINE_COLOUR);
        CPen* old = dc->SelectObject(&pen);
        // One pen path draws the choice panel's outline, then runs down the left side and round
        // the list frame.
        Line(dc, 35, 58, 508, 58);
        dc->LineTo(508, 113);
        dc->LineTo(35, 113);
        dc->LineTo(35, 58);
        dc->LineTo(35, 546);
        dc->LineTo(508, 546);
        dc->LineTo(508, 58);
        dc->SelectObject(old);
    }
    DrawBitmap(dc, m_Look.m_HeadingBitmap, 10, 35, m_Look.m_HeadingWidth, 45, 0, 0);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    DrawTextIn(dc, &g_FontTahoma85Bold, "Category:", CRect(59, 70, 118, 87), DT_LEFT);
    DrawTextIn(dc, &g_FontTahoma85Bold, "Sort By:", CRect(322, 70, 450, 87), DT_LEFT);
    DrawTextIn(dc, &g_FontTahoma85Bold, "Filter:", CRect(59, 92, 450, 140), DT_LEFT);
    DrawTextIn(dc, &g_FontTahoma85Bold, StatusText(), CRect(m_Look.m_StatusLeft, 42, 494, 65), DT_LEFT);

    // Rows draw only inside the list region until the window region is selected again below.
    dc->SelectClipRgn(&m_ListRegion);
    // Layout runs on every paint, so clicks and hover use the positions from the last paint.
    LayoutRows(dc);
    int running = 0;
    for (CArticleListEntry& entry : m_List.m_Entries) {
        // The list region clips the rest: only entries that reach into it
        // are drawn.
        const bool inView = entry.m_Bottom - m_ScrollOffset >= m_ListRect.top &&
                            entry.m_Top - m_ScrollOffset <= m_ListRect.bottom;
        if (inView)
            PaintEntry(dc, entry, running);
        // Passes the previous entry's bottom minus 117 to PaintEntry, the same running value
        // LayoutRows uses.
        running = entry.m_Bottom - 117;
    }
    // Set by an expand toggle or by the end of measuring. UpdateScrollRange invalidates the
    // window, so one more paint follows.
    if (m_List.m_LayoutChanged) {
        m_List.m_LayoutChanged = false;
        UpdateScrollRange();
    }
    dc->SelectClipRgn(&m_WindowRegion);
    // The notice covers the list while this kind has not been fetched yet or while a fetch runs.
    if (!*m_Kind.m_Fetched || m_Fetching)
        PaintFetchNotice(dc);
    if (!*m_Kind.m_Fetched && !m_Fetching) {
        // Set before queueing, so any repaint before the queued call runs does not queue a second
        // fetch.
        m_Fetching = true; // one fetch queued
        RunAfterPaint([this] { Fetch(); });
    }
}

void frmFeedList::PaintEntry(CDC* dc, CArticleListEntry& entry, int running)
{
    const int bar = BarWidth();
    const int left = ROW_LEFT;
    const int width = 444 - bar;
    const int y0 = entry.m_Top - m_ScrollOffset;
    const int shift = entry.m_Favourite ? FAVOURITE_SHIFT : 0;
    // band is the title height minus 4, which is the title text height plus 4.
    const int band = entry.m_TitleHeight - 4;
    if (entry.m_Expanded)
        DrawSkinStrip3(dc, left, y0, width, entry.m_Bottom - entry.m_Top);
    // Draws the mask with SRCAND, then the open or closed box with SRCPAINT, so the box lands on
    // the row without a background square.
    DrawBitmap(dc, 283, left - 18, y0 + 4, 14, 14, 0, 0, SRCAND);
    DrawBitmap(dc, entry.m_Expanded ? 715 : 370, left - 18, y0 + 4, 14, 14, 0, 0, SRCPAINT);
    // Here running is the previous entry's bottom minus 117; an open entry with running at or
    // beyond the offset plus 521 gets only its strip and box.
    if (entry.m_Expanded && running >= m_ScrollOffset + 521)
        return; // far below the view
    DrawSkinStrip5(dc, left, y0, width, band + 4);
    int k = 0;
    // The unread, favourite and star-rated icons come in that order, and each one shown takes 14
    // pixels. With unread and favourite shown, k is 28 and the category text starts at 92.
    for (auto [shown, bitmap] : {std::pair{!entry.m_Read, 1027u}, std::pair{entry.m_Favourite, 1030u},
                                 std::pair{entry.m_StarRated, 1029u}}) {
        if (!shown)
            continue;
        DrawBitmap(dc, bitmap, left + 3 + k, y0 + 4, 12, 12, 0, 0);
        k += 14;
    }
    dc->SetTextColor(RGB(0, 0, 0));
    const CString category = entry.m_Category + ": ";
    const CRect titleRect(left + k + 6, y0 + 3, left + width - 12, y0 + 200);
    DrawTextIn(dc, &g_FontTahoma85, category, titleRect, DT_WORDBREAK);
    // The bold title starts where the regular-font category prefix ends.
    const int categoryRight = titleRect.left + TextWidth(dc, &g_FontTahoma85, category);
    DrawTextIn(dc, &g_FontTahoma85Bold, entry.m_Title, CRect(categoryRight, y0 + 3, left + width - 6, y0 + 200),
               DT_WORDBREAK);
    if (entry.m_Expanded) {
        CPen pen(PS_SOLID, 1, LINE_COLOUR);
        CPen* old = dc->SelectObject(&pen);
        Line(dc, left, y0 + band + 4, left + width, y0 + band + 4);
        dc->SelectObject(old);
        // The details are the description, then the date added and views on one line, then the
        // website.
        const CString details = CString::Formatted(
            "%s\r\nDate Added: %i %s %i, %i Views\r\n%s", entry.m_Description.ToUtf8().c_str(), entry.m_DateAddedDay,
            MonthName(entry.m_DateAddedMonth).ToUtf8().c_str(), entry.m_DateAddedYear, entry.m_Views,
            entry.m_Website.ToUtf8().c_str());
        DrawTextIn(dc, &g_FontTahoma85, details,
                   CRect(left + 6, y0 + band + 6, left + width - 12, y0 + band + entry.m_DescriptionHeight + 38),
                   DT_WORDBREAK);
        // The View and favourite buttons sit 22 pixels above the entry's bottom, within the 33
        // pixels LayoutRows adds to open entries.
        const int buttonTop = entry.m_Bottom - m_ScrollOffset - 22;
        DrawBitmap(dc, entry.m_ViewHover ? 1033 : 1034, left + width - shift - 157, buttonTop, 45, 20, 0, 0);
        if (entry.m_Favourite)
            DrawBitmap(dc, entry.m_FavouriteHover ? 1036 : 1035, left + width - 43 - 112, buttonTop, 153, 20, 0, 0);
        else
            DrawBitmap(dc, entry.m_FavouriteHover ? 1031 : 1032, left + width - 112, buttonTop, 110, 20, 0, 0);
    }
    // Two nested black frames give a two-pixel border round the selected entry.
    if (entry.m_Selected) {
        const int bottom = entry.m_Bottom - m_ScrollOffset;
        FrameBox(dc, CRect(left - 1, y0, left + width, bottom));
        FrameBox(dc, CRect(left - 2, y0 - 1, left + width + 1, bottom + 1));
    }
}

void frmFeedList::PaintFetchNotice(CDC* dc)
{
    // A 242 by 104 box, its top 30 pixels a skin strip, framed twice.
    FillBox(dc, CRect(294, 224, 536, 328), 0xECCBB3);
    DrawSkinStrip1(dc, 294, 224, 242, 30);
    FrameBox(dc, CRect(294, 224, 536, 328));
    FrameBox(dc, CRect(295, 225, 535, 327));
    dc->SetTextColor(RGB(0, 0, 0));
    DrawTextIn(dc, &g_FontTahoma85Bold, FETCH_NOTICE, CRect(294, 236, 536, 340), DT_CENTER);
}

void frmFeedList::UpdateScrollRange()
{
    // For example, a last entry ending at 600 gives a total of 486, and an empty list gives 0.
    // Clamping keeps the offset in range after the list shrinks.
    m_ScrollTotal = m_List.m_Entries.empty() ? 0 : m_List.m_Entries.back().m_Bottom - 114;
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmFeedList::HitTest(CPoint point)
{
    // Starts from nothing, so a point over no zone keeps no hit from an earlier call.
    m_HitInfo.m_HitCode = FEED_HIT_NOTHING;
    const CScrollBarElement& scroll = m_ScrollBar;
    // Points on the visible scroll bar track hit nothing.
    if (scroll.m_Visible && PointInRect(point.x, point.y, scroll.m_X, scroll.m_Y, scroll.m_Width, scroll.m_TrackLength))
        return;
    const int bar = BarWidth();
    for (int i = 0; i < static_cast<int>(m_List.m_Entries.size()); ++i) {
        const CArticleListEntry& entry = m_List.m_Entries[static_cast<size_t>(i)];
        const int t = entry.m_Top - m_ScrollOffset;
        const int u = entry.m_Bottom - m_ScrollOffset;
        // Later zones overwrite earlier ones, so the order body, expand box, title, buttons gives
        // the buttons priority; where entries overlap, the last one wins.
        auto hit = [&](int code) {
            m_HitInfo.m_HitCode = code;
            m_HitInfo.m_HitRowID = entry.m_ID;
        };
        if (PointInRect(point.x, point.y, ROW_LEFT, t, 444 - bar, u - t))
            hit(FEED_HIT_BODY);
        if (PointInRect(point.x, point.y, 41, t + 5, 14, 14)) {
            hit(FEED_HIT_EXPAND_BOX);
            // The tip restarts only when it is not already up for this entry, so moving within the
            // box does not reset its timer.
            if (!(m_ElementTip.m_Shown && m_ExpandTipEntry == i)) {
                m_ElementTip.m_Text = entry.m_Expanded ? "Contract" : "Expand";
                m_ElementTip.m_X = 59;
                m_ElementTip.m_Y = t;
                m_ExpandTipEntry = i;
                m_ElementTip.RestartTimer();
            }
        } else if (m_ExpandTipEntry == i) {
            m_ElementTip.m_Shown = false;
            Invalidate(FALSE);
            m_ExpandTipEntry = -1;
            m_ElementTip.StopTimer();
        }
        // The title zone starts at 55 and stays 444 wide whether or not the scroll bar shows.
        if (PointInRect(point.x, point.y, 55, t, 444, entry.m_TitleHeight))
            hit(FEED_HIT_TITLE);
        if (entry.m_Expanded) {
            const int shift = entry.m_Favourite ? FAVOURITE_SHIFT : 0;
            // Uses the same shift as PaintEntry, so a favourite entry's View zone moves left 43
            // pixels and its favourite zone widens by 43.
            if (PointInRect(point.x, point.y, 342 - bar - shift, u - 22, 45, 20))
                hit(FEED_HIT_VIEW);
            if (PointInRect(point.x, point.y, 387 - bar - shift, u - 22, 116 + shift, 20))
                hit(FEED_HIT_FAVOURITE);
        }
    }
}

void frmFeedList::ScrollEntryIntoView(int index)
{
    const CArticleListEntry& entry = m_List.m_Entries[static_cast<size_t>(index)];
    const int before = m_ScrollOffset;
    // Passes the entry's on-screen top and bottom; the scroll range is shown again only when the
    // offset moved.
    ScrollToShow(entry.m_Top - m_ScrollOffset, entry.m_Bottom - m_ScrollOffset, LIST_TOP, LIST_BOTTOM);
    if (m_ScrollOffset != before)
        ShowScrollRange();
    Invalidate(FALSE);
}

void frmFeedList::TrackHover(int code, bool CArticleListEntry::*hover)
{
    for (CArticleListEntry& entry : m_List.m_Entries) {
        // Only the entry under the pointer, and only for the matching zone, gets the flag; the
        // window is invalidated only where a flag changed.
        const bool on = m_HitInfo.m_HitCode == code && entry.m_ID == m_HitInfo.m_HitRowID;
        if (entry.*hover != on) {
            entry.*hover = on;
            Invalidate(FALSE);
        }
    }
}

void frmFeedList::OnMouseMove(UINT flags, CPoint point)
{
    frmBase::OnMouseMove(flags, point);
    if (FollowChangedThumb())
        Invalidate(FALSE);
    HitTest(point);
    const int code = m_HitInfo.m_HitCode;
    // The hand cursor marks the zones where a click opens or marks; the body and the expand box
    // keep the normal cursor.
    if (code == FEED_HIT_VIEW || code == FEED_HIT_TITLE || code == FEED_HIT_FAVOURITE)
        SetCursor(LoadCursor(nullptr, IDC_HAND));
    TrackHover(FEED_HIT_VIEW, &CArticleListEntry::m_ViewHover);
    TrackHover(FEED_HIT_FAVOURITE, &CArticleListEntry::m_FavouriteHover);
}
