#pragma once
// The default printer, with its own settings, without a dialog.

#include "platform/print/CPrintDevice.h"

#include <QPrinter>

class QPrinterInfo;

class CPrinterDevice : public CPrintDevice {
public:
    CPrinterDevice(const QPrinterInfo& printer, bool landscape);

    QPagedPaintDevice* Device() override { return &m_printer; }
    void SetDocName(const CString& name) override;
    bool NewPage() override;
    bool Finish() override;
    bool Abort() override;

private:
    QPrinter m_printer;
};
