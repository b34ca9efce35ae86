#pragma once
// A 32-bit colour bitmap. Numbered bitmaps come from the program's resources
// (":/bitmaps/<id>.png", drawn at build time from the recipes); loading is
// cheap because decoded images are kept for the life of the process and
// shared, so elements may load their bitmaps at every paint.

#include "platform/gdi/CGdiObject.h"

#include <memory>
#include <vector>

class CDC;
class QImage;
struct CBitmapData;

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;

    BOOL LoadBitmap(UINT resourceId);
    // Starts decoding numbered bitmaps a window is about to draw, in this
    // order, beside the caller's own work; a later LoadBitmap finds them.
    static void Preload(std::vector<UINT> resourceIds);
    // Waits until those decodings have ended.
    static void FinishPreloads();
    // Black, width x height, 32 bits a pixel.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
    // bitsPerPixel 1 (rows padded to 16 bits, 1 = white) or 32 (0x00RRGGBB); bits may be null (black).
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const;

    int GetObjectType() const override { return OBJ_BITMAP; }
    BOOL DeleteObject() override;
    HGDIOBJ GetSafeHandle() const override { return const_cast<void*>(static_cast<const void*>(m_data.get())); }

    // Platform hooks: wrap a decoded picture (converted to 32 bits), read the pixels back.
    void SetImage(const QImage& image);
    QImage GetImage() const;
    std::shared_ptr<CBitmapData> Data() const { return m_data; }

private:
    std::shared_ptr<CBitmapData> m_data;
};
