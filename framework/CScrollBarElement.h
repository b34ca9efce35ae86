#pragma once
// A drawn vertical scroll bar. Stand-in: the fields the form uses and the
// change test of its paint; range, dragging and drawing come with the scroll
// bar itself.

class CDC;

class CScrollBarElement {
public:
    int m_Style = 0;
    double m_ThumbLength = 0;
    double m_ThumbPos = 0;
    bool m_Visible = false;
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_TrackLength = 0;

    void SetPosition(double position)
    {
        m_ThumbPos = position < 0 ? 0 : position;
        if (m_ThumbPos + m_ThumbLength > m_TrackLength)
            m_ThumbPos = m_TrackLength - m_ThumbLength;
    }

    // True when the bar looks different from the last time this was asked
    // (always true the first time): the form then paints once more.
    bool HasChanged()
    {
        bool changed = m_LastMarker != 0 || m_LastPos != m_ThumbPos || m_LastVisible != m_Visible
                       || m_LastLength != m_ThumbLength;
        m_LastMarker = 0;
        m_LastPos = m_ThumbPos;
        m_LastVisible = m_Visible;
        m_LastLength = m_ThumbLength;
        return changed;
    }

    void Paint(CDC*) {}

private:
    int m_LastMarker = 9876;
    double m_LastPos = 0;
    bool m_LastVisible = false;
    double m_LastLength = 0;
};
