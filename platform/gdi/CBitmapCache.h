#pragma once
// Process-wide store of the decoded resource bitmaps. Images are shared
// (implicitly), so a load after the first costs a lookup; drawing on a
// loaded bitmap copies it first and never changes the stored one.

#include "platform/types/WinTypes.h"

#include <QImage>

class CBitmapCache {
public:
    // The bitmap ":/bitmaps/<id>.png" in 32 bits a pixel; null when missing.
    static QImage Load(UINT resourceId);
};
