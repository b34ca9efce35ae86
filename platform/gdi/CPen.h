#pragma once
// A pen: style (PS_SOLID, PS_DOT, PS_NULL), width in pixels and colour.
// Widths 0 and 1 both draw one-pixel lines.

#include "platform/gdi/CGdiObject.h"

#include <memory>

struct CPenData {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    BOOL CreatePen(int style, int width, COLORREF colour);
    // WHITE_PEN, BLACK_PEN, NULL_PEN.
    BOOL CreateStockObject(int index);
    int GetObjectType() const override { return OBJ_PEN; }
    BOOL DeleteObject() override;
    HGDIOBJ GetSafeHandle() const override { return const_cast<void*>(static_cast<const void*>(m_data.get())); }

    // Platform use: what the pen draws with (null when not created).
    std::shared_ptr<const CPenData> Data() const { return m_data; }

private:
    std::shared_ptr<const CPenData> m_data;
};
