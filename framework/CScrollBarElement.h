#pragma once
// A drawn vertical scroll bar without buttons: a track and a thumb the user
// drags. It holds no content: the owner gives it the content length, the
// visible length and the offset (SetRange) and reads the offset back after
// a drag (UpdateRange). Arithmetic is in doubles; pixels truncate.
//
// The owner sets m_Style, m_AltTrack, m_X, m_Y, m_Width and m_TrackLength
// directly and calls Init from its constructor.

class CDC;

class CScrollBarElement {
public:
    CScrollBarElement() { Init(); }

    // Looks: 1 or 3 the bitmap track and thumb, 4 the plain drawn bar;
    // any other value draws nothing.
    static constexpr int STYLE_BITMAP = 1;
    static constexpr int STYLE_BITMAP_ALT = 3;
    static constexpr int STYLE_PLAIN = 4;
    static constexpr double MIN_THUMB = 15.0;
    static constexpr int WHEEL_STEP = 20; // track pixels per wheel message

    int m_Style = 0;
    bool m_AltTrack = false; // bitmap look: the track from the bitmap's second column
    double m_ThumbLength = 0;
    double m_ThumbPos = 0; // from the top of the track to the top of the thumb
    bool m_Dragging = false;
    int m_DragStartY = 0;
    int m_DragStartPos = 0;
    bool m_Visible = false; // the content is longer than the view
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_TrackLength = 0;

    // Hidden, not dragging, thumb at the top; the next HasChanged is true.
    void Init();
    void SetRange(int total, int visible, int offset);
    // Recomputes the thumb from the lengths and writes the offset the thumb
    // position stands for (not written when the content fits the view).
    void UpdateRange(int total, int visible, int& offset);
    // Starts a drag when the point lies strictly inside the thumb.
    void BeginDrag(int x, int y);
    // Moves the thumb while dragging; false (and nothing moves) otherwise.
    bool DragTo(int y);
    void EndDrag() { m_Dragging = false; }
    void SetPosition(double position);
    // One wheel message: the thumb moves WHEEL_STEP track pixels, down for a
    // turn towards the user (negative delta), up otherwise, whatever the
    // delta's size; then the offset follows as after a drag.
    void Wheel(int delta, int total, int visible, int& offset);
    // True when the bar looks different from the last time this was asked
    // (always true the first time after Init): the form then paints again.
    bool HasChanged();
    // Callers test m_Visible; this draws whatever the style says.
    void Paint(CDC* dc);

private:
    static constexpr int INITIAL_MARKER = 9876;

    void ClampThumb();
    // Shows or hides the bar for these lengths and sizes the thumb; false
    // when the thumb cannot move (hidden, or a track too short for it).
    bool FitThumb(int total, int visible);
    // The thumb length for these lengths (content longer than the view).
    double ThumbLengthFor(int total, int visible) const;
    // A track no longer than the smallest thumb has no room to move in.
    bool TrackTooShort() const { return m_TrackLength <= MIN_THUMB; }
    void PaintBitmaps(CDC* dc) const;
    void PaintPlain(CDC* dc) const;

    int m_LastMarker = INITIAL_MARKER;
    double m_LastPos = 0;
    bool m_LastVisible = false;
    double m_LastLength = 0;
};
