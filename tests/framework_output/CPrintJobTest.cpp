/*
 * Tests CPrintJob, which lays text and rules on printed pages under a running position m_PrintY
 * measured down from the top margin. PrintBegin opens the device and sets the page size and
 * margins. The Print calls measure with the selected font, then move m_PrintY or start a new page,
 * and PrintEnd finishes the document and may raise one notice. Most tests read back pages from
 * CRecordingPrinter; others swap the device factory for a PDF device or for none, or run against a
 * test CUPS scheduler to check the notices for refused, paused, held-up and unreachable printing.
 */
#include "framework/CPrintJob.h"
#include "platform/gdi/CFont.h"
#include "platform/print/CPdfPrintDevice.h"
#include "platform/print/CPrintSystem.h"
#include "platform/ui/CDialog.h"
#include "tests/framework_output/CNoticeRecorder.h"
#include "tests/support/CCupsScheduler.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace {

// A job on the recording printer's 4800 x 6600 page, in 9-point Arial.
class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PrintBegin has to come first because it sets the page size and margins the tests read;
        // the font is made for the job's own device context.
        ASSERT_TRUE(m_Job.PrintBegin("Guest List", false));
        m_Font.CreatePointFont(90, "Arial", &m_Job.m_PrintDC);
        m_Job.m_PrintDC.SelectObject(&m_Font);
    }

    const CPrintRecord& Finish()
    {
        EXPECT_TRUE(m_Job.PrintEnd());
        return m_Printer.LastJob();
    }

    CTempFolder m_Temp;
    CRecordingPrinter m_Printer;
    CNoticeRecorder m_Notices;
    CPrintJob m_Job;
    CFont m_Font;
};

const CPrintedText& OnlyText(const CPrintedPage& page)
{
    // Expects exactly one text on the page, so a caller also checks that nothing extra was drawn.
    EXPECT_EQ(page.texts.size(), 1u);
    return page.texts.front();
}

} // namespace

TEST_F(PrintJobTest, PageHasMarginsOfATwentieth)
{
    EXPECT_EQ(m_Job.m_PrintPageWidth, 4800);
    EXPECT_EQ(m_Job.m_PrintPageHeight, 6600);
    // The margins are a twentieth of the page: 4800 / 20 = 240 and 6600 / 20 = 330.
    EXPECT_EQ(m_Job.m_PrintMarginX, 240);
    EXPECT_EQ(m_Job.m_PrintMarginY, 330);
    EXPECT_EQ(m_Job.m_PrintY, 0);
    m_Job.PrintLine("Smith family", DT_LEFT);
    const CPrintRecord& job = Finish();
    EXPECT_EQ(job.docName, "Orvanta - Guest List");
    EXPECT_TRUE(job.finished);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(OnlyText(job.pages[0]).x, 240);
    EXPECT_EQ(OnlyText(job.pages[0]).top, 330);
    EXPECT_TRUE(m_Notices.m_Notices.empty()) << "a printed job needs no notice";
}

// A block that would reach the bottom margin (y + h + 2 x 330 >= 6600)
// starts a new page; one pixel less and it fits.
TEST(PrintJobBreakTest, BreaksThePageAtTheLimitAndNotOnePixelBefore)
{
    CTempFolder temp;
    CRecordingPrinter printer;
    for (const int gap : {0, 1}) {
        SCOPED_TRACE(gap);
        CPrintJob job;
        ASSERT_TRUE(job.PrintBegin("Guest List", false));
        CFont font;
        font.CreatePointFont(90, "Arial", &job.m_PrintDC);
        job.m_PrintDC.SelectObject(&font);
        const int h = job.MeasurePrintText("Smith family", DT_WORDBREAK);
        ASSERT_GT(h, 0);
        // With gap 0, start + h + 660 is exactly 6600, which counts as reaching the limit and
        // breaks the page; with gap 1 the sum is 6599 and the line fits.
        const int start = 6600 - 660 - h - gap;
        job.m_PrintY = start;
        job.PrintLine("Smith family", DT_LEFT);
        ASSERT_TRUE(job.PrintEnd());
        const CPrintRecord& record = printer.LastJob();
        if (gap == 0) {
            // On a break the first page stays empty, the line goes to the top of the second page,
            // and m_PrintY starts again at the line's height h.
            ASSERT_EQ(record.pages.size(), 2u);
            EXPECT_TRUE(record.pages[0].texts.empty());
            EXPECT_EQ(OnlyText(record.pages[1]).top, 330);
            EXPECT_EQ(job.m_PrintY, h);
        } else {
            ASSERT_EQ(record.pages.size(), 1u);
            // Without a break the line's top is the margin plus start, and m_PrintY moves down by
            // h.
            EXPECT_EQ(OnlyText(record.pages[0]).top, 330 + start);
            EXPECT_EQ(job.m_PrintY, start + h);
        }
    }
}

