#include "framework/CListScroll.h"

#include <algorithm>

void CListScroll::ClampOffset(int total, int visible, int& offset)
{
    if (total - offset < visible)
        offset = std::max(total - visible, 0);
}

bool CListScroll::BringIntoView(int drawnTop, int drawnBottom, int listTop, int listBottom, int& offset)
{
    if (drawnTop < listTop) {
        offset = std::max(offset - (listTop - drawnTop), 0);
        return true;
    }
    if (drawnBottom > listBottom) {
        offset += drawnBottom - listBottom;
        return true;
    }
    return false;
}
