/*
 * DrawBitmap loads the resource, selects it into a temporary memory DC and blits it. CBitmapSource
 * keeps such a DC for its lifetime, so many blits share one load. The masked forms draw the mask
 * with SRCAND and then the image with SRCPAINT.
 */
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
    // Puts the DC's first bitmap back so that the loaded bitmap is no longer selected when both
    // objects are destroyed.
    source.SelectObject(old);
}

void DrawMaskedBitmap(CDC* target, UINT imageId, UINT maskId, int x, int y, int width, int height, int sourceX,
                      int sourceY)
{
    DrawBitmap(target, maskId, x, y, width, height, sourceX, sourceY, SRCAND);
    DrawBitmap(target, imageId, x, y, width, height, sourceX, sourceY, SRCPAINT);
}

CBitmapSource::CBitmapSource(CDC* target, UINT bitmapId)
{
    // Every later use checks m_Loaded: after a failed load no DC is made, Draw draws nothing and
    // the destructor restores nothing.
    m_Loaded = m_Bitmap.LoadBitmap(bitmapId) != FALSE;
    if (!m_Loaded)
        return;
    m_DC.CreateCompatibleDC(target);
    m_Old = m_DC.SelectObject(&m_Bitmap);
}

CBitmapSource::~CBitmapSource()
{
    if (m_Loaded)
        m_DC.SelectObject(m_Old);
}

void CBitmapSource::Draw(CDC* target, int x, int y, int width, int height, int sourceX, int sourceY, DWORD rop)
{
    if (m_Loaded)
        target->BitBlt(x, y, width, height, &m_DC, sourceX, sourceY, rop);
}

void DrawMaskedTile(CDC* target, CBitmapSource& mask, CBitmapSource& image, int x, int y, int width, int height,
                    int maskX, int imageX)
{
    // Both reads start at source row 0 and differ only in x, so mask and image tiles lie side by
    // side in their strips.
    mask.Draw(target, x, y, width, height, maskX, 0, SRCAND);
    image.Draw(target, x, y, width, height, imageX, 0, SRCPAINT);
}
