#pragma once
// Where a print job's pages go: the default print queue, a PDF file, or a
// recorder in tests. The printer DC paints on Device() and drives the rest.

#include "platform/print/CPrintOutcome.h"
#include "platform/text/CString.h"

class QPagedPaintDevice;

class CPrintDevice {
public:
    virtual ~CPrintDevice() = default;

    // The paged device to paint on; null when it could not be prepared.
    virtual QPagedPaintDevice* Device() = 0;
    virtual void SetDocName(const CString& name) = 0;
    virtual bool NewPage() = 0;
    // Called once painting has ended: completes the output. False when the
    // output is not complete (then nothing of it is left).
    virtual bool Finish() = 0;
    // Called while painting: nothing of the job may come out. False when
    // the device cannot take back what it was given.
    virtual bool Abort() = 0;
    // Whether the job goes to a file, and the file Finish wrote (a job for a
    // queue may end in one too, when the queue could not take it).
    virtual bool WritesFile() const { return false; }
    virtual CString OutputFile() const { return CString(); }
    // How the job ended, or why it could not start (after Device() was null).
    virtual CPrintOutcome Outcome() const { return CPrintOutcome(); }
};
