#pragma once
// The computer's print queues, through the print system's own library
// (libcups). Every question to the scheduler goes over one connection whose
// waits all end at one deadline, the answer bound, and runs off the window's
// thread: a scheduler that is stopped, overloaded or out of reach costs at
// most that long, and the windows keep painting meanwhile.

#include "platform/print/CPrintOutcome.h"
#include "platform/text/CString.h"

#include <chrono>
#include <utility>
#include <vector>

struct CPrintQueue {
    CString name;
    // The queue's paper and its unprintable margins, in hundredths of a
    // millimetre; a paper width of 0 when the queue does not say.
    int paperWidth = 0, paperLength = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    // The user's own options for the queue (their lpoptions), sent with each job.
    std::vector<std::pair<std::string, std::string>> options;
};

struct CQueueLookup {
    CPrintResult result = CPrintResult::NoPrinter; // Printed: the queue was found
    CPrintQueue queue;
};

class CPrintSystem {
public:
    // How long finding the queue, or handing it a job, may take.
    static std::chrono::milliseconds AnswerBound();
    // For tests: a shorter bound; zero restores the usual one.
    static void SetAnswerBound(std::chrono::milliseconds bound);

    // The queue jobs go to: the default the user chose (their lpoptions,
    // LPDEST or PRINTER), else the computer's default, else the only queue
    // there is.
    static CQueueLookup FindDefaultQueue();
    // Hands the PDF to the queue as one job. Printed once the scheduler has
    // taken all of it; Refused with the scheduler's reason when it would not.
    static CPrintOutcome Submit(const CPrintQueue& queue, const CString& pdfFile, const CString& title);
};
