#pragma once
// Process-wide store of the decoded resource bitmaps. Images are shared
// (implicitly), so a load after the first costs a lookup; drawing on a
// loaded bitmap copies it first and never changes the stored one.

#include "platform/types/WinTypes.h"

#include <QImage>

#include <vector>

class CBitmapCache {
public:
    // The bitmap ":/bitmaps/<id>.png" in 32 bits a pixel; null when missing.
    // A bitmap another thread is decoding is waited for, not decoded twice.
    static QImage Load(UINT resourceId);
    // Decodes these bitmaps, in this order, on a thread of their own, so
    // that a window about to appear finds them ready. The process waits for
    // the thread before it ends.
    static void Preload(std::vector<UINT> resourceIds);
    // Waits for every such thread: one must not outlive the application
    // whose resources it reads.
    static void FinishPreloads();
};
