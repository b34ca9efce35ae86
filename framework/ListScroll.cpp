/*
 * Offset arithmetic for list scrolling, with no state.
 */
#include "framework/ListScroll.h"

#include <algorithm>

int ClampListOffset(int contentHeight, int viewHeight, int offset)
{
    // With content 500, view 200 and offset 400, 100 pixels would show below the content, so the
    // offset becomes 300; content 150 gives 0.
    if (contentHeight - offset < viewHeight)
        offset = std::max(contentHeight - viewHeight, 0);
    return offset;
}

int ScrollBlockIntoView(int blockTop, int blockBottom, int listTop, int listBottom, int offset)
{
    if (blockTop < listTop)
        return std::max(offset - (listTop - blockTop), 0);
    if (blockBottom > listBottom)
        return offset + (blockBottom - listBottom);
    return offset;
}
