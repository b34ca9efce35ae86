/*
 * Records drawing instead of printing it. A QPrinter is given one object as both its paint engine
 * and its print engine. That engine maps each text item, line, rectangle and image through the
 * painter's transform into device pixels and appends it to the current page of a shared
 * CPrintRecord. The record's width, height and dpi answer every size question, and each new page
 * appends a page. Polygons, points and paths are not recorded.
 */
#include "platform/print/CRecordingPrintDevice.h"

#include "platform/gdi/GdiColour.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>

#include <cmath>

// Paint and print engine in one: what QPainter draws becomes records of
// the current page, and the printer's sizes are the recorded page's.
class CRecordEngine : public QPaintEngine, public QPrintEngine {
public:
    explicit CRecordEngine(CPrintRecord& record) : QPaintEngine(QPaintEngine::AllFeatures), m_record(record) {}

    bool begin(QPaintDevice*) override
    {
        // Only the first begin adds a page, so restarting the painter to set the document title
        // does not leave an empty page.
        if (m_record.pages.empty())
            m_record.pages.emplace_back();
        m_printerState = QPrinter::Active;
        return true;
    }
    bool end() override
    {
        m_printerState = QPrinter::Idle;
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // Only the pen, brush and transform are kept; the clip is read from the painter when it is
    // needed.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The start point and the end of the advance width are mapped separately, so right is in
        // device pixels. Top and bottom are the ascent above and the descent below the baseline.
        const QPointF at = m_transform.map(p);
        CPrintedText text;
        text.x = static_cast<int>(std::lround(at.x()));
        text.right = static_cast<int>(std::lround(m_transform.map(p + QPointF(item.width(), 0)).x()));
        text.baseline = static_cast<int>(std::lround(at.y()));
        text.top = static_cast<int>(std::lround(at.y() - item.ascent()));
        text.bottom = static_cast<int>(std::lround(at.y() + item.descent()));
        text.text = CString(item.text());
        text.colour = FromQRgb(m_pen.color().rgb());
        if (IsClippedAway(QRectF(at.x(), text.top, item.width(), text.bottom - text.top)))
            return;
        Page().texts.push_back(text);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l = m_transform.map(lines[i]);
            CPrintedLine line;
            line.x1 = static_cast<int>(std::lround(l.x1()));
            line.y1 = static_cast<int>(std::lround(l.y1()));
            line.x2 = static_cast<int>(std::lround(l.x2()));
            line.y2 = static_cast<int>(std::lround(l.y2()));
            // The width is the pen's width rounded, with no transform applied, so it stays in the
            // painter's units.
            line.width = static_cast<int>(std::lround(m_pen.widthF()));
            line.colour = FromQRgb(m_pen.color().rgb());
            Page().lines.push_back(line);
        }
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // One brush test covers every rectangle in the call. A filled rectangle records the brush
        // colour and an outline records the pen colour.
        const bool filled = m_brush.style() != Qt::NoBrush;
        for (int i = 0; i < count; ++i) {
            const QRect r = m_transform.mapRect(rects[i]).toRect();
            if (IsClippedAway(r))
                continue;
            CPrintedRect rect;
            rect.rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
            rect.filled = filled;
            rect.colour = FromQRgb((filled ? m_brush.color() : m_pen.color()).rgb());
            Page().rects.push_back(rect);
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { RecordImage(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        RecordImage(r);
    }
    // Shapes the system does not print are left out of the record.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPath(const QPainterPath&) override {}

    // Print engine.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        if (key == PPK_DocumentName)
            m_record.docName = CString(value.toString());
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_DocumentName:
            return m_record.docName.q();
        case PPK_Resolution:
            return m_record.dpi;
        // Page and paper are the same whole rectangle, so the recorder has no unprintable margin.
        case PPK_PageRect:
        case PPK_PaperRect:
            return QRect(0, 0, m_record.width, m_record.height);
        default:
            return QVariant();
        }
    }
    bool newPage() override
    {
        m_record.pages.emplace_back();
        return true;
    }
    // Pages drawn so far stay in the record, which is only marked aborted. It always returns true,
    // like a printer that can take back its pages.
    bool abort() override
    {
        m_record.aborted = true;
        m_printerState = QPrinter::Aborted;
        return true;
    }
    int metric(QPaintDevice::PaintDeviceMetric id) const override
    {
        switch (id) {
        case QPaintDevice::PdmWidth:
            return m_record.width;
        case QPaintDevice::PdmHeight:
            return m_record.height;
        case QPaintDevice::PdmWidthMM:
            // Pixels times 25.4 over dpi, in integers. A 4800-pixel width at 600 dpi gives
            // 4800*254/6000 = 203.
            return m_record.width * 254 / (10 * m_record.dpi);
        case QPaintDevice::PdmHeightMM:
            return m_record.height * 254 / (10 * m_record.dpi);
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return m_record.dpi;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    // Idle until begin, Active while painting, Idle after end, and Aborted after abort.
    QPrinter::PrinterState printerState() const override { return m_printerState; }

private:
    CPrintedPage& Page()
    {
        if (m_record.pages.empty())
            m_record.pages.emplace_back();
        return m_record.pages.back();
    }

    // Drawing wholly outside the painter's clip never reaches the paper.
    bool IsClippedAway(const QRectF& area) const
    {
        const QPainter* p = painter();
        if (!p || !p->hasClipping())
            return false;
        // The clip's bounding rectangle is mapped like the drawing, so both are compared in device
        // pixels. A painter with no clip drops nothing.
        return !m_transform.mapRect(p->clipBoundingRect()).intersects(area);
    }

    void RecordImage(const QRectF& r)
    {
        const QRect area = m_transform.mapRect(r).toRect();
        Page().images.push_back(CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height()));
    }

    CPrintRecord& m_record;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QPrinter::PrinterState m_printerState = QPrinter::Idle;
};

class CRecordPrinter : public QPrinter {
public:
    // The engine must stay valid as long as the printer. The device's member order keeps this: the
    // engine is declared first, so it is destroyed last.
    explicit CRecordPrinter(CRecordEngine& engine) : QPrinter(QPrinter::HighResolution) { setEngines(&engine, &engine); }
};

CRecordingPrintDevice::CRecordingPrintDevice(std::shared_ptr<CPrintRecord> record, bool landscape)
    : m_record(std::move(record))
{
    m_record->landscape = landscape;
    // The dimensions are turned to match the orientation. A 4800 x 6600 record asked for landscape
    // gives 4800 > 6600 false, which differs from true, so it swaps to 6600 x 4800. A record
    // already turned is left alone.
    if (landscape != (m_record->width > m_record->height))
        std::swap(m_record->width, m_record->height);
    m_engine = std::make_unique<CRecordEngine>(*m_record);
    m_printer = std::make_unique<CRecordPrinter>(*m_engine);
}

CRecordingPrintDevice::~CRecordingPrintDevice() = default;

QPagedPaintDevice* CRecordingPrintDevice::Device()
{
    return m_printer.get();
}

void CRecordingPrintDevice::SetDocName(const CString& name)
{
    m_record->docName = name;
}

bool CRecordingPrintDevice::NewPage()
{
    return m_printer->newPage();
}

bool CRecordingPrintDevice::Finish()
{
    m_record->finished = true;
    return true;
}

bool CRecordingPrintDevice::Abort()
{
    // The call goes through the printer to the recording engine's abort, which marks the record
    // aborted.
    return m_printer->abort();
}

CString CPrintedPage::Text() const
{
    // Texts come in drawing order, each followed by a newline; a page without text gives an empty
    // string.
    CString all;
    for (const CPrintedText& t : texts)
        all += t.text + "\n";
    return all;
}

const CPrintedText* CPrintedPage::FindText(const CString& words) const
{
    // Returns the first text in drawing order that contains the words. The pointer is into texts
    // and stays valid only while that vector is unchanged.
    for (const CPrintedText& t : texts) {
        if (t.text.Find(words) >= 0)
            return &t;
    }
    return nullptr;
}
