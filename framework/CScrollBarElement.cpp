/*
 * Maps between a content offset and the position of a vertical scroll bar's thumb, and paints the
 * bar in bitmap or plain style. SetRange moves the thumb to match an offset. UpdateRange, Wheel
 * and the drag calls move the thumb and derive the offset back from it. HasChanged compares
 * against a snapshot so that the owner repaints only when the position, length or visibility
 * moved. The thumb's position and length are doubles in track pixels, and ClampThumb keeps the
 * thumb within the track.
 */
#include "framework/CScrollBarElement.h"

#include "framework/BitmapRoutines.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr UINT TRACK_BITMAP = 555;      // 40 x 461: two 20-pixel track columns
constexpr UINT THUMB_MASK_BITMAP = 556; // 17 x 459
constexpr UINT THUMB_BITMAP = 557;      // 17 x 459
constexpr int TRACK_COLUMN_WIDTH = 20;
constexpr int THUMB_WIDTH = 17;
constexpr int THUMB_END_ROWS = 5;
constexpr int THUMB_END_SOURCE_Y = 454; // the thumb bitmaps' last five rows

constexpr COLORREF PLAIN_TRACK = 0xC08C9C;
constexpr COLORREF PLAIN_THUMB = 0xE2C8D0;
constexpr COLORREF PLAIN_LIGHT_EDGE = 0xFFFFFF;
constexpr COLORREF PLAIN_DARK_EDGE = 0x775B64;

} // namespace

void CScrollBarElement::Init()
{
    m_Visible = false;
    m_Dragging = false;
    m_ThumbPos = 0;
    m_DragStartY = 0;
    m_DragStartPos = 0;
    m_AltTrack = false;
    // The marker makes the first HasChanged report a change. The track and thumb lengths are not
    // reset here.
    m_LastMarker = INITIAL_MARKER;
}

void CScrollBarElement::ClampThumb()
{
    if (m_ThumbPos < 0)
        m_ThumbPos = 0;
    if (m_ThumbPos + m_ThumbLength > m_TrackLength)
        m_ThumbPos = m_TrackLength - m_ThumbLength;
}

double CScrollBarElement::ThumbLengthFor(int total, int visible) const
{
    // A short track is filled by the thumb, which then cannot move.
    if (TrackTooShort())
        return m_TrackLength > 0 ? m_TrackLength : 0;
    // Example: a track of 400 with 250 of 1000 visible gives a thumb of 100. With 10 of 1000
    // visible the length would be 4, so MIN_THUMB is used instead.
    double length = m_TrackLength * (static_cast<double>(visible) / total);
    return length < MIN_THUMB ? MIN_THUMB : length;
}

// Returns true only when the thumb is shown and can move. False covers both a hidden bar and a
// track too short to move in.
bool CScrollBarElement::FitThumb(int total, int visible)
{
    if (total <= visible) {
        m_Visible = false;
        return false;
    }
    m_Visible = true;
    m_ThumbLength = ThumbLengthFor(total, visible);
    if (TrackTooShort()) {
        m_ThumbPos = 0;
        return false;
    }
    return true;
}

void CScrollBarElement::SetRange(int total, int visible, int offset)
{
    if (!FitThumb(total, visible))
        return; // hidden: the thumb stays as it was
    // Example: a track of 400 with total 1000 and offset 300 gives a thumb position of 300 / 2.5 =
    // 120.
    m_ThumbPos = offset / (static_cast<double>(total) / m_TrackLength);
    ClampThumb();
}

void CScrollBarElement::UpdateRange(int total, int visible, int& offset)
{
    // The thumb is first kept in the track with its old length.
    if (m_ThumbPos + m_ThumbLength > m_TrackLength)
        m_ThumbPos = m_TrackLength - m_ThumbLength;
    if (m_ThumbPos < 0)
        m_ThumbPos = 0;
    if (!FitThumb(total, visible)) {
        // When the bar is hidden the offset is left untouched.
        if (m_Visible)
            offset = 0; // a track too short to move in stays at the top
        return;
    }
    // The thumb's share of its free travel scaled to the scrollable range. Example: total 1000,
    // visible 250, track 400, thumb 100 and position 150 give 750 * 0.5 = 375.
    offset = static_cast<int>((total - visible) * (m_ThumbPos / (m_TrackLength - m_ThumbLength)));
}

