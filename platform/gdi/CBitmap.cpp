/*
 * Backs the GDI bitmap calls with 32-bit QImages: numbered bitmaps come from the process-wide
 * cache, created ones are filled here. The pixels live in a shared CBitmapData, so a DC that
 * selects this bitmap draws into the same pixels, and DeleteObject drops only this object's
 * reference.
 */
#include "platform/gdi/CBitmap.h"

#include "platform/gdi/CBitmapCache.h"
#include "platform/gdi/CBitmapData.h"

#include <cstring>
#include <utility>

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    // The cached image stays shared with the cache until a painter writes to it.
    QImage image = CBitmapCache::Load(resourceId);
    if (image.isNull())
        return FALSE;
    m_data = std::make_shared<CBitmapData>(std::move(image));
    return TRUE;
}

void CBitmap::Preload(std::vector<UINT> resourceIds)
{
    CBitmapCache::Preload(std::move(resourceIds));
}

void CBitmap::FinishPreloads()
{
    CBitmapCache::FinishPreloads();
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    // Alpha 0xFF makes every pixel opaque black, so raster operations start from solid pixels.
    image.fill(0xFF000000);
    m_data = std::make_shared<CBitmapData>(std::move(image));
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0 || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(0xFF000000);
    if (bits) {
        const auto* bytes = static_cast<const unsigned char*>(bits);
        if (bitsPerPixel == 32) {
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                // Source rows are width * 4 bytes with no padding: width 3 reads 12 bytes a row.
                // Alpha is then forced to 0xFF because the input is 0x00RRGGBB.
                std::memcpy(row, bytes + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
                for (int x = 0; x < width; ++x)
                    row[x] |= 0xFF000000;
            }
        } else {
            // Monochrome rows are padded to 16 bits; a set bit is white.
            const int stride = ((width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < width; ++x) {
                    const bool set = bytes[y * stride + x / 8] & (0x80 >> (x % 8));
                    row[x] = set ? 0xFFFFFFFF : 0xFF000000;
                }
            }
        }
    }
    m_data = std::make_shared<CBitmapData>(std::move(image));
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_data || !info)
        return 0;
    info->bmType = 0;
    info->bmWidth = m_data->image.width();
    info->bmHeight = m_data->image.height();
    // Reports 4 bytes a pixel and no bits pointer; the pixels are reached only through GetImage.
    info->bmWidthBytes = m_data->image.width() * 4;
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    info->bmBits = nullptr;
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const
{
    if (!m_data)
        return CSize();
    return CSize(m_data->image.width(), m_data->image.height());
}

BOOL CBitmap::DeleteObject()
{
    if (!m_data)
        return FALSE;
    m_data.reset();
    return TRUE;
}

void CBitmap::SetImage(const QImage& image)
{
    if (image.isNull()) {
        m_data.reset();
        return;
    }
    // Converted so that every stored image has the one format the block transfers expect.
    m_data = std::make_shared<CBitmapData>(image.convertToFormat(QImage::Format_RGB32));
}

QImage CBitmap::GetImage() const
{
    // A deep copy, so a caller's changes never reach the shared pixels.
    return m_data ? m_data->image.copy() : QImage();
}
