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

// A bitmap selected into a memory DC of its own for as long as the object
// lives: a drawing step that copies many tiles of one bitmap loads it once.
class CBitmapSource {
public:
    CBitmapSource(CDC* target, UINT bitmapId);
    ~CBitmapSource();
    CBitmapSource(const CBitmapSource&) = delete;
    CBitmapSource& operator=(const CBitmapSource&) = delete;

    // Copies (sourceX, sourceY, width, height) to (x, y) with rop; nothing
    // when the bitmap is missing.
    void Draw(CDC* target, int x, int y, int width, int height, int sourceX, int sourceY, DWORD rop = SRCCOPY);

private:
    CBitmap m_Bitmap;
    CDC m_DC;
    CBitmap* m_Old = nullptr;
    bool m_Loaded = false;
};

// A sprite through its mask (SRCAND), then its image (SRCPAINT).
void DrawMaskedTile(CDC* target, CBitmapSource& mask, CBitmapSource& image, int x, int y, int width, int height,
                    int maskX, int imageX);