TEST_F(PrintJobTest, EmptyTextNeitherMovesNorBreaks)
{
    // At 6500, 6500 + h + 660 passes 6600 for any h above 0, so one page at the end shows that
    // empty text was skipped before any page break.
    m_Job.m_PrintY = 6500;
    m_Job.PrintLine("", DT_LEFT);
    m_Job.PrintLineIndented("", 100, DT_LEFT);
    m_Job.PrintLineRight("", 100, DT_LEFT);
    EXPECT_EQ(m_Job.m_PrintY, 6500);
    EXPECT_EQ(m_Job.PrintTextAt("", 0, 100, DT_LEFT), 0);
    EXPECT_EQ(Finish().pages.size(), 1u);
}

TEST_F(PrintJobTest, BlockTallerThanAPageOnAnEmptyPageLeavesNoBlankPage)
{
    CString tall;
    for (int i = 0; i < 120; ++i)
        tall += "line\n";
    // The block is taller than a page, yet printed from the top of an empty page it adds no page
    // and is cut at the bottom margin.
    ASSERT_GT(m_Job.MeasurePrintText(tall, DT_WORDBREAK), 6600);
    m_Job.PrintLine(tall, DT_LEFT);
    const CPrintRecord& job = Finish();
    ASSERT_EQ(job.pages.size(), 1u);
    ASSERT_FALSE(job.pages[0].texts.empty());
    for (const CPrintedText& text : job.pages[0].texts)
        EXPECT_LE(text.top, 6600 - 330) << "cut at the bottom margin";
}

TEST_F(PrintJobTest, IndentedAndRightAlignedLinesMoveByTheFullWidthHeight)
{
    const int h = m_Job.MeasurePrintText("Jones", DT_WORDBREAK);
    m_Job.PrintLineIndented("Jones", 500, DT_LEFT);
    // Indented and right-aligned lines each move m_PrintY by the height measured with
    // DT_WORDBREAK, one h per line.
    EXPECT_EQ(m_Job.m_PrintY, h);
    m_Job.PrintLineRight("12.50", 100, DT_LEFT);
    EXPECT_EQ(m_Job.m_PrintY, 2 * h);
    const int width = m_Job.m_PrintDC.GetTextExtent("12.50").cx;
    const CPrintRecord& job = Finish();
    ASSERT_EQ(job.pages[0].texts.size(), 2u);
    const CPrintedText& indented = job.pages[0].texts[0];
    const CPrintedText& right = job.pages[0].texts[1];
    // The indent adds to the left margin: 240 + 500 = 740.
    EXPECT_EQ(indented.x, 740);
    EXPECT_EQ(indented.top, 330);
    // The right-aligned text ends 100 inside the right margin, 4800 − 240 − 100 = 4460, within one
    // unit for rounding.
    EXPECT_NEAR(right.x + width, 4800 - 240 - 100, 1);
    EXPECT_EQ(right.top, 330 + h);
}

TEST_F(PrintJobTest, TextAtPlacesColumnsWithoutMovingOrBreaking)
{
    m_Job.m_PrintY = 6400;
    // PrintTextAt takes its y as given instead of adding m_PrintY, and it returns the measured
    // height without moving m_PrintY, so columns can share a row.
    const int first = m_Job.PrintTextAt("Smith", 0, 1000, DT_LEFT);
    const int second = m_Job.PrintTextAt("Table 4", 2000, 1000, DT_LEFT);
    EXPECT_EQ(first, m_Job.MeasurePrintText("Smith", DT_WORDBREAK));
    EXPECT_EQ(second, first);
    EXPECT_EQ(m_Job.m_PrintY, 6400);
    const CPrintRecord& job = Finish();
    ASSERT_EQ(job.pages.size(), 1u);
    ASSERT_EQ(job.pages[0].texts.size(), 2u);
    EXPECT_EQ(job.pages[0].texts[0].x, 240);
    EXPECT_EQ(job.pages[0].texts[1].x, 2240);
    // 1330 is the margin plus the given y of 1000; the m_PrintY of 6400 plays no part.
    EXPECT_EQ(job.pages[0].texts[1].top, 1330);
}

