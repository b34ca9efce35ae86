#pragma once
// A font by face name and size, as GDI makes them. Face names may carry
// style words ("Arial Bold", "Tahoma Bold", "Arial Bold Italic"), which
// become weight and slant. "Arial" is drawn with Liberation Sans (the same
// metrics) and "Tahoma" with Wine's Tahoma; DejaVu Sans stands in for faces
// the machine lacks. Heights follow GDI: negative is the character height
// in pixels, positive the cell height; point sizes are taken at 96 dots per
// inch unless a printer DC is given. lfEscapement rotates the text.

#include "platform/gdi/CGdiObject.h"
#include "platform/text/CString.h"

#include <memory>

class CDC;
class QFont;
struct CFontData;

class CFont : public CGdiObject {
public:
    CFont() = default;

    // pointSize in tenths of a point; pDC gives the resolution (screen when null).
    BOOL CreatePointFont(int pointSize, const CString& faceName, CDC* pDC = nullptr);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const CString& faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    int GetLogFont(LOGFONT* logFont) const;

    int GetObjectType() const override { return OBJ_FONT; }
    BOOL DeleteObject() override;
    HGDIOBJ GetSafeHandle() const override { return const_cast<void*>(static_cast<const void*>(m_data.get())); }

    // Platform use: the resolved font (null when not created).
    std::shared_ptr<const CFontData> Data() const { return m_data; }

private:
    std::shared_ptr<const CFontData> m_data;
};
