#pragma once
// A device context: draws on the bitmap selected into a memory DC, or on a
// device (a window while it paints, a printer) given by the window and print
// layers through BeginOnDevice. Behaves as GDI where the system relies on it:
// BitBlt with SRCCOPY, SRCAND and SRCPAINT is bitwise exact on 32-bit pixels;
// Rectangle, FillRect and LineTo leave out the right and bottom edge and the
// end point; DrawText clips to its rectangle unless DT_NOCLIP and handles
// '&' prefixes unless DT_NOPREFIX.
//
// Defaults of a new DC: black pen, white brush, black text on an opaque
// white background, the system font (Tahoma Bold, 16-pixel cell).

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/text/CString.h"

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
struct CDCImpl;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Memory DC with a 1 x 1 bitmap selected until the code selects its own.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    HDC GetSafeHdc() const;

    // Platform hooks for the window and print layers.
    // Opens a painter on the device. A scale below 1 draws the code's
    // pixels smaller (a window drawn at a scale that fits the screen).
    void BeginOnDevice(QPaintDevice* device, double scale = 1.0);
    void EndOnDevice();
    QPainter* Painter(); // the active painter or nullptr

    // Objects: each returns the object it replaces.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CFont* GetCurrentFont() const;

    // Clipping (device coordinates). SelectClipRgn(nullptr) removes the clip.
    int SelectClipRgn(CRgn* region);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int GetClipBox(LPRECT rect) const;

    // Block transfers.
    BOOL BitBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);

    // Shapes.
    void FillSolidRect(LPCRECT rect, COLORREF colour); // also sets the background colour, as MFC does
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FillRect(LPCRECT rect, CBrush* brush);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF GetPixel(int x, int y) const;

    // Text.
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    // Returns the height of the text; with DT_CALCRECT only measures, setting
    // the rectangle's right and bottom.
    int DrawText(const CString& text, LPRECT rect, UINT format);
    int DrawText(const CString& text, int count, LPRECT rect, UINT format);
    // The lines DrawText with DT_WORDBREAK lays out in a rectangle of this
    // width, each with its width in the selected font ('&' taken as text).
    struct TextLineOut {
        CString text;
        int width = 0;
    };
    std::vector<TextLineOut> WordBreakLines(const CString& text, int width) const;
    BOOL TextOut(int x, int y, const CString& text);
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    int GetDeviceCaps(int index) const;

    // Public as in MFC: null until the DC exists.
    HDC m_hDC = nullptr;

private:
    std::unique_ptr<CDCImpl> d;
};
