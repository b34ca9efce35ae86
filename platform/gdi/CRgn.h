#pragma once
// A clip region. Only rectangles are made; a DC intersects them.

#include "platform/gdi/CGdiObject.h"

#include <memory>

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    int GetRgnBox(LPRECT rect) const;
    int GetObjectType() const override { return OBJ_REGION; }
    BOOL DeleteObject() override;
    HGDIOBJ GetSafeHandle() const override { return const_cast<void*>(static_cast<const void*>(m_rect.get())); }

    // Platform use: the region's rectangle (null when not created).
    std::shared_ptr<const RECT> Rect() const { return m_rect; }

private:
    std::shared_ptr<const RECT> m_rect;
};
