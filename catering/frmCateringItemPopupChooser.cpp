// The guest chooser inside the catering item popups: its picture, and the
// mouse handed to it while the item is charged per head.

#include "framework/ShapeDrawing.h"
#include "catering/frmCateringItemPopup.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"

using namespace ShapeDrawing;

namespace {

constexpr UINT kMoveButtonsBitmap = 876; // 4 buttons x normal, hover, pressed; 38 x 20
constexpr UINT kArrowsBitmap = 877;      // left then right arrow x 3 looks; 13 x 16
constexpr UINT kLettersBitmap = 1007;    // the letter cells, 13 wide
// Source x in the letters bitmap of the blank cell, drawn where a guest doesn't show a letter.
constexpr int kBlankLetterX = 65;

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kListFill = RGB(179, 203, 236);
const COLORREF kBandFill = RGB(210, 224, 244);

} // namespace

// Paints the chooser back to front: the frame strip and captions, the two list boxes with their
// bands, the four page arrows, both lists' rows, the selected and total counts, the four move
// buttons, then each visible scroll bar over the rows. Layout must run first because the rows take
// their spans from it.
void frmCateringItemPopup::PaintChooser(CDC* dc)
{
    m_Chooser.Layout(); // before the rows, which it places
    DrawSkinStrip4(dc, 25, 125, 530, 319);
    DrawLabel(dc, "Not Yet Included", CRect(93, 131, 300, 150), g_FontTahoma85Bold, kWhite, DT_LEFT);
    DrawLabel(dc, "Included", CRect(402, 131, 555, 150), g_FontTahoma85Bold, kWhite, DT_LEFT);
    const int boxLeft[2] = {30, 315};
    const int boxRight[2] = {267, 551};
    for (int list = 0; list < 2; ++list) {
        int left = boxLeft[list];
        int right = boxRight[list];
        DrawBox(dc, CRect(left, 152, right, 419), kListFill);
        DrawBox(dc, CRect(left, 153, right, 171), kBandFill);
        DrawBox(dc, CRect(left, 418, right, 438), kBandFill);
        DrawLine(dc, kWhite, {CPoint(right - 2, 153), CPoint(left + 1, 153), CPoint(left + 1, 170)});
        DrawLine(dc, kWhite, {CPoint(right - 2, 419), CPoint(left + 1, 419), CPoint(left + 1, 436)});
        DrawLabel(dc, "Showing " + m_Chooser.m_Filter[static_cast<size_t>(list)], CRect(left, 155, right, 171),
                 g_FontTahoma85Bold, kBlack, DT_CENTER | DT_TOP);
    }
    const int arrowX[4] = {33, 251, 320, 534};
    for (int arrow = 0; arrow < 4; ++arrow) {
        // Arrows read m_State from PrevLeft on. Even arrows use the left-arrow looks at x 0 and
        // odd ones the right-arrow looks at 39, 13 pixels per look: arrow 1 in look 2 reads from
        // 39 + 26 = 65.
        int frame = m_Chooser.m_State[CGuestChooser::PrevLeft + arrow];
        int sourceX = (arrow % 2 == 0 ? 0 : 39) + 13 * frame;
        DrawBitmap(dc, kArrowsBitmap, arrowX[arrow], 154, 13, 16, sourceX, 0);
    }
    PaintRows(dc, CGuestChooser::NotIncluded);
    PaintRows(dc, CGuestChooser::Included);
    DrawLabel(dc, m_Chooser.SelectedText(), CRect(112, 420, 261, 442), g_FontTahoma85Bold, kBlack, DT_RIGHT | DT_TOP);
    DrawLabel(dc, m_Chooser.TotalText(), CRect(380, 420, 545, 442), g_FontTahoma85Bold, kBlack, DT_RIGHT | DT_TOP);
    for (int button = 0; button < 4; ++button) {
        // Move buttons read m_State 0 to 3. Each button owns 114 pixels of the bitmap, three looks
        // of 38: button 2 in look 2 reads from 228 + 76 = 304 and sits at y 276 + 44 = 320.
        int frame = m_Chooser.m_State[button];
        DrawBitmap(dc, kMoveButtonsBitmap, 272, 276 + 22 * button, 38, 20, 114 * button + 38 * frame, 0);
    }
    for (CScrollBarElement& bar : m_Chooser.m_ScrollBar)
        if (bar.m_Visible)
            bar.Paint(dc);
}

