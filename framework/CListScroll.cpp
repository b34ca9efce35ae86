#include "framework/CListScroll.h"

int CListScroll::ClampOffset(int contentHeight, int visibleHeight, int offset)
{
    if (contentHeight - offset < visibleHeight) {
        offset = contentHeight - visibleHeight;
        if (offset < 0)
            offset = 0;
    }
    return offset;
}
