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

// What a font keeps of the texts it has measured or laid out: at most
// `most` values, the store starting again when full; safe from any thread.
template <typename Value>
class CKeptByText {
public:
    explicit CKeptByText(qsizetype most) : m_Most(most) {}

    // The value kept for the text, made by `make` when there is none.
    template <typename Make>
    Value Find(const QString& text, Make make)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto kept = m_Values.constFind(text);
        if (kept != m_Values.constEnd())
            return *kept;
        if (m_Values.size() >= m_Most)
            m_Values.clear();
        Value value = make();
        m_Values.insert(text, value);
        return value;
    }

private:
    const qsizetype m_Most;
    std::mutex m_Lock;
    QHash<QString, Value> m_Values;
};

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

    mutable CKeptByText<int> m_Widths{4096};
    mutable CKeptByText<std::shared_ptr<const QTextLayout>> m_Layouts{1024}; // larger than widths
};
