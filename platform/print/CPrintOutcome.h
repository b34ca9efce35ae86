#pragma once
// How a print job ended, for the notice its caller shows: on the printer,
// or saved as a PDF in the documents folder and why, or not written at all.

#include "platform/text/CString.h"

enum class CPrintResult {
    Printed,    // the queue took the job
    NoPrinter,  // no queue on this computer
    NoDefault,  // several queues and none chosen as the default
    NotRunning, // the print system is not running
    NoAnswer,   // the print system did not answer in time
    Refused,    // the queue refused the job
};

struct CPrintOutcome {
    CPrintResult result = CPrintResult::Printed;
    CString reason;           // the print system's own words for a refusal, when it gave some
    CString unwritableFolder; // the folder a PDF could not be written to
};
