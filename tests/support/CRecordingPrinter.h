#pragma once
// The recording printer: while one lives, print jobs go to it instead of a
// printer or a PDF, onto 4800 x 6600 pages at 600 dots per inch, and each
// job's pages with the texts, lines and rectangles drawn are kept for the
// test to read.

#include "platform/print/CPrinterDC.h"
#include "platform/print/CRecordingPrintDevice.h"

#include <memory>
#include <stdexcept>
#include <vector>

class CRecordingPrinter {
public:
    CRecordingPrinter()
    {
        CPrinterDC::SetDeviceFactory([this](bool landscape) -> std::unique_ptr<CPrintDevice> {
            m_jobs.push_back(std::make_shared<CPrintRecord>());
            return std::make_unique<CRecordingPrintDevice>(m_jobs.back(), landscape);
        });
    }
    ~CRecordingPrinter() { CPrinterDC::SetDeviceFactory(nullptr); }
    CRecordingPrinter(const CRecordingPrinter&) = delete;
    CRecordingPrinter& operator=(const CRecordingPrinter&) = delete;

    int JobCount() const { return static_cast<int>(m_jobs.size()); }
    const CPrintRecord& Job(int index) const { return *m_jobs.at(static_cast<size_t>(index)); }
    const CPrintRecord& LastJob() const
    {
        if (m_jobs.empty())
            throw std::logic_error("nothing was printed");
        return *m_jobs.back();
    }

private:
    std::vector<std::shared_ptr<CPrintRecord>> m_jobs;
};
