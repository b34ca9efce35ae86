#pragma once
// The computer's print queues, through the print system's own library
// (libcups). Every question to the scheduler goes over one connection whose
// waits all end at one deadline and runs off the window's thread. One print
// (finding the queue, then handing it the job) waits the answer bound at
// most in all: the hand-over has what the look-up left of it. A scheduler
// that is stopped, overloaded or out of reach costs at most that long, and
// the windows keep painting meanwhile.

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
    // Stopped (cupsdisable): it takes jobs and keeps them until resumed.
    bool paused = false;
};

struct CQueueLookup {
    CPrintOutcome outcome; // Printed: the queue was found
    CPrintQueue queue;
    // What the look-up left of the answer bound, for handing over the job.
    std::chrono::milliseconds timeLeft{0};
};

class CPrintSystem {
public:
    // How long finding the queue and handing it a job may take together.
    static std::chrono::milliseconds AnswerBound();
    // For tests: a shorter bound; zero restores the usual one.
    static void SetAnswerBound(std::chrono::milliseconds bound);

    // The queue jobs go to: the default the user chose (their lpoptions,
    // LPDEST or PRINTER), else the computer's default, else the only queue
    // there is. A default the user chose that names no queue is told
    // (MissingDefault) when neither of the others is there.
    static CQueueLookup FindDefaultQueue();
    // Hands the PDF to the queue as one job, waiting at most the time given.
    // Printed once the scheduler has taken all of it (Paused when the queue
    // keeps it until resumed); Refused with the scheduler's reason when it
    // would not take it.
    static CPrintOutcome Submit(const CPrintQueue& queue, const CString& pdfFile, const CString& title,
                                std::chrono::milliseconds timeLeft);
};
