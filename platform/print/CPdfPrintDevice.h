#pragma once
// The job as a PDF in the user's documents folder, for a computer whose
// print system cannot take it: "Orvanta - TITLE.pdf" (CPdfPages). The
// outcome says why the job went to a file.

#include "platform/print/CPdfJobDevice.h"

class CPdfPrintDevice : public CPdfJobDevice {
public:
    explicit CPdfPrintDevice(bool landscape, const CPrintOutcome& why = CPrintResult::NoPrinter);

    bool Finish() override;
    bool WritesFile() const override { return true; }
};
