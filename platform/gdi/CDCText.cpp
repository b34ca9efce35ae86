// Text output of CDC: colours, DrawText layout, TextOut, extents and metrics.

#include "platform/gdi/CDC.h"

#include "platform/gdi/CDCImpl.h"
#include "platform/gdi/GdiColour.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

struct TextLine {
    QString text;
    int underline = -1; // index of the character a '&' prefix underlines
    int width = 0;
};

// "&x" underlines x, "&&" is a plain '&', a '&' at the end is dropped.
QString StripPrefixes(const QString& text, int& underline)
{
    QString out;
    out.reserve(text.size());
    underline = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
        } else if (i + 1 < text.size()) {
            if (text[i + 1] == '&') {
                out += '&';
                ++i;
            } else {
                underline = static_cast<int>(out.size());
            }
        }
    }
    return out;
}

// Breaks a paragraph between words where a word would pass maxWidth. A word
// wider than the line stays whole; the spaces at a break are dropped.
void WrapParagraph(const QString& para, int underline, int maxWidth, const CFontData& font,
                   std::vector<TextLine>& lines)
{
    const qsizetype n = para.size();
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        qsizetype k = start;
        while (k < n) {
            qsizetype wordStart = k;
            while (wordStart < n && para[wordStart] == ' ')
                ++wordStart;
            qsizetype wordEnd = wordStart;
            while (wordEnd < n && para[wordEnd] != ' ')
                ++wordEnd;
            if (wordEnd == wordStart)
                break;
            const int width = font.Advance(para.mid(start, wordEnd - start));
            if (width > maxWidth && end != start)
                break;
            end = wordEnd;
            k = wordEnd;
            if (width > maxWidth)
                break;
        }
        if (end == start) // only spaces left on a paragraph's first line
            end = n;
        TextLine line;
        line.text = para.mid(start, end - start);
        if (underline >= start && underline < end)
            line.underline = static_cast<int>(underline - start);
        lines.push_back(line);
        start = end;
        while (start < n && para[start] == ' ')
            ++start;
        if (start >= n)
            break;
    }
}

// Cuts a line that is wider than maxWidth to its longest leading part that
// fits with "..." behind it, measured with the metrics it is drawn with. The
// cut falls between whole characters as the reader sees them (never inside a
// surrogate pair or before an accent), and spaces before the dots go. When
// not even the dots fit, the dots alone stand (clipped like any text).
void EndWithEllipsis(TextLine& line, int maxWidth, const CFontData& font)
{
    const QString dots = QStringLiteral("...");
    std::vector<qsizetype> cuts; // character boundaries, shortest first
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < line.text.size(); at = finder.toNextBoundary())
        cuts.push_back(at);
    auto fitting = [&](qsizetype length) {
        QString head = line.text.left(length);
        while (head.endsWith(' '))
            head.chop(1);
        return head + dots;
    };
    // The widths grow with the length: the longest cut that fits.
    size_t low = 0, high = cuts.size();
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (font.Advance(fitting(cuts[mid - 1])) <= maxWidth)
            low = mid;
        else
            high = mid - 1;
    }
    const qsizetype kept = low > 0 ? cuts[low - 1] : 0;
    line.text = fitting(kept);
    if (line.underline >= kept)
        line.underline = -1;
    line.width = font.Advance(line.text);
}

std::vector<TextLine> LayOut(const QString& text, UINT format, int maxWidth, const CFontData& font)
{
    const bool single = format & DT_SINGLELINE;
    QStringList paragraphs;
    if (single) {
        QString line = text;
        line.remove('\r');
        line.remove('\n');
        paragraphs << line;
    } else if (!text.isEmpty()) {
        QString current;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == '\r' || c == '\n') {
                paragraphs << current;
                current.clear();
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                current += c;
            }
        }
        // A break at the very end starts no further line.
        if (!current.isEmpty() || paragraphs.isEmpty())
            paragraphs << current;
    }

    std::vector<TextLine> lines;
    for (QString para : paragraphs) {
        para.replace('\t', ' ');
        int underline = -1;
        if (!(format & DT_NOPREFIX))
            para = StripPrefixes(para, underline);
        if ((format & DT_WORDBREAK) && !single) {
            WrapParagraph(para, underline, maxWidth, font, lines);
        } else {
            TextLine line;
            line.text = para;
            line.underline = underline;
            lines.push_back(line);
        }
    }
    for (TextLine& line : lines) {
        line.width = font.Advance(line.text);
        if ((format & DT_END_ELLIPSIS) && line.width > maxWidth)
            EndWithEllipsis(line, maxWidth, font);
    }
    return lines;
}

