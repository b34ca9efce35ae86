#include "platform/print/CPrinterDevice.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinterInfo>

CPrinterDevice::CPrinterDevice(const QPrinterInfo& printer, bool landscape)
    : m_printer(printer, QPrinter::HighResolution)
{
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer.setFullPage(false); // sizes and origin are those of the printable area
    m_printer.setDocName(QStringLiteral("Orvanta"));
}

void CPrinterDevice::SetDocName(const CString& name)
{
    // The painter is already open (the DC measures before the document
    // starts), and QPrinter refuses a new name then; its engine takes it.
    if (QPrintEngine* engine = m_printer.printEngine())
        engine->setProperty(QPrintEngine::PPK_DocumentName, name.q());
}

bool CPrinterDevice::NewPage()
{
    return m_printer.newPage();
}

bool CPrinterDevice::Finish()
{
    const QPrinter::PrinterState state = m_printer.printerState();
    return state != QPrinter::Error && state != QPrinter::Aborted;
}

bool CPrinterDevice::Abort()
{
    // The print system may refuse (CUPS takes the pages drawn so far).
    return m_printer.abort();
}
