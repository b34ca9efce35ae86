#pragma once
// A print device that prints nothing and records every page into a
// CPrintRecord: a 4800 x 6600 page at 600 dots per inch (6600 x 4800 in
// landscape), with no unprintable margin.

#include "platform/print/CPrintDevice.h"
#include "platform/print/CPrintRecord.h"

#include <memory>

class CRecordPrinter;
class CRecordEngine;

class CRecordingPrintDevice : public CPrintDevice {
public:
    CRecordingPrintDevice(std::shared_ptr<CPrintRecord> record, bool landscape);
    ~CRecordingPrintDevice() override;

    QPagedPaintDevice* Device() override;
    void SetDocName(const CString& name) override;
    bool NewPage() override;
    bool Finish() override;
    bool Abort() override;

private:
    std::shared_ptr<CPrintRecord> m_record;
    std::unique_ptr<CRecordEngine> m_engine; // outlives the printer that uses it
    std::unique_ptr<CRecordPrinter> m_printer;
};