TEST_F(PrintJobTest, RuleIsATwelfthOfAnEightPointLineAndAdvancesEightPens)
{
    CFont rulerFont;
    rulerFont.CreatePointFont(80, "Arial", &m_Job.m_PrintDC);
    m_Job.m_PrintDC.SelectObject(&rulerFont);
    // The pen is a twelfth of the height of an 8-point line, measured the same way as the job
    // measures it; the 9-point font is selected again afterwards.
    const int pen = m_Job.MeasurePrintText("Test Line", 0) / 12;
    m_Job.m_PrintDC.SelectObject(&m_Font);
    ASSERT_GT(pen, 1);

    m_Job.m_PrintY = 1000;
    m_Job.PrintRule(true);
    // Each rule moves m_PrintY down by eight pens; PrintRule(true) draws black and
    // PrintRule(false) light grey.
    EXPECT_EQ(m_Job.m_PrintY, 1000 + 8 * pen);
    m_Job.PrintRule(false);
    EXPECT_EQ(m_Job.m_PrintY, 1000 + 16 * pen);
    EXPECT_EQ(m_Job.m_PrintDC.GetCurrentFont(), &m_Font) << "the screen's font comes back";

    const CPrintRecord& job = Finish();
    ASSERT_EQ(job.pages[0].lines.size(), 2u);
    const struct {
        int y;
        COLORREF colour;
    } expected[] = {{330 + 1000 + 4 * pen, RGB(0, 0, 0)}, {330 + 1000 + 8 * pen + 4 * pen, RGB(192, 192, 192)}};
    for (int i = 0; i < 2; ++i) {
        const CPrintedLine& line = job.pages[0].lines[static_cast<size_t>(i)];
        EXPECT_EQ(line.x1, 240);
        // The line runs from the left margin at 240 to 4800 − 240 = 4560.
        EXPECT_NEAR(line.x2, 4560, 1);
        EXPECT_EQ(line.y1, expected[i].y);
        EXPECT_EQ(line.y2, expected[i].y);
        EXPECT_EQ(line.width, pen);
        EXPECT_EQ(line.colour, expected[i].colour);
    }
}

TEST_F(PrintJobTest, ParagraphTakesTheWordsThatFitOnOneLine)
{
    CDC& dc = m_Job.m_PrintDC;
    const int textWidth = 4800 - 2 * 240;
    // Indents that leave exactly the room of a text.
    auto roomFor = [&](const char* text) { return textWidth - dc.GetTextExtent(text).cx; };
    const struct {
        const char* text;
        int indent;
        const char* part;
    } cases[] = {
        {"aaa bbb ccc", roomFor("aaa bbb"), "aaa bbb "},
        {"aaa bbb ccc", roomFor("aaa bbb ccc"), "aaa bbb ccc"},
        {"aaa bbb ccc", roomFor("aaa") + 1, "aaa"}, // not even the first word fits
        {"aaa", 0, "aaa"},
        {" aaa", textWidth + 100, " "}, // no room at all still takes something
        {"", 0, ""},
    };
    // The cases show PrintParagraph keeps the space after the last word that fits, still returns
    // the first word when even that does not fit, and returns at least one character of a
    // non-empty text when there is no room at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_Job.PrintParagraph(c.text, c.indent).ToUtf8(), c.part);
    }

    // Printed part by part, a long text ends.
    CString text = "The reception starts at seven in the evening with a drink on the terrace, then dinner in the "
                   "great hall, speeches and dancing until midnight.";
    int parts = 0;
    // The cap of 100 parts stops the loop if a part ever came back empty; since each part shortens
    // the text the loop ends, and more than two parts show that the text wrapped.
    while (!text.IsEmpty() && parts < 100) {
        const CString part = m_Job.PrintParagraph(text, 3000);
        m_Job.PrintLine(part, DT_LEFT);
        // The text is cut by the part's length, which is right only because each part is the start
        // of the text.
        text = text.Mid(part.GetLength());
        ++parts;
    }
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_GT(parts, 2);
}

