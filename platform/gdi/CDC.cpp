/*
 * Emulates a GDI device context on a QPainter: a DC draws either on the shared image of a selected
 * bitmap (a memory DC) or on a Qt paint device such as a window, printer or PDF. CDCImpl holds the
 * selected pen, brush, font and bitmap, the clip and the current position; Paint opens the painter
 * on first drawing, and selecting another bitmap or target closes it. Drawing follows GDI's pixel
 * rules (exclusive right and bottom edges, Bresenham lines without the end point), while paged
 * devices get hairlines. Stock pens, brushes, font and bitmap are statics shared by every DC.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/CDCImpl.h"
#include "platform/gdi/GdiColour.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

CBrush& StockBrush(int index)
{
    // Slot i holds stock brush i; CreateStockObject leaves empty any slot whose index it does not
    // know.
    static CBrush brushes[NULL_BRUSH + 1];
    // The static's initializer fills the array once, on the first call, and C++ guards that first
    // call against other threads.
    static const bool made = [] {
        for (int i = 0; i <= NULL_BRUSH; ++i)
            brushes[i].CreateStockObject(i);
        return true;
    }();
    (void)made;
    return brushes[index];
}

CPen& StockPen(int index)
{
    static CPen pens[3];
    static const bool made = [] {
        for (int i = 0; i < 3; ++i)
            pens[i].CreateStockObject(WHITE_PEN + i);
        return true;
    }();
    (void)made;
    return pens[index - WHITE_PEN];
}

// The system font of a new DC, made on first use (fonts need the application).
CFont& StockFont()
{
    // Height 16, bold, face "System"; built on first use so that the application exists by then.
    static CFont font = [] {
        CFont f;
        LOGFONT lf;
        lf.lfHeight = 16;
        lf.lfWeight = FW_BOLD;
        std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", "System");
        f.CreateFontIndirect(&lf);
        return f;
    }();
    return font;
}

// The 1 x 1 bitmap of a new memory DC: nothing is drawn on it.
CBitmap& StockBitmap()
{
    // It never gets pixels: selecting it leaves the DC without a surface, so Paint returns null
    // and drawing on a fresh memory DC does nothing.
    static CBitmap bitmap;
    return bitmap;
}

// Printers and PDF writers are paged; windows take the 96-dpi screen.
bool IsPaged(QPaintDevice* device)
{
    return dynamic_cast<QPagedPaintDevice*>(device) != nullptr;
}

// GDI rectangles leave out the right and bottom edge; empty when inverted.
std::optional<QRect> Area(int left, int top, int right, int bottom)
{
    // Area(0, 0, 4, 2) gives a 4 x 2 rectangle covering x 0..3 and y 0..1; Area(2, 3, 5, 3) is
    // empty because bottom equals top.
    if (right <= left || bottom <= top)
        return std::nullopt;
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

// ---- state ----

CDCImpl::CDCImpl()
    : pen(&StockPen(BLACK_PEN)), brush(&StockBrush(WHITE_BRUSH)), penData(StockPen(BLACK_PEN).Data()),
      brushData(StockBrush(WHITE_BRUSH).Data())
{
}

CDCImpl::~CDCImpl()
{
    // Ends the painter before the image or device it paints on goes.
    ClosePainter();
}

QPainter* CDCImpl::Paint()
{
    if (painter.isActive())
        return &painter;
    // Without an active painter or a surface, as on a memory DC holding the stock bitmap, drawing
    // calls get null and return FALSE or do nothing.
    if (!surface)
        return nullptr;
    // Opening the painter detaches the image from the shared resource copy.
    if (!painter.begin(&surface->image))
        return nullptr;
    // Antialiasing stays off so that fills and lines hit exact pixels; only text is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Reset so that UseFont sets the font again on the new painter.
    painterFont = nullptr;
    // A newly begun painter has no clipping, so the DC's clip is applied again.
    ApplyClip();
    return &painter;
}

void CDCImpl::ClosePainter()
{
    if (painter.isActive())
        painter.end();
    painterFont = nullptr;
}

void CDCImpl::ApplyClip()
{
    if (!painter.isActive())
        return;
    if (clip)
        painter.setClipRect(*clip);
    else
        painter.setClipping(false);
}

QRect CDCImpl::Bounds() const
{
    // Bounds are in logical units: a device 1920 pixels wide at scale 2 gives 960. A DC with no
    // target counts as 1 x 1.
    if (device && deviceScale != 1.0)
        return QRect(0, 0, static_cast<int>(device->width() / deviceScale),
                     static_cast<int>(device->height() / deviceScale));
    if (device)
        return QRect(0, 0, device->width(), device->height());
    if (surface)
        return surface->image.rect();
    return QRect(0, 0, 1, 1);
}

QImage* CDCImpl::SurfaceImage() const
{
    return surface ? &surface->image : nullptr;
}

const CFontData& CDCImpl::Font()
{
    if (!fontData)
        fontData = StockFont().Data();
    return *fontData;
}

void CDCImpl::UseFont(QPainter& p)
{
    const CFontData& f = Font();
    // Compared by the address of the font data, so setFont runs only when another font was
    // selected after the painter's font was last set.
    if (painterFont != &f) {
        p.setFont(f.font);
        painterFont = &f;
    }
}

// ---- life ----

CDC::CDC() : d(std::make_unique<CDCImpl>()) {}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    // Any earlier state is dropped first, so recreating a DC starts from the defaults.
    DeleteDC();
    d->created = true;
    d->bitmap = &StockBitmap();
    // A non-null handle is what marks the DC as live to GetSafeHdc callers.
    m_hDC = this;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Replacing the whole implementation returns the selections, clip and position to their
    // defaults; TRUE only when the DC had been created or attached to a device.
    const bool had = d->created || d->device;
    d->ClosePainter();
    d = std::make_unique<CDCImpl>();
    m_hDC = nullptr;
    return had ? TRUE : FALSE;
}

HDC CDC::GetSafeHdc() const
{
    return m_hDC;
}

void CDC::BeginOnDevice(QPaintDevice* device, double scale)
{
    // The painter of an earlier target is closed before the new device is taken.
    d->ClosePainter();
    d->device = device;
    d->deviceScale = scale;
    d->created = device != nullptr;
    m_hDC = device ? this : nullptr;
    if (device && d->painter.begin(device)) {
        d->painter.setRenderHint(QPainter::Antialiasing, false);
        d->painter.setRenderHint(QPainter::TextAntialiasing, true);
        // The scale maps logical coordinates to device pixels, so drawing code keeps its own
        // units; smooth pixmap transform keeps scaled images from turning blocky.
        if (scale != 1.0) {
            d->painter.scale(scale, scale);
            d->painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        }
        // A clip set before the device was attached is applied to the new painter.
        d->ApplyClip();
    }
}

void CDC::EndOnDevice()
{
    d->ClosePainter();
    d->device = nullptr;
    d->deviceScale = 1.0;
    d->created = false;
    m_hDC = nullptr;
}

QPainter* CDC::Painter()
{
    return d->Paint();
}

// ---- objects ----

CPen* CDC::SelectObject(CPen* pen)
{
    // A pen without data is refused: the current pen stays and null is returned. The data is
    // stored beside the pointer, and drawing reads only the data.
    if (!pen || !pen->Data())
        return nullptr;
    CPen* old = d->pen;
    d->pen = pen;
    d->penData = pen->Data();
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->Data())
        return nullptr;
    CBrush* old = d->brush;
    d->brush = brush;
    d->brushData = brush->Data();
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->Data())
        return nullptr;
    // With no font selected the stock font is returned, so selecting the returned pointer back
    // restores the start state.
    CFont* old = d->font ? d->font : &StockFont();
    d->font = font;
    d->fontData = font->Data();
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Bitmaps go only into a created memory DC; a DC drawing on a device refuses them.
    if (!bitmap || !d->created || d->device)
        return nullptr;
    // The stock bitmap is accepted although it has no data, so callers can deselect their bitmap
    // with it.
    if (bitmap != &StockBitmap() && !bitmap->Data())
        return nullptr;
    CBitmap* old = d->bitmap ? d->bitmap : &StockBitmap();
    // The open painter paints on the old surface; the next drawing call opens one on the new
    // surface.
    d->ClosePainter();
    d->bitmap = bitmap;
    // The surface shares the bitmap's data, so drawing on the DC changes the bitmap itself.
    d->surface = bitmap == &StockBitmap() ? nullptr : bitmap->Data();
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (object->GetObjectType()) {
    case OBJ_PEN:
        return SelectObject(static_cast<CPen*>(object));
    case OBJ_BRUSH:
        return SelectObject(static_cast<CBrush*>(object));
    case OBJ_FONT:
        return SelectObject(static_cast<CFont*>(object));
    case OBJ_BITMAP:
        return SelectObject(static_cast<CBitmap*>(object));
    case OBJ_REGION:
        // A region is applied as the clip, and the region itself stands as the returned object
        // unless it was refused.
        return SelectClipRgn(static_cast<CRgn*>(object)) == ERROR ? nullptr : object;
    default:
        return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index)
{
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH)
        return SelectObject(&StockBrush(index));
    if (index >= WHITE_PEN && index <= NULL_PEN)
        return SelectObject(&StockPen(index));
    return nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return d->font ? d->font : &StockFont();
}

// ---- clipping ----

int CDC::SelectClipRgn(CRgn* region)
{
    if (!region) {
        d->clip.reset();
    } else {
        const auto r = region->Rect();
        // A region with no single rectangle (Rect() empty) is refused with ERROR and the clip is
        // kept.
        if (!r)
            return ERROR;
        d->clip = QRect(r->left, r->top, r->right - r->left, r->bottom - r->top);
    }
    d->ApplyClip();
    // Having no clip counts as SIMPLEREGION.
    return (!d->clip || !d->clip->isEmpty()) ? SIMPLEREGION : NULLREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // An inverted rectangle becomes an empty QRect, so IntersectClipRect(5, 5, 2, 2) empties the
    // clip and returns NULLREGION.
    const QRect r = Area(left, top, right, bottom).value_or(QRect());
    // Without a clip the intersection starts from the whole drawing area.
    d->clip = (d->clip ? *d->clip : d->Bounds()) & r;
    d->ApplyClip();
    return d->clip->isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::GetClipBox(LPRECT rect) const
{
    // QRect's right is inclusive, so a box of QRect(0, 0, 10, 5) is reported as RECT right 10,
    // bottom 5.
    const QRect box = d->clip ? (*d->clip & d->Bounds()) : d->Bounds();
    if (rect)
        *rect = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return box.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---- block transfers ----

namespace {

bool ModeFor(DWORD rop, QPainter::CompositionMode& mode)
{
    // Only these five operations have a Qt composition mode; any other rop makes the transfer
    // fail.
    switch (rop) {
    case SRCCOPY:
        mode = QPainter::CompositionMode_Source;
        return true;
    case SRCAND:
        mode = QPainter::RasterOp_SourceAndDestination;
        return true;
    case SRCPAINT:
        mode = QPainter::RasterOp_SourceOrDestination;
        return true;
    case SRCINVERT:
        mode = QPainter::RasterOp_SourceXorDestination;
        return true;
    case NOTSRCCOPY:
        mode = QPainter::RasterOp_NotSource;
        return true;
    default:
        return false;
    }
}

} // namespace

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, DWORD rop)
{
    QPainter* p = d->Paint();
    if (!p)
        return FALSE;
    // These two fill the area without reading a source DC.
    if (rop == BLACKNESS || rop == WHITENESS) {
        if (const auto r = Area(x, y, x + width, y + height))
            p->fillRect(*r, rop == BLACKNESS ? Qt::black : Qt::white);
        return TRUE;
    }
    QPainter::CompositionMode mode;
    if (!pSrcDC || !ModeFor(rop, mode))
        return FALSE;
    const QImage* source = pSrcDC->d->SurfaceImage();
    if (!source)
        return FALSE;
    // A zero or negative size draws nothing but still succeeds.
    if (width <= 0 || height <= 0)
        return TRUE;
    // Pixels outside the source bitmap leave the destination as it was.
    QRect from = QRect(xSrc, ySrc, width, height) & source->rect();
    if (from.isEmpty())
        return TRUE;
    const QPoint to(x + from.x() - xSrc, y + from.y() - ySrc);
    QImage copy;
    // A DC copying onto its own surface reads from a copy, so overlapping areas are not read after
    // they were overwritten.
    if (pSrcDC->d->surface == d->surface) {
        copy = source->copy(from);
        source = &copy;
        from = copy.rect();
    }
    p->setCompositionMode(mode);
    p->drawImage(to, *source, from);
    // Reset so that later drawing on this painter blends normally.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    // Equal sizes take the unscaled path, which also clips to the source.
    if (width == srcWidth && height == srcHeight)
        return BitBlt(x, y, width, height, pSrcDC, xSrc, ySrc, rop);
    QPainter* p = d->Paint();
    QPainter::CompositionMode mode;
    if (!p || !pSrcDC || !ModeFor(rop, mode))
        return FALSE;
    const QImage* source = pSrcDC->d->SurfaceImage();
    if (!source)
        return FALSE;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0)
        return TRUE;
    // A negative size on one side only mirrors the picture.
    const bool flipX = (width < 0) != (srcWidth < 0);
    const bool flipY = (height < 0) != (srcHeight < 0);
    // Both rectangles are normalized to positive sizes before copying and drawing.
    const QRect from = QRect(QPoint(xSrc, ySrc), QSize(srcWidth, srcHeight)).normalized();
    QImage piece = source->copy(from);
    if (flipX || flipY)
        piece = piece.mirrored(flipX, flipY);
    const QRect to = QRect(QPoint(x, y), QSize(width, height)).normalized();
    p->setCompositionMode(mode);
    // drawImage scales the piece to fill the destination rectangle.
    p->drawImage(to, piece);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

// ---- shapes ----

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    if (!rect)
        return;
    // The colour also becomes the DC's background colour, as the GDI call leaves it.
    d->backColour = colour & 0x00FFFFFF;
    QPainter* p = d->Paint();
    if (const auto r = Area(rect->left, rect->top, rect->right, rect->bottom); p && r)
        p->fillRect(*r, ToQColor(colour));
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour)
{
    const RECT r{x, y, x + width, y + height};
    FillSolidRect(&r, colour);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    const auto data = brush ? brush->Data() : nullptr;
    QPainter* p = d->Paint();
    // A missing rectangle, a null brush or no painter draws nothing.
    if (!rect || !data || data->null || !p)
        return;
    if (const auto r = Area(rect->left, rect->top, rect->right, rect->bottom))
        p->fillRect(*r, ToQColor(data->colour));
}

namespace {

// One-pixel lines as GDI draws them: every pixel from the start up to, but
// not including, the end point. Dotted pens draw 3 pixels on, 3 off.
void DrawThinLine(QPainter& p, int x0, int y0, int x1, int y1, const CPenData& pen)
{
    const QColor colour = ToQColor(pen.colour);
    const bool dotted = pen.style == PS_DOT || pen.style == PS_DASH;
    // A solid line along an axis is one filled strip without its end: 2 to 5 fills x 2..4, and 5
    // to 2 fills x 3..5. A zero-length line draws nothing.
    if (!dotted && (y0 == y1 || x0 == x1)) {
        if (y0 == y1 && x0 != x1)
            p.fillRect(x0 < x1 ? QRect(x0, y0, x1 - x0, 1) : QRect(x1 + 1, y0, x0 - x1, 1), colour);
        else if (x0 == x1 && y0 != y1)
            p.fillRect(y0 < y1 ? QRect(x0, y0, 1, y1 - y0) : QRect(x0, y1 + 1, 1, y0 - y1), colour);
        return;
    }
    // Dashes are 18 pixels on in 24, dots 3 on in 6, counted from the start point.
    const int on = pen.style == PS_DASH ? 18 : 3;
    const int period = pen.style == PS_DASH ? 24 : 6;
    std::vector<QPoint> points;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term; each step moves in x, y or both to stay nearest the true line.
    int err = dx + dy;
    int x = x0;
    int y = y0;
    // The loop stops on reaching the end point, so that pixel is never drawn, as in GDI.
    for (int n = 0; x != x1 || y != y1; ++n) {
        if (!dotted || n % period < on)
            points.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    p.setPen(QPen(colour, 1));
    p.drawPoints(points.data(), static_cast<int>(points.size()));
}

void DrawWideLine(QPainter& p, int x0, int y0, int x1, int y1, const CPenData& pen)
{
    // Odd widths centre on the pixel, even widths on the pixel edge, as GDI.
    const double shift = (pen.width % 2) ? 0.5 : 0.0;
    // Any wide pen that is not solid is drawn as a Qt dotted line.
    p.setPen(QPen(ToQColor(pen.colour), pen.width, pen.style == PS_SOLID ? Qt::SolidLine : Qt::DotLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x0 + shift, y0 + shift), QPointF(x1 + shift, y1 + shift));
}

void DrawLine(QPainter& p, int x0, int y0, int x1, int y1, const CPenData& pen)
{
    if (pen.style == PS_NULL)
        return;
    // A pen width of 0 is Qt's cosmetic hairline, one device pixel whatever the scale.
    if (pen.width <= 1 && p.device() && IsPaged(p.device())) {
        // On paper a thin line is one device pixel; pixel rules do not show.
        p.setPen(QPen(ToQColor(pen.colour), 0, pen.style == PS_SOLID ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(x0, y0, x1, y1);
    } else if (pen.width <= 1) {
        DrawThinLine(p, x0, y0, x1, y1, pen);
    } else {
        DrawWideLine(p, x0, y0, x1, y1, pen);
    }
}

} // namespace

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    QPainter* p = d->Paint();
    if (!p)
        return FALSE;
    // Corners are swapped so that a rectangle given right-to-left draws the same.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const CPenData& pen = *d->penData;
    const CBrushData& brush = *d->brushData;
    // A null-pen Rectangle(0, 0, 10, 10) fills x and y 0..8.
    if (pen.style == PS_NULL) {
        // Without a pen GDI fills one pixel less on the right and bottom.
        if (!brush.null)
            if (const auto r = Area(left, top, right - 1, bottom - 1))
                p->fillRect(*r, ToQColor(brush.colour));
        return TRUE;
    }
    // With a pen the brush fills only inside the one-pixel border; a wider pen then draws over it,
    // centred on the edge.
    if (!brush.null)
        if (const auto r = Area(left + 1, top + 1, right - 1, bottom - 1))
            p->fillRect(*r, ToQColor(brush.colour));
    if (right - left < 1 || bottom - top < 1)
        return TRUE;
    // A thin solid outline is four one-pixel strips whose outer edges lie at left and right - 1.
    if (pen.width <= 1 && pen.style == PS_SOLID) {
        const QColor colour = ToQColor(pen.colour);
        p->fillRect(QRect(left, top, right - left, 1), colour);
        p->fillRect(QRect(left, bottom - 1, right - left, 1), colour);
        p->fillRect(QRect(left, top, 1, bottom - top), colour);
        p->fillRect(QRect(right - 1, top, 1, bottom - top), colour);
        return TRUE;
    }
    // Other pens trace the edges with DrawLine, each side ending where the next one starts.
    DrawLine(*p, left, top, right - 1, top, pen);
    DrawLine(*p, right - 1, top, right - 1, bottom - 1, pen);
    DrawLine(*p, right - 1, bottom - 1, left, bottom - 1, pen);
    DrawLine(*p, left, bottom - 1, left, top, pen);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = d->position;
    d->position = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = d->position;
    // The position moves even when there is nothing to draw on.
    d->position = CPoint(x, y);
    QPainter* p = d->Paint();
    if (!p)
        return FALSE;
    DrawLine(*p, from.x, from.y, x, y, *d->penData);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const
{
    return d->position;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    QPainter* p = d->Paint();
    // Points outside the drawing area return CLR_INVALID; inside it, the requested colour is
    // returned, not the pixel read back, and the painter's clip still applies.
    if (!p || !d->Bounds().contains(x, y))
        return CLR_INVALID;
    p->fillRect(QRect(x, y, 1, 1), ToQColor(colour));
    return colour & 0x00FFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = d->SurfaceImage();
    // Only a memory DC's surface is read, so a DC on a device returns CLR_INVALID, as does a point
    // outside the clip.
    if (!image || !image->rect().contains(x, y) || (d->clip && !d->clip->contains(x, y)))
        return CLR_INVALID;
    return FromQRgb(image->pixel(x, y));
}

int CDC::GetDeviceCaps(int index) const
{
    // A DC with no device is not paged, since dynamic_cast of null gives null.
    const bool printer = IsPaged(d->device);
    switch (index) {
    case HORZRES:
    case VERTRES: {
        // 1024 x 768 is used when there is neither a printer nor a primary screen.
        QSize size(1024, 768);
        if (printer)
            size = QSize(d->device->width(), d->device->height());
        else if (QGuiApplication::primaryScreen())
            size = QGuiApplication::primaryScreen()->size();
        return index == HORZRES ? size.width() : size.height();
    }
    case LOGPIXELSX:
        // Screens report a fixed 96 dpi; only paged devices give their own.
        return printer ? d->device->logicalDpiX() : 96;
    case LOGPIXELSY:
        return printer ? d->device->logicalDpiY() : 96;
    case BITSPIXEL:
        return 32;
    default:
        return 0;
    }
}
