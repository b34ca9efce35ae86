#pragma once
// A solid brush. A null brush (stock NULL_BRUSH) fills nothing.

#include "platform/gdi/CGdiObject.h"

#include <memory>

struct CBrushData {
    bool null = false;
    COLORREF colour = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    BOOL CreateSolidBrush(COLORREF colour);
    // WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH.
    BOOL CreateStockObject(int index);
    int GetObjectType() const override { return OBJ_BRUSH; }
    BOOL DeleteObject() override;
    HGDIOBJ GetSafeHandle() const override { return const_cast<void*>(static_cast<const void*>(m_data.get())); }

    // Platform use.
    std::shared_ptr<const CBrushData> Data() const { return m_data; }

private:
    std::shared_ptr<const CBrushData> m_data;
};