TEST(PrintJobPdfTest, WithoutAPrinterTheNoticeNamesThePdf)
{
    CTempFolder temp;
    // Swaps the printer for a PDF device in this test only; the factory is reset to nullptr after
    // PrintEnd.
    CPrinterDC::SetDeviceFactory([](bool landscape) { return std::make_unique<CPdfPrintDevice>(landscape); });
    CNoticeRecorder notices;
    CPrintJob job;
    ASSERT_TRUE(job.PrintBegin("Guest List", true));
    // true asks for landscape, so the page is wider than it is tall.
    EXPECT_GT(job.m_PrintPageWidth, job.m_PrintPageHeight) << "landscape";
    job.PrintLine("Smith family", DT_LEFT);
    EXPECT_TRUE(job.PrintEnd());
    CPrinterDC::SetDeviceFactory(nullptr);

    const CString file = job.m_PrintDC.GetOutputFile();
    // 24 is the length of the expected file name, so the check compares the name alone and not the
    // folder.
    EXPECT_TRUE(file.Right(24) == "Orvanta - Guest List.pdf") << file.ToUtf8();
    EXPECT_TRUE(std::filesystem::exists(file.ToUtf8()));
    ASSERT_EQ(notices.m_Notices.size(), 1u);
    // The one notice contains the full path of the saved file.
    EXPECT_GE(notices.m_Notices[0].m_Message.Find(file), 0) << notices.m_Notices[0].m_Message.ToUtf8();
}

TEST(PrintJobFailureTest, AJobThatCannotStartSaysSoOnceAndDrawsNothing)
{
    CTempFolder temp;
    // The factory gives no device, so PrintBegin fails; the later calls are still made to check
    // that they draw nothing.
    CPrinterDC::SetDeviceFactory([](bool) { return std::unique_ptr<CPrintDevice>(); });
    CNoticeRecorder notices;
    CPrintJob job;
    EXPECT_FALSE(job.PrintBegin("Guest List", false));
    job.PrintLine("Smith family", DT_LEFT);
    job.PrintRule(true);
    EXPECT_EQ(job.PrintTextAt("Smith", 0, 0, DT_LEFT), 0);
    // With no page begun, PrintParagraph returns only the first word.
    EXPECT_EQ(job.PrintParagraph("aaa bbb", 0).ToUtf8(), "aaa") << "no page: one word at a time";
    EXPECT_FALSE(job.PrintEnd());
    CPrinterDC::SetDeviceFactory(nullptr);
    ASSERT_EQ(notices.m_Notices.size(), 1u);
    // The failed job gives exactly one notice, even though PrintEnd is still called after the
    // failed begin.
    EXPECT_EQ(notices.m_Notices[0].m_Message.ToUtf8(), "The document could not be printed.");
}

TEST(PrintJobPdfTest, TheNoticeSaysWhyTheDocumentWentToAFile)
{
    const struct {
        CPrintResult why;
        const char* notice;
    } cases[] = {
        {CPrintResult::NoPrinter, "There is no printer on this computer, so the document was saved as "},
        {CPrintResult::NoDefault, "No printer is chosen as the default, so the document was saved as "},
        {CPrintResult::NotRunning, "The print system is not running, so the document was saved as "},
        {CPrintResult::NoAnswer, "The print system did not answer, so the document was saved as "},
    };
    CTempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        // Each case's PDF device carries a different reason why no printer took the job, and the
        // notice is that reason's text followed by the output path.
        CPrinterDC::SetDeviceFactory([&](bool landscape) { return std::make_unique<CPdfPrintDevice>(landscape, c.why); });
        CNoticeRecorder notices;
        CPrintJob job;
        ASSERT_TRUE(job.PrintBegin("Guest List", false));
        job.PrintLine("Smith family", DT_LEFT);
        EXPECT_TRUE(job.PrintEnd());
        CPrinterDC::SetDeviceFactory(nullptr);
        ASSERT_EQ(notices.m_Notices.size(), 1u);
        EXPECT_EQ(notices.m_Notices[0].m_Message, CString(c.notice) + job.m_PrintDC.GetOutputFile());
        EXPECT_TRUE(std::filesystem::exists(job.m_PrintDC.GetOutputFile().ToUtf8()));
    }
}

// With no print system to take the job (none answers in these tests) and a
// documents folder that cannot be made, the notice names that folder.
TEST(PrintJobPdfTest, ADocumentsFolderThatCannotBeWrittenIsNamed)
{
    CTempFolder temp;
    // A plain file stands where the documents folder's parent should be, so the folder cannot be
    // made; PrintBegin fails and the notice names the folder.
    std::ofstream(temp.File("plain-file")) << "x";
    const std::string documents = temp.File("plain-file/Documents");
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    CNoticeRecorder notices;
    CPrintJob job;
    EXPECT_FALSE(job.PrintBegin("Guest List", false));
    EXPECT_FALSE(job.PrintEnd());
    ASSERT_EQ(notices.m_Notices.size(), 1u);
    EXPECT_EQ(notices.m_Notices[0].m_Message.ToUtf8(),
              "The document could not be printed: the folder " + documents + " could not be written.");
}