void DrawLine(QPainter& p, const TextLine& line, int x, int y, int lineHeight, const CFontData& font,
              const CDCImpl& dc)
{
    if (dc.backMode == OPAQUE && line.width > 0)
        p.fillRect(QRect(x, y, line.width, lineHeight), ToQColor(dc.backColour));
    p.setPen(ToQColor(dc.textColour));
    font.Draw(p, QPoint(x, y + font.TextMetric().tmAscent), line.text);
    if (line.underline >= 0 && line.underline < line.text.size()) {
        const int ux = x + font.metrics.horizontalAdvance(line.text.left(line.underline));
        const int uw = font.metrics.horizontalAdvance(line.text.at(line.underline));
        p.fillRect(QRect(ux, y + font.TextMetric().tmAscent + 1, uw, 1), ToQColor(dc.textColour));
    }
}

// Rotated fonts turn the text about its starting point, as GDI does.
double RotationDegrees(const CFontData& font)
{
    return -(font.logFont.lfEscapement % 3600) / 10.0;
}

} // namespace

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF old = d->textColour;
    d->textColour = colour & 0x00FFFFFF;
    return old;
}

COLORREF CDC::GetTextColor() const
{
    return d->textColour;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF old = d->backColour;
    d->backColour = colour & 0x00FFFFFF;
    return old;
}

COLORREF CDC::GetBkColor() const
{
    return d->backColour;
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int old = d->backMode;
    d->backMode = mode;
    return old;
}

int CDC::GetBkMode() const
{
    return d->backMode;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return DrawText(text, -1, rect, format);
}

int CDC::DrawText(const CString& text, int count, LPRECT rect, UINT format)
{
    if (!rect)
        return 0;
    QString s = text.q();
    if (count >= 0 && count < s.size())
        s.truncate(count);
    const CFontData& font = d->Font();
    const int lineHeight =
        font.TextMetric().tmHeight + ((format & DT_EXTERNALLEADING) ? font.TextMetric().tmExternalLeading : 0);
    const std::vector<TextLine> lines = LayOut(s, format, rect->right - rect->left, font);
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }

    QPainter* p = d->Paint();
    if (!p || lines.empty())
        return textHeight;
    d->UseFont(*p);

    const bool rotated = font.logFont.lfEscapement % 3600 != 0;
    // Rotated text is laid out from the rectangle's corner and turned there.
    const int originX = rotated ? rect->left : 0;
    const int originY = rotated ? rect->top : 0;
    const int left = rect->left - originX;
    const int top = rect->top - originY;
    const int right = rect->right - originX;
    const int bottom = rect->bottom - originY;

    int y = top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = top + (bottom - top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = bottom - lineHeight;
    }

    // Clip to the rectangle only when the text passes it.
    bool clipped = false;
    if (!(format & DT_NOCLIP) && !rotated) {
        const QRect box(left, top, right - left, bottom - top);
        bool inside = y >= top && y + textHeight <= bottom;
        for (const TextLine& line : lines)
            inside = inside && line.width <= box.width();
        if (!inside) {
            p->setClipRect(d->clip ? (*d->clip & box) : box);
            clipped = true;
        }
    }
    if (rotated) {
        p->save();
        p->translate(originX, originY);
        p->rotate(RotationDegrees(font));
    }
    for (const TextLine& line : lines) {
        int x = left;
        if (format & DT_CENTER)
            x = left + (right - left - line.width) / 2;
        else if (format & DT_RIGHT)
            x = right - line.width;
        DrawLine(*p, line, x, y, lineHeight, font, *d);
        y += lineHeight;
    }
    if (rotated)
        p->restore();
    if (clipped)
        d->ApplyClip();
    return textHeight;
}

std::vector<CDC::TextLineOut> CDC::WordBreakLines(const CString& text, int width) const
{
    std::vector<TextLineOut> out;
    for (const TextLine& line : LayOut(text.q(), DT_WORDBREAK | DT_NOPREFIX, width, d->Font()))
        out.push_back({CString(line.text), line.width});
    return out;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    QPainter* p = d->Paint();
    if (!p)
        return FALSE;
    d->UseFont(*p);
    const CFontData& font = d->Font();
    TextLine line;
    line.text = text.q();
    // Only an opaque background needs the width (the box behind the text).
    if (d->backMode == OPAQUE)
        line.width = font.Advance(line.text);
    const bool rotated = font.logFont.lfEscapement % 3600 != 0;
    if (rotated) {
        p->save();
        p->translate(x, y);
        p->rotate(RotationDegrees(font));
        x = 0;
        y = 0;
    }
    DrawLine(*p, line, x, y, font.TextMetric().tmHeight, font, *d);
    if (rotated)
        p->restore();
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const CFontData& font = d->Font();
    return CSize(font.Advance(text.q()), font.TextMetric().tmHeight);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics)
        return FALSE;
    *metrics = d->Font().TextMetric();
    return TRUE;
}
