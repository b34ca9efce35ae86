#pragma once
// A job for a print queue: the pages are painted into a PDF on the queue's
// paper and margins, then handed to the queue whole (CPrintSystem) within
// the time the queue's look-up left. When the queue refuses it or the print
// system does not answer, the PDF is kept in the documents folder instead
// and the outcome says why.

#include "platform/print/CPdfJobDevice.h"
#include "platform/print/CPrintSystem.h"

class CQueuePrintDevice : public CPdfJobDevice {
public:
    CQueuePrintDevice(const CPrintQueue& queue, bool landscape,
                      std::chrono::milliseconds timeLeft = CPrintSystem::AnswerBound());

    bool Finish() override;

    // The page layout for the queue's paper, turned for landscape.
    static QPageLayout LayoutFor(const CPrintQueue& queue, bool landscape);

private:
    CPrintQueue m_queue;
    std::chrono::milliseconds m_timeLeft;
};
