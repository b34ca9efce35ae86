#pragma once
// Copies from numbered bitmap resources into a device context. Elements load
// their bitmaps at each paint; the platform keeps decoded images shared, so
// this costs little.

#include "platform/gdi/CDC.h"

// Copies (sourceX, sourceY, width, height) of the bitmap to (x, y) with rop.
void DrawBitmap(CDC* target, UINT bitmapId, int x, int y, int width, int height, int sourceX, int sourceY,
                DWORD rop = SRCCOPY);
// A sprite through its mask: the mask with SRCAND, then the image with SRCPAINT.
void DrawMaskedBitmap(CDC* target, UINT imageId, UINT maskId, int x, int y, int width, int height, int sourceX,
                      int sourceY);
