/*
 * Offset arithmetic for custom-drawn lists; nothing here touches a window.
 */
#include "framework/CListScroll.h"

#include <algorithm>

void CListScroll::ClampOffset(int total, int visible, int& offset)
{
    // Example: total 500, visible 200 and offset 400 leave 100 below, so the offset becomes 300.
    // With total 150 it becomes max(-50, 0) = 0.
    if (total - offset < visible)
        offset = std::max(total - visible, 0);
}

bool CListScroll::BringIntoView(int drawnTop, int drawnBottom, int listTop, int listBottom, int& offset)
{
    return BringIntoView(drawnTop, drawnBottom, listTop, listBottom, offset, 0, 0);
}

bool CListScroll::BringIntoView(int drawnTop, int drawnBottom, int listTop, int listBottom, int& offset, int gapAbove,
                                int gapBelow)
{
    if (drawnTop < listTop) {
        offset = std::max(offset - (listTop - drawnTop) - gapAbove, 0);
        return true;
    }
    if (drawnBottom > listBottom) {
        // The content's height sets no upper limit on the offset here.
        offset += drawnBottom - listBottom + gapBelow;
        return true;
    }
    return false;
}
