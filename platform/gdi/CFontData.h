#pragma once
// What a created CFont resolves to (platform/gdi internal).

#include "platform/gdi/GdiTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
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

    LOGFONT logFont;
    QFont font; // sized in pixels
    QFontMetrics metrics;
    TEXTMETRIC textMetric;

private:
    static constexpr qsizetype LONGEST_KEPT = 200; // characters; longer texts are measured each time
    static constexpr qsizetype MOST_KEPT = 4096;   // widths; the store starts again when full
    static constexpr qsizetype MOST_LAID_OUT = 1024; // layouts, larger than widths; likewise

    mutable std::mutex m_WidthsLock;
    mutable QHash<QString, int> m_Widths;
    mutable std::mutex m_LayoutsLock;
    mutable QHash<QString, std::shared_ptr<const QTextLayout>> m_Layouts;
};
