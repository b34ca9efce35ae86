// The reminder window's picture and its three hot spots: close at the top
// right, and the previous and next arrows beside the message counter.

#include "companion/frmReminder.h"

#include "data/DatabaseRoutines.h"

#include "platform/ui/CPaintDC.h"

namespace {

enum : UINT {
    kBackgroundBitmap = 129,
    kCloseHoverBitmap = 130,
    kNextHoverBitmap = 131,
    kPreviousBitmap = 132,
    kPreviousHoverBitmap = 133,
    kNextBitmap = 134,
};

// InArrow tests a kArrowSize square at kArrowTop, the same row DrawMessage blits the arrows on, so
// the hit area and the picture line up.
constexpr int kArrowSize = 16;
constexpr int kArrowTop = 106;
const CRect kCloseSpot(281, 3, 296, 18);

bool InArrow(CPoint point, int arrowX)
{
    return HitTestRect(point.x, point.y, CRect(arrowX, kArrowTop, arrowX + kArrowSize, kArrowTop + kArrowSize));
}

void Blit(CDC& dc, CDC& sprites, UINT bitmapId, int x, int y)
{
    // The bitmap is loaded by resource id on each call and copied at its own size, and one that
    // fails to load draws nothing. The old selection is put back before the local bitmap goes out
    // of scope.
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return;
    CBitmap* old = sprites.SelectObject(&bitmap);
    CSize size = bitmap.GetSize();
    dc.BitBlt(x, y, size.cx, size.cy, &sprites, 0, 0, SRCCOPY);
    sprites.SelectObject(old);
}

} // namespace

CString frmReminder::HeadingText(const CReminderMessage& message) const
{
    // Zero, which DaysUntilDue returns for a date of today, takes this wording.
    if (message.m_DaysLeft <= 0)
        return "Task due today...";
    if (message.m_DaysLeft == 1)
        return "Task due in 1 day...";
    return CString::Formatted("Task due in %i days...", message.m_DaysLeft);
}

void frmReminder::OnPaint()
{
    CPaintDC paint(this);
    if (m_MessageCount == 0)
        ShowWindow(SW_HIDE); // the background is still drawn below

    // Everything is drawn into a memory DC over the background and copied to the window in one
    // BitBlt. The sprites DC serves only as Blit's source.
    CDC picture;
    picture.CreateCompatibleDC(&paint);
    CBitmap background;
    background.LoadBitmap(kBackgroundBitmap);
    CBitmap* oldPicture = picture.SelectObject(&background);
    CDC sprites;
    sprites.CreateCompatibleDC(&paint);

    if (m_CloseHover)
        Blit(picture, sprites, kCloseHoverBitmap, kCloseSpot.left, kCloseSpot.top);
    picture.SetTextColor(RGB(255, 255, 255));
    picture.SetBkMode(TRANSPARENT);
    if (m_CurrentMessage >= 0 && m_CurrentMessage < m_MessageCount)
        DrawMessage(picture, sprites, m_Messages[static_cast<size_t>(m_CurrentMessage)]);

    paint.BitBlt(0, 0, kWidth, kHeight, &picture, 0, 0, SRCCOPY);
    picture.SelectObject(oldPicture);
}

void frmReminder::DrawMessage(CDC& dc, CDC& sprites, CReminderMessage& message)
{
    // The first paint of a message marks its item's reminders in the plan. m_Shown keeps paging
    // back to that message from marking them again, until BuildReminderList makes a new list.
    if (!message.m_Shown) {
        message.m_Shown = true;
        MarkRemindersShown(message.m_ItemID);
    }
    CFont* oldFont = dc.SelectObject(&m_FontTahoma85Bold);
    CRect heading(8, 4, 295, 24);
    dc.DrawText(HeadingText(message), &heading, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    CRect name(8, 26, 295, 44);
    dc.DrawText(message.m_ItemName, &name, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(&m_FontTahoma85);
    CRect description(8, 41, 295, 97);
    dc.DrawText(message.m_Description, &description, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(&m_FontTahoma85Bold);

    if (m_MessageCount > 1) {
        // The counter sits near x = 155 with an arrow 7 pixels either side.
        CString counter = CString::Formatted("Message %i of %i", m_CurrentMessage + 1, m_MessageCount);
        int w = dc.GetTextExtent(counter).cx;
        // For a counter 100 pixels wide, e is 50: the previous arrow spans 82 to 98, the text runs
        // from 105 to 205, and the next arrow starts at 212. The arrow positions are kept for
        // OnMouseMove.
        int e = w / 2;
        m_PreviousArrowX = 132 - e;
        Blit(dc, sprites, m_PreviousHover ? kPreviousHoverBitmap : kPreviousBitmap, m_PreviousArrowX, kArrowTop);
        m_NextArrowX = w - e + 162;
        Blit(dc, sprites, m_NextHover ? kNextHoverBitmap : kNextBitmap, m_NextArrowX, kArrowTop);
        CRect counterRect(155 - e, 107, w - e + 165, 136);
        dc.DrawText(counter, &counterRect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.SelectObject(oldFont);
}

void frmReminder::OnMouseMove(UINT, CPoint point)
{
    if (m_MessageCount == 0)
        return;
    // Each entry pairs a hit test with a reference to its hover flag, so one loop updates all
    // three and repaints only on a change. The arrows count only with more than one message, the
    // only case in which DrawMessage sets their positions.
    struct {
        bool inside;
        bool& hover;
    } spots[] = {
        {HitTestRect(point.x, point.y, kCloseSpot), m_CloseHover},
        {m_MessageCount > 1 && InArrow(point, m_PreviousArrowX), m_PreviousHover},
        {m_MessageCount > 1 && InArrow(point, m_NextArrowX), m_NextHover},
    };
    for (auto& spot : spots) {
        if (spot.inside)
            SetCursor(LoadCursor(nullptr, IDC_HAND));
        if (spot.hover != spot.inside) {
            spot.hover = spot.inside;
            Invalidate(FALSE);
        }
    }
}

void frmReminder::OnLButtonDown(UINT, CPoint)
{
    // Acts on the hover flags left by the last OnMouseMove, not on the click point.
    if (m_CloseHover)
        ShowWindow(SW_HIDE); // the program and its timer go on
    if (m_NextHover && m_MessageCount > 0) {
        // With three messages, next from the third wraps to the first, and previous from the first
        // wraps to the third.
        m_CurrentMessage = (m_CurrentMessage + 1) % m_MessageCount;
        Invalidate(FALSE);
    }
    if (m_PreviousHover && m_MessageCount > 0) {
        m_CurrentMessage = m_CurrentMessage == 0 ? m_MessageCount - 1 : m_CurrentMessage - 1;
        Invalidate(FALSE);
    }
}
