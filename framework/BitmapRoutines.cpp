#include "framework/BitmapRoutines.h"

void DrawBitmap(CDC* target, UINT bitmapId, int x, int y, int width, int height, int sourceX, int sourceY,
                DWORD rop)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return; // a missing bitmap draws nothing
    CDC source;
    source.CreateCompatibleDC(target);
    CBitmap* old = source.SelectObject(&bitmap);
    target->BitBlt(x, y, width, height, &source, sourceX, sourceY, rop);
    source.SelectObject(old);
}

void DrawMaskedBitmap(CDC* target, UINT imageId, UINT maskId, int x, int y, int width, int height, int sourceX,
                      int sourceY)
{
    DrawBitmap(target, maskId, x, y, width, height, sourceX, sourceY, SRCAND);
    DrawBitmap(target, imageId, x, y, width, height, sourceX, sourceY, SRCPAINT);
}