void frmCateringItemPopup::PaintRows(CDC* dc, int list)
{
    const bool left = list == CGuestChooser::NotIncluded;
    const int areaLeft = left ? 31 : 316;
    // Clips to the inside of the list, so a row scrolled partly past a band is cut at the band's
    // edge.
    dc->IntersectClipRect(areaLeft, 171, left ? 265 : 549, 417);
    const int barX = left ? 35 : 320;
    const int textLeft = left ? (m_IsEdit ? 55 : 43) : 340;
    const int textRight = left ? 246 : 531;
    const int scroll = m_Chooser.m_Scroll[static_cast<size_t>(list)];
    const CArray<CGuestRecord>& guests = m_Chooser.List(list);
    for (int i = 0; i < guests.GetSize(); ++i) {
        const CGuestRecord& guest = guests[i];
        const CRowStates& rows = m_Chooser.m_Rows;
        if (!rows.IsShown(guest.m_ID))
            continue;
        // The row's span top in list coordinates, moved down by the list top and up by the scroll.
        // Rows wholly above 171 or below 417 are skipped, not only clipped.
        int y = CGuestChooser::kListTop + rows.Span(guest.m_ID).m_Top - scroll;
        if (y + 14 < 171 || y > 417)
            continue;
        // Selected wins over hovered: a row that is both takes strip 4.
        DrawSkinStrip(rows.IsSelected(guest.m_ID) ? 4 : rows.IsHovered(guest.m_ID) ? 5 : 1, dc, barX, y, 134, 14);
        DrawLabel(dc, guest.m_LastName + ", " + guest.m_FirstName, CRect(textLeft, y, textRight, y + 13),
                 g_FontTahoma85, kBlack, DT_LEFT);
        for (int letter = 0; letter < CGuestChooser::kLetterCount; ++letter) {
            // Letter cells sit 14 apart and are 13 wide, from the list's kLetterLeft. A letter the
            // guest doesn't show draws the blank cell instead.
            int sourceX = m_Chooser.ShowsLetter(guest, letter) ? CGuestChooser::kLetters[letter].m_SourceX
                                                                      : kBlankLetterX;
            DrawBitmap(dc, kLettersBitmap, CGuestChooser::kLetterLeft[list] + 14 * letter, y, 13, 14, sourceX, 1);
        }
    }
    // Drops the clip so what PaintChooser draws next, such as the counts at y 420, is not cut to
    // the list area.
    dc->SelectClipRgn(nullptr);
}

bool frmCateringItemPopup::UpdateLetterTips(CPoint point)
{
    // Walks the rows at the same y that PaintRows computes, but without its visible-range test.
    // Only letter cells the guest shows can own the tip.
    bool changed = false;
    for (int list = 0; list < 2; ++list) {
        const int scroll = m_Chooser.m_Scroll[static_cast<size_t>(list)];
        const CArray<CGuestRecord>& guests = m_Chooser.List(list);
        for (int i = 0; i < guests.GetSize(); ++i) {
            const CGuestRecord& guest = guests[i];
            if (!m_Chooser.m_Rows.IsShown(guest.m_ID))
                continue;
            int top = CGuestChooser::kListTop + m_Chooser.m_Rows.Span(guest.m_ID).m_Top - scroll;
            for (int letter = 0; letter < CGuestChooser::kLetterCount; ++letter) {
                if (!m_Chooser.ShowsLetter(guest, letter))
                    continue;
                int cellX = CGuestChooser::kLetterLeft[list] + 14 * letter;
                CString key = CGuestChooser::kLetters[letter].m_TipKey[list];
                // A cell owns the tip by its list's tip key together with the row index, so row i
                // of the other list is a different owner.
                bool owns = m_TipKey == key && m_TipIndex == i;
                if (PointInRect(point.x, point.y, cellX, top, 13, 14)) {
                    // Entering a new cell puts the tip 20 right of the cell and 18 above the row
                    // and restarts its timer, but does not set changed.
                    if (!owns) {
                        m_ElementTip.m_Text = CGuestChooser::LetterText(guest, letter);
                        m_ElementTip.m_X = cellX + 20;
                        m_ElementTip.m_Y = top - 18;
                        m_TipKey = key;
                        m_TipIndex = i;
                        m_ElementTip.RestartTimer();
                    }
                } else if (owns) {
                    m_ElementTip.m_Shown = false;
                    m_ElementTip.StopTimer();
                    m_TipKey.Empty();
                    m_TipIndex = -1;
                    changed = true;
                }
            }
        }
    }
    return changed;
}

// While the item is not charged per head the chooser is not drawn and
// ignores the mouse; its lists keep what they hold.
void frmCateringItemPopup::OnElementClick(UINT flags, CPoint point)
{
    // Invalidate(FALSE) repaints without erasing. The base handler runs whether or not the chooser
    // took the press.
    if (ChooserShown() && m_Chooser.Press(point))
        Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

void frmCateringItemPopup::OnElementButtonUp(UINT flags, CPoint point)
{
    if (ChooserShown()) {
        // Cleared before Release so that only this release can set it. In the add popup, a release
        // that sets it moves the tutorial from stage 3 to 4.
        m_Chooser.m_IncludedSelected = false;
        if (m_Chooser.Release(point))
            Invalidate(FALSE);
        if (m_Chooser.m_IncludedSelected && !m_IsEdit && m_HelpStage == 3)
            m_HelpStage = 4;
    }
    frmBase::OnElementButtonUp(flags, point);
}

void frmCateringItemPopup::OnMouseMove(UINT flags, CPoint point)
{
    if (ChooserShown()) {
        // |= rather than || so the letter tips update even when the chooser's own state already
        // changed.
        bool changed = m_Chooser.Move(point);
        changed |= UpdateLetterTips(point);
        if (changed)
            Invalidate(FALSE);
    }
    frmBase::OnMouseMove(flags, point);
}
