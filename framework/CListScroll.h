#pragma once
// The scrolling rules every custom-drawn list shares. Offsets are pixels of
// content scrolled above the list area; a screen keeps them in the form's
// m_ScrollOffset and hands the range to its scroll bar afterwards.

class CListScroll {
public:
    // Keeps the last page full: when less than a page lies below the
    // offset, the offset moves up to show one, but never above the top.
    static void ClampOffset(int total, int visible, int& offset);
    // Scrolls a row into the list area from (listTop, listBottom), given
    // its drawn top and bottom: a row above the area comes to its top
    // (never past the content's top), one below it to its bottom. False
    // when the row already fits and nothing moved.
    static bool BringIntoView(int drawnTop, int drawnBottom, int listTop, int listBottom, int& offset);
    // The same with a gap kept above a row brought down to the top and
    // below one brought up to the bottom.
    static bool BringIntoView(int drawnTop, int drawnBottom, int listTop, int listBottom, int& offset, int gapAbove,
                              int gapBelow);
};
