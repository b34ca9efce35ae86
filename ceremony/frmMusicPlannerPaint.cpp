// The music planner's paint: the sample-music link, the heading blocks
// with their songs, and the work that needs the painted positions.

#include "ceremony/frmMusicPlanner.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "framework/LineRoutines.h"

namespace {

constexpr UINT FILE_ICONS = 949;   // three 11 x 15 notes: lit, normal, on a lit heading
constexpr UINT EXPAND_MASK = 283;
constexpr UINT COLLAPSE_SIGN = 715;
constexpr UINT EXPAND_SIGN = 370;

void DrawTextIn(CDC* dc, const CString& text, int left, int top, int right, int bottom)
{
    CRect rect(left, top, right, bottom);
    dc->DrawText(text, &rect, DT_LEFT | DT_SINGLELINE);
}

} // namespace

void frmMusicPlanner::OnPaintContent(CDC* dc)
{
    // The link is drawn before the list clip is set, so the list region does not clip it.
    PaintSampleLink(dc);

    dc->SelectClipRgn(&m_ListRegion);
    dc->SetBkMode(TRANSPARENT);
    const int sb = ScrollBarWidth();
    int listY = MUSIC_LIST_TOP;
    // Each block starts at its unscrolled list position minus m_ScrollOffset, and the next one
    // starts BlockHeight further down.
    for (CMusicHeading& heading : m_Headings) {
        PaintHeading(dc, heading, listY - m_ScrollOffset, sb);
        listY += BlockHeight(heading);
    }
    dc->SelectClipRgn(nullptr);

    // These steps run after the blocks are drawn because they use the positions that PaintHeading
    // has just written.
    ShowTutorialStage();
    if (m_ScrollToHeading) {
        // The flag is cleared before scrolling, so a repaint caused by the scroll does not scroll
        // again.
        m_ScrollToHeading = false;
        ScrollHeadingIntoView();
    }
    if (m_ScrollToSong) {
        m_ScrollToSong = false;
        ScrollSongIntoView();
    }
}

void frmMusicPlanner::PaintSampleLink(CDC* dc)
{
    const CMusicSampleLink& link = m_Twin.m_SampleLink;
    int sourceX = 0;
    int sourceY = 0;
    // With hover, the states are stacked in rows (normal at y 0, hovered at m_Height, pressed at 2
    // * m_Height, e.g. 40 for a height of 20). Without hover, the pressed image sits to the right
    // of the normal one.
    if (link.m_HasHover) {
        if (m_SampleLinkPressed)
            sourceY = 2 * link.m_Height;
        else if (m_SampleLinkHovered)
            sourceY = link.m_Height;
    } else if (m_SampleLinkPressed) {
        sourceX = link.m_Width;
    }
    DrawBitmap(dc, link.m_Bitmap, link.m_X, link.m_Y, link.m_Width, link.m_Height, sourceX, sourceY);
}

void frmMusicPlanner::PaintHeading(CDC* dc, CMusicHeading& heading, int y, int sb)
{
    const CMusicListGeometry& g = m_Twin.m_List;
    const int n = heading.m_SongCount;
    const bool folded = m_Twin.m_Expandable && !heading.m_Expanded;
    heading.m_PositionY = y;
    // With 3 songs the block is 27 + 3 * MUSIC_SONG_HEIGHT high. A folded block is only its
    // 27-pixel title bar. An empty one is 46, room for the placeholder strip from y + 26 to y +
    // 43.
    int height = 27 + MUSIC_SONG_HEIGHT * n;
    if (folded)
        height = 27;
    else if (n == 0)
        height = 46;
    // m_PositionY and m_BottomY hold the painted positions that scrolling into view uses. Every
    // width here is narrowed by sb when the scroll bar shows.
    heading.m_BottomY = y + height;

    if (heading.m_Hovered)
        DrawSkinStrip7(dc, g.m_BlockX, y, g.m_BlockWidth - sb, height);
    else
        DrawSkinStrip4(dc, g.m_BlockX, y, g.m_BlockWidth - sb, height);

    dc->SelectObject(&g_FontArial9Bold);
    dc->SetTextColor(RGB(255, 255, 255));
    // The title's rectangle depends on the block's state: folded and empty blocks clip it at 501 -
    // sb and y + 20, a block with songs at 480 - sb and y + 27.
    if (folded)
        DrawTextIn(dc, heading.m_Title, g.m_TitleX, y + 3, 501 - sb, y + 20);
    else if (n == 0)
        DrawTextIn(dc, heading.m_Title, g.m_TitleX, y + g.m_EmptyTitleTop, 501 - sb, y + 20);
    else
        DrawTextIn(dc, heading.m_Title, g.m_TitleX, y + 3, 480 - sb, y + 27);

    if (m_Twin.m_Expandable)
        DrawMaskedBitmap(dc, heading.m_Expanded ? COLLAPSE_SIGN : EXPAND_SIGN, EXPAND_MASK, 20, y + 4, 14, 14, 0, 0);

    dc->SelectObject(&g_FontTahoma85);
    dc->SetTextColor(RGB(0, 0, 0));
    if (!folded && n == 0) {
        if (g.m_PlaceholderStrip == 5)
            DrawSkinStrip5(dc, g.m_SongX, y + 26, g.m_SongWidth - sb, 17);
        else
            DrawSkinStrip1(dc, g.m_SongX, y + 26, g.m_SongWidth - sb, 17);
        DrawTextIn(dc, m_Twin.m_Placeholder, g.m_SongTextX, y + 28, 501 - sb, y + 45);
    }
    if (!folded) {
        for (int j = 0; j < n; ++j) {
            CMusicSong& song = heading.m_Songs[j];
            // Song j's strip starts at y + 26 + j * MUSIC_SONG_HEIGHT, e.g. y + 26 + 2 *
            // MUSIC_SONG_HEIGHT for the third song.
            const int rowY = y + 26 + MUSIC_SONG_HEIGHT * j;
            if (song.m_Hovered)
                DrawSkinStrip5(dc, g.m_SongX, rowY, g.m_SongWidth - sb, 17);
            else
                DrawSkinStrip1(dc, g.m_SongX, rowY, g.m_SongWidth - sb, 17);
            song.m_PositionY = rowY;
            dc->SelectObject(&g_FontTahoma85);
            dc->SetTextColor(RGB(0, 0, 0));
            DrawTextIn(dc, song.m_SongTitle, g.m_SongTextX, rowY + 2, 501 - sb, rowY + 19);
            if (song.m_Selected)
                DrawSelectionFrame(dc, g.m_SongFrameLeft, rowY, g.m_SongFrameRight - sb, rowY + 17);
            if (!song.m_AttachedFile.IsEmpty()) {
                // The note image is lit (x 0) when the pointer is on it, taken from x 22 on a
                // hovered heading, and otherwise taken from x 11.
                const int source = song.m_FileIconHovered ? 0 : (heading.m_Hovered ? 22 : 11);
                DrawBitmap(dc, FILE_ICONS, g.m_IconX, rowY + 2, 11, 15, source, 0);
            }
        }
    }
    // The heading's frame is drawn last, so it lies over its songs' strips.
    if (heading.m_Selected)
        DrawSelectionFrame(dc, g.m_HeadingFrameLeft, y, g.m_HeadingFrameRight - sb, y + height);
}