void CScrollBarElement::BeginDrag(int x, int y)
{
    // A second button-down while dragging keeps the original anchor.
    if (m_Dragging)
        return;
    // Both bounds are strict, so a click on an edge pixel does not start a drag.
    bool inColumn = m_X < x && x < m_X + m_Width;
    bool onThumb = m_Y + m_ThumbPos < y && y < m_Y + m_ThumbPos + m_ThumbLength;
    if (!inColumn || !onThumb)
        return;
    m_Dragging = true;
    m_DragStartY = y;
    m_DragStartPos = static_cast<int>(m_ThumbPos);
}

bool CScrollBarElement::DragTo(int y)
{
    if (!m_Dragging)
        return false;
    // Measured from the anchor rather than added per move, so repeated moves do not drift.
    m_ThumbPos = m_DragStartPos + (y - m_DragStartY);
    ClampThumb();
    return true;
}

void CScrollBarElement::SetPosition(double position)
{
    m_ThumbPos = position;
    ClampThumb();
}

void CScrollBarElement::Wheel(int delta, int total, int visible, int& offset)
{
    // A negative delta moves the thumb down by WHEEL_STEP. UpdateRange then clamps it and
    // recomputes the offset.
    m_ThumbPos += delta < 0 ? WHEEL_STEP : -WHEEL_STEP;
    UpdateRange(total, visible, offset);
}

bool CScrollBarElement::HasChanged()
{
    // Reading also stores the snapshot, so a second call with nothing moved returns false.
    bool changed = m_LastMarker == INITIAL_MARKER || m_LastPos != m_ThumbPos || m_LastVisible != m_Visible
                   || m_LastLength != m_ThumbLength;
    m_LastMarker = 0;
    m_LastPos = m_ThumbPos;
    m_LastVisible = m_Visible;
    m_LastLength = m_ThumbLength;
    return changed;
}

void CScrollBarElement::Paint(CDC* dc)
{
    // Any other style paints nothing.
    if (m_Style == STYLE_BITMAP || m_Style == STYLE_BITMAP_ALT)
        PaintBitmaps(dc);
    else if (m_Style == STYLE_PLAIN)
        PaintPlain(dc);
}

void CScrollBarElement::PaintBitmaps(CDC* dc) const
{
    // m_AltTrack picks the second 20-pixel column of the track bitmap.
    DrawBitmap(dc, TRACK_BITMAP, m_X, m_Y, TRACK_COLUMN_WIDTH, m_TrackLength, m_AltTrack ? TRACK_COLUMN_WIDTH : 0, 0);
    // The thumb is drawn one pixel below its position and two pixels in from the column's left
    // edge.
    int top = static_cast<int>(m_Y + m_ThumbPos + 1);
    int length = static_cast<int>(m_ThumbLength);
    // The body from the thumb's top, then its rounded end over the last rows
    // (the end's source has only five rows; the copy stops there).
    DrawMaskedBitmap(dc, THUMB_BITMAP, THUMB_MASK_BITMAP, m_X + 2, top, THUMB_WIDTH, length - THUMB_END_ROWS, 0, 0);
    DrawMaskedBitmap(dc, THUMB_BITMAP, THUMB_MASK_BITMAP, m_X + 2, top + length - THUMB_END_ROWS, THUMB_WIDTH,
                     length - THUMB_END_ROWS, 0, THUMB_END_SOURCE_Y);
}

void CScrollBarElement::PaintPlain(CDC* dc) const
{
    int y1 = m_Y + 1;
    int top = static_cast<int>(y1 + m_ThumbPos);
    int bottom = static_cast<int>(y1 + m_ThumbPos + m_ThumbLength - 3);
    int right = m_X + m_Width - 1;
    // Fills the track, then the thumb body between the column's inner edges.
    dc->FillSolidRect(m_X, m_Y, m_Width + 1, m_TrackLength, PLAIN_TRACK);
    dc->FillSolidRect(m_X + 2, top, right - (m_X + 2), bottom - top, PLAIN_THUMB);

    // Light edges on the left and top and dark edges on the right and bottom frame the thumb. The
    // old pen is restored at the end.
    CPen light(PS_SOLID, 1, PLAIN_LIGHT_EDGE);
    CPen dark(PS_SOLID, 1, PLAIN_DARK_EDGE);
    CPen* old = dc->SelectObject(&light);
    dc->MoveTo(m_X + 2, bottom);
    dc->LineTo(m_X + 2, top);
    dc->LineTo(right, top);
    dc->SelectObject(&dark);
    dc->MoveTo(right, top);
    dc->LineTo(right, bottom);
    dc->LineTo(m_X + 1, bottom);
    dc->SelectObject(old);
}
