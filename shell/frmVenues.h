#pragma once
// The big events hub: one picture of the service, the reception and the
// honeymoon; pointing at an event lights its tile, clicking it opens that
// event's planning menu. A double-click in the bottom-left corner shows the
// notice picture.

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"

// One event tile: where the pointer lights it and the lit picture.
struct CVenueTile {
    CRect m_Hit[2];
    UINT m_LitBitmap;
    int m_X;
    int m_Y;
    int m_Width;
    int m_Height;
    const char* m_MenuKey; // the menu's sub-key
};

class frmVenues : public frmBase {
public:
    explicit frmVenues(CWnd* owner = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;

    // 1 service, 2 reception, 3 honeymoon; 0 for none.
    static int TileAt(int x, int y);
    static const CVenueTile& Tile(int tile);
    // The hidden corner that opens the notice picture.
    static bool IsNoticeCorner(int x, int y) { return x <= 9 && y >= 501; }

    int m_HoverTile = 0;

private:
    CToolCommands m_ToolCommands;
};
