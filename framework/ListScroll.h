#pragma once
// The scroll rules every list screen shares. Offsets are the pixels of the
// content scrolled above the list area; content positions minus the offset
// are window positions.

// After a change of the content: the offset never leaves empty space below
// the last row while the content is taller than the view, and is 0 when
// everything fits.
int ClampListOffset(int contentHeight, int viewHeight, int offset);

// Brings the block whose window top and bottom are given into the list area
// (listTop..listBottom): a block above is scrolled down to the top (never
// below offset 0), one reaching below is scrolled up until its bottom shows.
// A block taller than the area ends aligned with its bottom. Returns the new
// offset; callers clamp it with ClampListOffset once the layout is done.
int ScrollBlockIntoView(int blockTop, int blockBottom, int listTop, int listBottom, int offset);
