#pragma once
// How a print job ended, for the notice its caller shows: on the printer,
// or saved as a PDF in the documents folder and why, or not written at all.

#include "platform/text/CString.h"

enum class CPrintResult {
    Printed,        // the queue took the job
    Paused,         // the queue took the job but is paused: it prints once resumed
    NoPrinter,      // no queue on this computer
    NoDefault,      // several queues and none chosen as the default
    MissingDefault, // the default the user chose names no queue (missingDefault)
    NotRunning,     // this computer's print system is not running
    Unreachable,    // the print server named for the computer cannot be reached (server)
    NoAnswer,       // the print system did not answer in time
    Refused,        // the queue refused the job
};

struct CPrintOutcome {
    CPrintOutcome() = default;
    // A result with nothing more to say (a print system's silence, no printer).
    CPrintOutcome(CPrintResult why) : result(why) {}

    CPrintResult result = CPrintResult::Printed;
    CString reason;           // the print system's own words for a refusal, when it gave some
    CString unwritableFolder; // the folder a PDF could not be written to
    CString missingDefault;   // the default queue that does not exist
    CString server;           // the address of the print server out of reach
};