namespace {

// How many files the folder holds.
size_t FilesIn(const std::string& folder)
{
    size_t count = 0;
    // Counts every entry, folders included.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

// Through a real scheduler of the test's own, with the notices kept.
class PrintJobQueueTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_SCHEDULER(m_Cups); }
    // Puts the answer bound back to 0 ms after each test, so a bound set by one test does not
    // reach the next.
    void TearDown() override { CPrintSystem::SetAnswerBound(0ms); }

    // Prints a one-line guest list; what EndDoc's notice said, if any.
    void PrintGuestList()
    {
        CPrintJob job;
        ASSERT_TRUE(job.PrintBegin("Guest List", false));
        job.PrintLine("Smith family", DT_LEFT);
        EXPECT_TRUE(job.PrintEnd());
    }
    // Where a job that no printer took is expected to be saved: the Documents folder under the
    // temp folder.
    std::string SavedPdf() const { return m_Temp.Path() + "/Documents/Orvanta - Guest List.pdf"; }
    std::vector<std::string> Notices() const
    {
        std::vector<std::string> texts;
        for (const CNoticeRequest& notice : m_Notices.m_Notices)
            texts.push_back(notice.m_Message.ToUtf8());
        return texts;
    }

    CTempFolder m_Temp; // first: the scheduler's folders override its print server
    CCupsScheduler m_Cups;
    CNoticeRecorder m_Notices;
};

// A window whose press, or any key, prints the guest list, as a tool bar's
// Print does; it counts the prints begun and whether one is under way.
class CPrintOnClick : public CDialog {
public:
    CPrintOnClick() : CDialog(129) {}
    int m_Prints = 0;
    // Set only while Print runs, so a timer callback can tell whether it fired during a print.
    bool m_Printing = false;

protected:
    void OnLButtonDown(UINT, CPoint) override { Print(); }
    bool OnKeyDown(UINT, UINT, UINT) override
    {
        Print();
        return true;
    }

private:
    void Print()
    {
        ++m_Prints;
        m_Printing = true;
        CPrintJob job(this);
        if (job.PrintBegin("Guest List", false)) {
            job.PrintLine("Smith family", DT_LEFT);
            job.PrintEnd();
        }
        m_Printing = false;
    }
};

} // namespace

// "Nothing happened", so the couple clicks twice more and presses a key
// while the first print waits on a stopped scheduler: one print is made, no
// more, neither during the wait nor after it.
TEST_F(PrintJobQueueTest, ClicksAndKeysWhileAPrintWaitsAreDroppedSoOnePrintIsMade)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    // Lets the job wait up to 2000 ms for the print system; the paused scheduler gives no answer
    // in that time, so the document is saved as a PDF.
    CPrintSystem::SetAnswerBound(2000ms);
    CWndDriver::EnsureApp();
    CPrintOnClick window;
    window.Create(129, nullptr);
    window.MoveWindow(100, 80, 200, 150);
    window.ShowWindow(SW_SHOW);
    CWndDriver driver(&window);

    int madeDuringTheWait = 0;
    bool waitShown = false;
    // Each timer notes whether the wait cursor is up and whether a print is under way, and then
    // clicks again.
    const auto again = [&] {
        waitShown = waitShown || (QGuiApplication::overrideCursor() &&
                                  QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor);
        madeDuringTheWait += window.m_Printing;
        driver.Click(CPoint(20, 20));
    };
    // These fire at 200 and 400 ms, meant to land while the click below is still inside Print; the
    // second one also presses Return.
    QTimer::singleShot(200, again);
    QTimer::singleShot(400, [&] {
        again();
        driver.PressKey(VK_RETURN);
    });
    m_Cups.Pause();
    // This click starts the one print, and it returns only after the wait is over.
    driver.Click(CPoint(20, 20));
    m_Cups.Resume();
    CWndDriver::RunFor(300); // input held back would act now

    // A count of 2 means both timers saw m_Printing set, so their input did arrive during the
    // wait.
    ASSERT_EQ(madeDuringTheWait, 2) << "the clicks came after the wait: the machine was too slow to tell";
    EXPECT_TRUE(waitShown) << "the wait cursor showed";
    EXPECT_EQ(window.m_Prints, 1);
    EXPECT_EQ(Notices(),
              std::vector<std::string>{"The print system did not answer, so the document was saved as " + SavedPdf()});
    EXPECT_EQ(FilesIn(m_Temp.Path() + "/Documents"), 1u);
    // Nothing reached the queue; the PDF in Documents is the only output.
    EXPECT_EQ(m_Cups.JobCount("VirtualPDF"), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor went with the wait";
    window.DestroyWindow();
}

