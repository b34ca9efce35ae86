#pragma once
// Base of the drawing objects a device context selects: pens, brushes,
// fonts, bitmaps and regions. Objects are cheap handles to shared data, so a
// copy draws the same, and a DC keeps drawing with an object selected into it
// even after the object itself was deleted, as GDI does.

#include "platform/gdi/GdiTypes.h"

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    virtual int GetObjectType() const = 0;
    // Releases this object's handle; the object may be created again.
    virtual BOOL DeleteObject() = 0;
    // Non-null while the object holds something.
    virtual HGDIOBJ GetSafeHandle() const = 0;
};
