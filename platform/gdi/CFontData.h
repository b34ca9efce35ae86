#pragma once
// What a created CFont resolves to (platform/gdi internal).

#include "platform/gdi/CKeptByText.h"
#include "platform/gdi/GdiTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <memory>
#include <mutex>

class QPainter;
class QPoint;
class QTextLayout;

struct CFontData {
    CFontData(const LOGFONT& logFont, const QFont& font);

    // The advance of a text in this font, as `metrics` gives it. Screens draw
    // the same texts on every repaint, so the widths of short texts are kept:
    // shaping a text to measure it costs far more than finding it again.
    int Advance(const QString& text) const;

    // Draws a text on one line, its baseline at `baseline`, in the painter's
    // pen, as QPainter::drawText would. Short texts in a font without
    // decorations keep their shaped layout, so drawing them again skips the
    // shaping.
    void Draw(QPainter& painter, const QPoint& baseline, const QString& text) const;

    // GDI's metrics of the font, worked out when first asked for: a font
    // made but not yet drawn with loads no face for them.
    const TEXTMETRIC& TextMetric() const;

    LOGFONT logFont;
    QFont font; // sized in pixels
    QFontMetrics metrics;

private:
    static constexpr qsizetype LONGEST_KEPT = 200; // characters; longer texts are measured each time

    mutable std::once_flag m_TextMetricOnce;
    mutable TEXTMETRIC m_TextMetric;
    mutable CKeptByText<int> m_Widths{4096};
    mutable CKeptByText<std::shared_ptr<const QTextLayout>> m_Layouts{1024}; // larger than widths
};