TEST_F(PrintJobQueueTest, ARefusedJobIsToldWithTheReasonAndWhereThePdfIs)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    // cupsreject makes the queue refuse jobs, and the notice carries the scheduler's reason and
    // the saved path.
    ASSERT_TRUE(m_Cups.Run({"cupsreject", "VirtualPDF"}));
    PrintGuestList();
    EXPECT_TRUE(std::filesystem::exists(SavedPdf()));
    EXPECT_EQ(Notices(), std::vector<std::string>{"The printer refused the document (Destination \"VirtualPDF\" is "
                                                  "not accepting jobs), so it was saved as " + SavedPdf()});
}

// PRINTER names a queue that is not there, and the computer has neither a
// default nor a single queue to use instead.
TEST_F(PrintJobQueueTest, ADefaultThatNamesNoQueueIsToldByNameAndThePdfIsSaved)
{
    ASSERT_TRUE(m_Cups.AddQueue("Office", false));
    ASSERT_TRUE(m_Cups.AddQueue("Study", false));
    // PRINTER names a queue that does not exist; neither queue is the default, and with two queues
    // there is no single one to fall back on.
    setenv("PRINTER", "Nope", 1);
    PrintGuestList();
    // Cleared straight after printing so later tests see no PRINTER.
    unsetenv("PRINTER");
    EXPECT_TRUE(std::filesystem::exists(SavedPdf()));
    EXPECT_EQ(Notices(), std::vector<std::string>{"The default printer \"Nope\" does not exist, so the document was "
                                                  "saved as " + SavedPdf()});
}

// A paused queue (cupsdisable) takes the job and keeps it: the couple is
// told, no PDF is made, and it prints once the queue is resumed.
TEST_F(PrintJobQueueTest, APausedQueueIsToldAndPrintsTheJobOnceResumed)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    // cupsdisable pauses the queue: the queue still takes the job but does not print it, so no PDF
    // is made and the job count is 1.
    ASSERT_TRUE(m_Cups.Run({"cupsdisable", "VirtualPDF"}));
    PrintGuestList();
    EXPECT_EQ(Notices(), std::vector<std::string>{
                             "The printer is paused; the document waits in its queue and prints when it is resumed."});
    EXPECT_EQ(FilesIn(m_Temp.Path() + "/Documents"), 0u);
    EXPECT_EQ(m_Cups.JobCount("VirtualPDF"), 1);
    ASSERT_TRUE(m_Cups.Run({"cupsenable", "VirtualPDF"}));
    // Once enabled again the queue prints the held job; the wait gives up after 20000 ms and shows
    // the scheduler log if it fails.
    EXPECT_FALSE(m_Cups.WaitForDocument("VirtualPDF", 20000).empty()) << m_Cups.Log();
}

// A print server named for the computer (CUPS_SERVER) that nothing answers
// at: told as out of reach, with its address, not as "not running".
TEST(PrintJobPdfTest, APrintServerOutOfReachIsToldWithItsAddress)
{
    CTempFolder temp;
    // Points the print system at a server that nothing answers at; the notice names that server
    // and the PDF goes to the temp folder's Documents.
    setenv("CUPS_SERVER", "127.0.0.1:9", 1);
    CNoticeRecorder notices;
    CPrintJob job;
    ASSERT_TRUE(job.PrintBegin("Guest List", false));
    job.PrintLine("Smith family", DT_LEFT);
    EXPECT_TRUE(job.PrintEnd());
    const std::string pdf = temp.Path() + "/Documents/Orvanta - Guest List.pdf";
    EXPECT_TRUE(std::filesystem::exists(pdf));
    ASSERT_EQ(notices.m_Notices.size(), 1u);
    EXPECT_EQ(notices.m_Notices[0].m_Message.ToUtf8(),
              "The print server 127.0.0.1:9 cannot be reached, so the document was saved as " + pdf);
}
