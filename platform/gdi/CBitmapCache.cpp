#include "platform/gdi/CBitmapCache.h"

#include <QString>

#include <mutex>
#include <unordered_map>

QImage CBitmapCache::Load(UINT resourceId)
{
    static std::mutex lock;
    static std::unordered_map<UINT, QImage> images;

    const std::lock_guard<std::mutex> guard(lock);
    auto it = images.find(resourceId);
    if (it == images.end()) {
        QImage image(QStringLiteral(":/bitmaps/%1.png").arg(resourceId));
        if (!image.isNull())
            image = image.convertToFormat(QImage::Format_RGB32);
        // Missing ids are remembered too: asking again stays cheap.
        it = images.emplace(resourceId, image).first;
    }
    return it->second;
}
