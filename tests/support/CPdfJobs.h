#pragma once
// Print jobs that go to a PDF in the documents folder, as on a machine
// without a printer, and the text of a PDF as pdftotext reads it (pages
// separated by form feeds).

#include "platform/print/CPdfPrintDevice.h"
#include "platform/print/CPrinterDC.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

class CPdfJobs {
public:
    CPdfJobs()
    {
        CPrinterDC::SetDeviceFactory([](bool landscape) { return std::make_unique<CPdfPrintDevice>(landscape); });
    }
    ~CPdfJobs() { CPrinterDC::SetDeviceFactory(nullptr); }
    CPdfJobs(const CPdfJobs&) = delete;
    CPdfJobs& operator=(const CPdfJobs&) = delete;

    static std::string Text(const std::string& path)
    {
        const std::string command = "pdftotext -layout '" + path + "' - 2>/dev/null";
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 4096> buffer;
            size_t n;
            while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
                text.append(buffer.data(), n);
            pclose(pipe);
        }
        return text;
    }
};
