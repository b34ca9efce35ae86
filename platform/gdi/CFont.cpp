/*
 * Builds GDI-style fonts and serves the resolved data that drawing code uses. Every Create call
 * fills a LOGFONT and ends in CreateFontIndirect, which resolves it through CFontFaces into a
 * pixel-sized QFont and stores both in one immutable shared CFontData. That record works out GDI
 * text metrics once, on first request. It also keeps the widths and shaped layouts of short texts
 * in CKeptByText stores, so measuring or drawing the same string again skips shaping.
 */
#include "platform/gdi/CFont.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFontData.h"
#include "platform/gdi/CFontFaces.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <cstring>

CFontData::CFontData(const LOGFONT& lf, const QFont& f) : logFont(lf), font(f), metrics(f) {}

const TEXTMETRIC& CFontData::TextMetric() const
{
    // Computed once per font even when several threads ask at the same time; later calls only
    // return the stored record.
    std::call_once(m_TextMetricOnce, [this] {
        TEXTMETRIC& tm = m_TextMetric;
        const CFaceMetrics face = CFontFaces::Metrics(font);
        // Face tables were read, so font units are scaled to pixels by the em size. E.g. 1000
        // units per em, ascent 900 and descent 200 at 12 pixels give ascent lround(10.8) = 11,
        // descent lround(2.4) = 2, height 13 and internal leading 13 - 12 = 1.
        if (face.unitsPerEm > 0) {
            const double scale = font.pixelSize() / face.unitsPerEm;
            tm.tmAscent = static_cast<LONG>(std::lround(face.ascent * scale));
            tm.tmDescent = static_cast<LONG>(std::lround(face.descent * scale));
            tm.tmExternalLeading = static_cast<LONG>(std::lround(face.externalLeading * scale));
            tm.tmAveCharWidth = static_cast<LONG>(std::lround(face.averageWidth * scale));
        } else {
            // No tables: Qt's own metrics stand in, and the average width stays zero until the
            // fallback below.
            tm.tmAscent = metrics.ascent();
            tm.tmDescent = metrics.descent();
            tm.tmExternalLeading = std::max(0, metrics.leading());
        }
        tm.tmHeight = tm.tmAscent + tm.tmDescent;
        tm.tmInternalLeading = std::max(0, tm.tmHeight - font.pixelSize());
        if (tm.tmAveCharWidth <= 0)
            tm.tmAveCharWidth = metrics.averageCharWidth();
        tm.tmMaxCharWidth = metrics.maxWidth();
        tm.tmWeight = font.weight();
        tm.tmItalic = font.italic() ? 1 : 0;
        tm.tmUnderlined = font.underline() ? 1 : 0;
        tm.tmStruckOut = font.strikeOut() ? 1 : 0;
    });
    return m_TextMetric;
}

BOOL CFont::CreatePointFont(int pointSize, const CString& faceName, CDC* pDC)
{
    LOGFONT lf;
    // Tenths of a point at the DC's resolution, truncated as GDI does.
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    // E.g. 100 (ten points) at 96 dpi: 96 * 100 / 720 = 13, so lfHeight is -13, a character height
    // of 13 pixels.
    lf.lfHeight = -std::abs(dpi * pointSize / 720);
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::string face = faceName.ToUtf8();
    // At most 31 bytes are copied; the zero-initialised array keeps its last byte as the
    // terminator, so longer names are cut.
    std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const CString& faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    const std::string face = faceName.ToUtf8();
    std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    LOGFONT lf = *logFont;
    // Termination is forced whatever the caller's buffer holds, so the face name is never read
    // past the array.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    // A new record replaces the old one; a DC or copy still holding the old record keeps drawing
    // with it.
    m_data = std::make_shared<const CFontData>(lf, CFontFaces::Resolve(lf));
    return TRUE;
}

int CFontData::Advance(const QString& text) const
{
    // Texts over 200 characters are measured every time and never stored.
    if (text.size() > LONGEST_KEPT)
        return metrics.horizontalAdvance(text);
    return m_Widths.Find(text, [&] { return metrics.horizontalAdvance(text); });
}

void CFontData::Draw(QPainter& painter, const QPoint& baseline, const QString& text) const
{
    if (text.isEmpty())
        return;
    // Lines under or through the text are drawn by the painter itself: a
    // laid-out line places them otherwise where a fallback font takes over.
    // Pages for a printer are laid out by the printer's own engine.
    const bool onScreenImage = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    // Raster is the engine of on-screen images; any other engine, no engine, a decoration or a
    // long text takes the plain path.
    if (text.size() > LONGEST_KEPT || font.underline() || font.strikeOut() || !onScreenImage) {
        painter.drawText(baseline, text);
        return;
    }
    // Shaped once as a single unwrapped line in this font; the stored layout is read-only and
    // shared by later draws of the same text.
    const std::shared_ptr<const QTextLayout> layout = m_Layouts.Find(text, [&] {
        auto made = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        made->setTextOption(option);
        made->beginLayout();
        made->createLine();
        made->endLayout();
        return std::shared_ptr<const QTextLayout>(std::move(made));
    });
    const QTextLine line = layout->lineAt(0);
    // QTextLine::draw takes the line's top-left corner, so the ascent is subtracted to put the
    // baseline at the given point.
    line.draw(&painter, QPointF(baseline.x(), baseline.y() - line.ascent()));
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!m_data || !logFont)
        return 0;
    *logFont = m_data->logFont;
    // Success reports the bytes copied; 0 means no font or no buffer.
    return static_cast<int>(sizeof(LOGFONT));
}

BOOL CFont::DeleteObject()
{
    if (!m_data)
        return FALSE;
    m_data.reset();
    return TRUE;
}
