#include "platform/print/CPrinterDC.h"

#include "platform/print/CPdfPrintDevice.h"
#include "platform/print/CPrintSystem.h"
#include "platform/print/CQueuePrintDevice.h"

namespace {

CPrinterDC::DeviceFactory& Factory()
{
    static CPrinterDC::DeviceFactory factory;
    return factory;
}

} // namespace

CPrinterDC::CPrinterDC() = default;

CPrinterDC::~CPrinterDC()
{
    Discard();
}

void CPrinterDC::SetDeviceFactory(DeviceFactory factory)
{
    Factory() = std::move(factory);
}

BOOL CPrinterDC::CreateDefault(bool landscape)
{
    Discard();
    m_outputFile.Empty();
    m_outcome = CPrintOutcome();
    if (Factory()) {
        m_device = Factory()(landscape);
    } else {
        // Without a queue to take it, the job is saved as a PDF, and the
        // outcome says why.
        const CQueueLookup found = CPrintSystem::FindDefaultQueue();
        if (found.outcome.result == CPrintResult::Printed)
            m_device = std::make_unique<CQueuePrintDevice>(found.queue, landscape, found.timeLeft);
        else
            m_device = std::make_unique<CPdfPrintDevice>(landscape, found.outcome);
    }
    if (!m_device || !m_device->Device()) {
        if (m_device)
            m_outcome = m_device->Outcome();
        m_device.reset();
        return FALSE;
    }
    m_isPdf = m_device->WritesFile();
    // The painter opens now so the DC measures text and answers its sizes
    // in the printer's pixels before the document starts.
    BeginOnDevice(m_device->Device());
    if (!Painter()) {
        EndOnDevice();
        m_device.reset();
        return FALSE;
    }
    m_state = State::Created;
    m_pageOpen = false;
    m_pagesStarted = 0;
    return TRUE;
}

int CPrinterDC::StartDoc(const CString& docName)
{
    if (m_state != State::Created)
        return Fail();
    m_device->SetDocName(docName);
    // A PDF takes its title where it begins: the painter starts again with
    // it, before anything is drawn.
    EndOnDevice();
    BeginOnDevice(m_device->Device());
    if (!Painter())
        return Fail();
    m_state = State::InDoc;
    return 1;
}

int CPrinterDC::StartPage()
{
    if (m_state != State::InDoc)
        return Fail();
    // The painter's first page is already there; later ones are asked for.
    if (m_pagesStarted > 0 && !m_device->NewPage())
        return Fail();
    ++m_pagesStarted;
    m_pageOpen = true;
    return 1;
}

int CPrinterDC::EndPage()
{
    if (m_state != State::InDoc || !m_pageOpen)
        return Fail();
    m_pageOpen = false;
    return 1;
}

int CPrinterDC::EndDoc()
{
    if (m_state != State::InDoc)
        return Fail();
    EndOnDevice();
    const bool finished = m_device->Finish();
    m_outcome = m_device->Outcome();
    if (finished)
        m_outputFile = m_device->OutputFile();
    m_device.reset(); // an unfinished file goes with its device
    m_state = State::None;
    return finished ? 1 : SP_ERROR;
}

int CPrinterDC::AbortDoc()
{
    if (m_state == State::None || m_state == State::Failed)
        return SP_ERROR;
    return Discard() ? 1 : SP_ERROR;
}

int CPrinterDC::Fail()
{
    const bool hadJob = m_state != State::None;
    Discard();
    if (hadJob)
        m_state = State::Failed;
    return SP_ERROR;
}

bool CPrinterDC::Discard()
{
    bool taken = true;
    if (m_device) {
        taken = m_device->Abort();
        EndOnDevice();
        m_device.reset();
    }
    m_state = State::None;
    m_pageOpen = false;
    return taken;
}
