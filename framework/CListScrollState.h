#pragma once
// One list's scroll state: the content's height, the list area's height,
// the offset of content scrolled above the area, and the bar that shows
// them, moved by CListScroll's rules and the bar's wheel step. Every form
// holds one (frmBase derives from it); a list screen that sets
// m_WheelScrollsList has the wheel scroll its list.

#include "framework/CScrollBarElement.h"

class CListScrollState {
public:
    int m_ScrollTotal = 0;
    int m_ScrollVisible = 0;
    int m_ScrollOffset = 0;
    CScrollBarElement m_ScrollBar;
    bool m_WheelScrollsList = false;

    // The bar takes the range and the offset as they stand.
    void ShowScrollRange();
    // Keeps the last page full, then shows the range.
    void ClampScrollOffset();
    // Brings a row, drawn from drawnTop to drawnBottom, into the list area
    // from listTop to listBottom; false when it fits and nothing moved. The
    // bar is left to the caller.
    bool ScrollToShow(int drawnTop, int drawnBottom, int listTop, int listBottom, int gapAbove = 0,
                        int gapBelow = 0);
    // One wheel message: the bar's step, and the offset follows the thumb.
    void WheelScroll(int delta);
    // The thumb has moved: the offset follows it.
    void FollowThumb();
    // After a pointer move: when the bar looks different since last asked,
    // the offset follows the thumb and the answer is true (repaint).
    bool FollowChangedThumb();
    // A press on the bar's track above or below the thumb: a page up or
    // down, never above the top or past the last page.
    void PageUp();
    void PageDown();
};
