/*
 * Decodes picture file bytes with Qt's image readers into a bitmap, which is touched only on
 * success.
 */
#include "platform/gdi/PictureDecoding.h"

#include <QImage>

#include <climits>

namespace gdi {

bool DecodePicture(std::string_view bytes, CBitmap& bitmap)
{
    // QImage::fromData takes an int length, so larger inputs are refused.
    if (bytes.empty() || bytes.size() > INT_MAX)
        return false;
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (image.isNull())
        return false;
    bitmap.SetImage(image);
    return true;
}

} // namespace gdi
