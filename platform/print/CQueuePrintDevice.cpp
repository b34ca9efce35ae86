/*
 * Paints the job into a PDF in the temporary folder, laid out on the queue's paper and margins,
 * then hands the finished file to the queue within the time its look-up left. A job the scheduler
 * neither printed nor paused is kept in the documents folder instead.
 */
#include "platform/print/CQueuePrintDevice.h"

#include <QDir>
#include <QPageSize>

CQueuePrintDevice::CQueuePrintDevice(const CPrintQueue& queue, bool landscape, std::chrono::milliseconds timeLeft)
    : CPdfJobDevice(CString(QDir::tempPath()), LayoutFor(queue, landscape)), m_queue(queue), m_timeLeft(timeLeft)
{
}

QPageLayout CQueuePrintDevice::LayoutFor(const CPrintQueue& queue, bool landscape)
{
    // A queue that gives no paper size gets the default layout, margins and all.
    if (queue.paperWidth <= 0 || queue.paperLength <= 0)
        return CPdfPages::DefaultLayout(landscape);
    // Hundredths of a millimetre become millimetres: a width of 21000 is 210 mm.
    const QPageSize paper(QSizeF(queue.paperWidth / 100.0, queue.paperLength / 100.0), QPageSize::Millimeter,
                          QString(), QPageSize::FuzzyMatch);
    QMarginsF margins(queue.marginLeft / 100.0, queue.marginTop / 100.0, queue.marginRight / 100.0,
                      queue.marginBottom / 100.0);
    // Turned a quarter anticlockwise: the portrait left edge comes to the bottom.
    if (landscape)
        margins = QMarginsF(margins.top(), margins.right(), margins.bottom(), margins.left());
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

bool CQueuePrintDevice::Finish()
{
    // Pages that never completed are not submitted.
    if (!m_pages.IsComplete())
        return false;
    // An empty document name is replaced by a fixed title, so the queue always gets a job title.
    m_outcome = CPrintSystem::Submit(m_queue, CString(m_pages.FileName()),
                                     m_docName.IsEmpty() ? CString("Orvanta") : m_docName, m_timeLeft);
    if (m_outcome.result == CPrintResult::Printed || m_outcome.result == CPrintResult::Paused)
        return true;
    return KeepInDocuments(); // not printed: the document is kept, not lost
}
