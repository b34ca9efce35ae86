#pragma once
// The scroll rules every list screen shares. Offsets and positions are in
// content pixels: 0 is the top of the list's content.

class CListScroll {
public:
    // After the content changed: an offset that would show space below the
    // last row is pulled back so the last row sits at the bottom of the
    // view, or to 0 when everything fits.
    static int ClampOffset(int contentHeight, int visibleHeight, int offset);
};
