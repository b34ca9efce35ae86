/*
 * Shows the big events hub and turns the pointer's position into one of three event tiles. TileAt
 * maps a point to tile 1 to 3, or 0 for none. Mouse moves pass that tile into m_HoverTile through
 * FollowPointer. Paint draws the hovered tile's lit picture over the hub picture, which is drawn
 * once into the frame at init. A click with a tile hovered asks the screen history for the
 * planning menu, with that tile's menu key as sub-key; the UpTo and Home tool commands both go to
 * the title screen.
 */
#include "shell/frmVenues.h"

#include "framework/BitmapRoutines.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "shell/ScreenRoutines.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "shell/frmNoticePicture.h"

namespace {

// Passed as the first argument of every RequestScreen call made from this screen.
constexpr const char* SCREEN_KEY = "VENUESSCREEN";
constexpr COLORREF HUB_BACKGROUND = RGB(223, 240, 253);
constexpr UINT HUB_PICTURE = 945;

// Each entry holds two hit boxes, the lit bitmap with its x, y, width and height, and the menu
// sub-key. The tile number is the index plus one.
const CVenueTile TILES[3] = {
    {{BoxAt(22, 91, 325, 78), BoxAt(298, 78, 155, 155)}, 948, 22, 78, 431, 155, "SERVICEMENU"},
    {{BoxAt(96, 257, 411, 75), BoxAt(29, 186, 187, 154)}, 947, 29, 185, 476, 155, "RECEPTIONMENU"},
    {{BoxAt(238, 336, 164, 164), BoxAt(41, 416, 261, 76)}, 946, 41, 341, 355, 160, "HONEYMOONMENU"},
};

} // namespace

frmVenues::frmVenues(CWnd* owner) : frmBase(owner, IDD_FORM)
{
    m_UpToKey = "HOME";
    m_ToolCommands.Add("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); });
}

// Tiles are tried 1 to 3, and each tile's boxes in order, so where boxes of two tiles overlap the
// lower number wins. A point inside only the second tile's boxes returns 2.
int frmVenues::TileAt(int x, int y)
{
    for (int tile = 1; tile <= 3; ++tile)
        for (const CRect& r : TILES[tile - 1].m_Hit)
            if (PointInRect(x, y, r.left, r.top, r.Width(), r.Height()))
                return tile;
    return 0;
}

// Takes 1 to 3 with no range check, so callers test m_HoverTile first, as OnPaintContent and
// OnElementClick do.
const CVenueTile& frmVenues::Tile(int tile)
{
    return TILES[tile - 1];
}

BOOL frmVenues::OnInitDialog()
{
    RecordHit("TheBigEvents");
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    // The frame DC is used only after the base init has run with m_HasFrame set. The fill spans
    // 775 by 531 pixels (777 - 2 and 557 - 26).
    if (m_FrameDC) {
        m_FrameDC->FillSolidRect(2, 26, 777 - 2, 557 - 26, HUB_BACKGROUND);
        DrawBitmap(m_FrameDC.get(), HUB_PICTURE, 22, 78, 483, 423, 0, 0);
    }
    LoadSponsoredLinks("BIGEVENTS", 518, 39, 507);
    return TRUE;
}

void frmVenues::PositionWindow(BOOL show, UINT status)
{
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}

void frmVenues::OnPaintContent(CDC* dc)
{
    if (m_HoverTile >= 1 && m_HoverTile <= 3) {
        const CVenueTile& tile = Tile(m_HoverTile);
        DrawBitmap(dc, tile.m_LitBitmap, tile.m_X, tile.m_Y, tile.m_Width, tile.m_Height, 0, 0);
    }
}

void frmVenues::OnMouseMove(UINT flags, CPoint point)
{
    // FollowPointer gets the hover field by reference together with the tile now under the
    // pointer, which is 0 over no tile.
    FollowPointer(*this, m_HoverTile, TileAt(point.x, point.y));
    frmBase::OnMouseMove(flags, point);
}

void frmVenues::OnElementClick(UINT flags, CPoint point)
{
    if (m_HoverTile >= 1 && m_HoverTile <= 3)
        CScreenHistory::RequestScreen(SCREEN_KEY, "VENUESMENU", Tile(m_HoverTile).m_MenuKey);
    // Tool buttons are checked on every click, whether or not a tile was hit, and the base handler
    // runs last.
    m_ToolCommands.Press(m_ToolButtons);
    frmBase::OnElementClick(flags, point);
}

void frmVenues::OnElementDoubleClick(UINT, CPoint point)
{
    // Only the corner with x <= 9 and y >= 501 opens the notice. It is shown modally, so this
    // handler returns only after it is closed.
    if (!IsNoticeCorner(point.x, point.y))
        return;
    frmNoticePicture notice(nullptr);
    notice.DoModal();
}
