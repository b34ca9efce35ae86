#pragma once
// A printer device context for one print job on the default print queue,
// on the queue's own paper and no dialog. When no queue can take the job (no
// printer, the print system down or silent, the queue refusing) the same job
// is written as "<documents>/Orvanta - TITLE.pdf" (the document name plus
// ".pdf"; "Orvanta - TITLE (2).pdf" and on when that name is taken, so an
// earlier file is never replaced); GetOutputFile then names the file and
// GetOutcome says why, so the caller can tell the user. Sizes answer in
// device pixels (GetDeviceCaps of the DC), from the moment the DC is created.
//
//   CPrinterDC dc;
//   dc.CreateDefault(false);
//   int width = dc.GetDeviceCaps(HORZRES);
//   dc.StartDoc("Orvanta - Guest List");
//   dc.StartPage(); ... draw ... dc.EndPage();
//   if (dc.EndDoc() <= 0) ... the job failed and nothing came out

#include "platform/gdi/CDC.h"
#include "platform/print/CPrintOutcome.h"
#include "platform/text/CString.h"

#include <functional>
#include <memory>

class CPrintDevice;

constexpr int SP_ERROR = -1;

class CPrinterDC : public CDC {
public:
    CPrinterDC();
    ~CPrinterDC() override; // a job not ended is abandoned: nothing printed, no file left
    CPrinterDC(const CPrinterDC&) = delete;
    CPrinterDC& operator=(const CPrinterDC&) = delete;

    // Attaches the DC to the default printer (or the PDF file). False when
    // neither can be prepared.
    BOOL CreateDefault(bool landscape);
    bool IsPdf() const { return m_isPdf; }

    // Windows results: above 0 on success, SP_ERROR on failure. After a
    // failure the job is over: every later call fails and nothing comes out.
    // AbortDoc fails when a printer cannot take back the pages it was given.
    int StartDoc(const CString& docName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // The PDF written by the last successful EndDoc; empty when printed.
    const CString& GetOutputFile() const { return m_outputFile; }
    // How the last job ended, or why CreateDefault failed.
    const CPrintOutcome& GetOutcome() const { return m_outcome; }

    // For tests: makes the devices jobs print on (the recording printer);
    // an empty function restores the default printer or PDF.
    using DeviceFactory = std::function<std::unique_ptr<CPrintDevice>(bool landscape)>;
    static void SetDeviceFactory(DeviceFactory factory);

private:
    enum class State { None, Created, InDoc, Failed };
    int Fail();
    bool Discard(); // false when the device could not take the job back

    std::unique_ptr<CPrintDevice> m_device;
    State m_state = State::None;
    bool m_isPdf = false;
    bool m_pageOpen = false;
    int m_pagesStarted = 0;
    CString m_outputFile;
    CPrintOutcome m_outcome;
};
