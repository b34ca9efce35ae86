// Print jobs through a real scheduler of the test's own: the queue the job
// goes to, a queue that refuses, a scheduler stopped or not running.
#include "platform/gdi/CFont.h"
#include "platform/print/CPrintSystem.h"
#include "platform/print/CPrinterDC.h"
#include "platform/print/CQueuePrintDevice.h"
#include "tests/support/CCupsScheduler.h"
#include "tests/support/CPdfJobs.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/TimeBound.h"

#include "tests/platform_misc/TestFiles.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// On a DC already created: one page with the words at the top margin, as
// the list screens print; what EndDoc answered, 0 when the job did not get
// that far.
int PrintWordsOn(CPrinterDC& dc, const char* words)
{
    CFont font;
    font.CreatePointFont(120, "Arial", &dc);
    if (dc.StartDoc("Orvanta - Guest List") <= 0 || dc.StartPage() <= 0)
        return 0;
    CFont* old = dc.SelectObject(&font);
    dc.TextOut(dc.GetDeviceCaps(HORZRES) / 20, dc.GetDeviceCaps(VERTRES) / 20, words);
    dc.SelectObject(old);
    if (dc.EndPage() <= 0)
        return 0;
    return dc.EndDoc();
}

int PrintWords(CPrinterDC& dc, const char* words, bool landscape = false)
{
    return dc.CreateDefault(landscape) ? PrintWordsOn(dc, words) : 0;
}

class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SCHEDULER(m_Cups);
        CPrintSystem::SetAnswerBound(1500ms);
    }
    void TearDown() override { CPrintSystem::SetAnswerBound(0ms); }

    std::string Documents() const { return m_Temp.Path() + "/Documents"; }
    // A job the scheduler takes at once, as long as it takes here and now:
    // the work a job that waited does beside its wait.
    Clock::duration AnUnhinderedJob()
    {
        return time_bound::TimeOf([] {
            CPrinterDC dc;
            EXPECT_EQ(PrintWords(dc, "Smith family"), 1);
            EXPECT_EQ(dc.GetOutcome().result, CPrintResult::Printed);
        });
    }
    // The job's PDF as kept in the documents folder.
    void ExpectSavedAsPdf(const CPrinterDC& dc, const char* words)
    {
        EXPECT_EQ(dc.GetOutputFile().ToUtf8(), Documents() + "/Orvanta - Guest List.pdf");
        EXPECT_NE(CPdfJobs::Text(dc.GetOutputFile().ToUtf8()).find(words), std::string::npos);
        EXPECT_EQ(FilesIn(Documents()).size(), 1u) << "no temporary file is left";
    }

    CTempFolder m_Temp; // first: the scheduler's folders override its print server
    CCupsScheduler m_Cups;
};

} // namespace

TEST_F(PrintQueueTest, AJobReachesTheDefaultQueueWholeOnTurnedPagesAndLeavesNoFile)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    CPrinterDC dc;
    ASSERT_EQ(PrintWords(dc, "Smith family: John, Mary", true), 1);
    EXPECT_EQ(dc.GetOutcome().result, CPrintResult::Printed);
    EXPECT_TRUE(dc.GetOutputFile().IsEmpty());
    EXPECT_TRUE(FilesIn(Documents()).empty());

    ASSERT_FALSE(m_Cups.WaitForDocument("VirtualPDF", 20000).empty()) << m_Cups.Log();
    const std::string pdf = m_Cups.QueueFile("VirtualPDF");
    EXPECT_NE(CPdfJobs::Text(pdf).find("Smith family: John, Mary"), std::string::npos);
    const std::string info = CChildProcess::Capture({"pdfinfo", pdf}, {}, 10000);
    double width = 0, height = 0;
    const size_t size = info.find("Page size:");
    ASSERT_NE(size, std::string::npos) << info;
    ASSERT_EQ(std::sscanf(info.c_str() + size, "Page size: %lf x %lf", &width, &height), 2) << info;
    EXPECT_GT(width, height) << "landscape";
    EXPECT_EQ(m_Cups.JobTitle("VirtualPDF"), "Orvanta - Guest List");
}

// The user's default comes from their lpoptions or from PRINTER; one that
// names no queue gives way to the computer's default or the only queue,
// and is named when there is neither.
TEST_F(PrintQueueTest, TheQueueIsTheUsersDefaultElseTheComputersElseTheOnlyOne)
{
    struct Case {
        const char* what;
        std::vector<std::string> queues;
        const char* computerDefault;
        const char* userDefault;
        const char* printerVariable;
        CPrintResult result;
        const char* used;
        const char* missing;
    } cases[] = {
        {"the computer's default", {"Office", "Study"}, "Study", "", nullptr, CPrintResult::Printed, "Study", ""},
        {"the user's default before the computer's", {"Office", "Study"}, "Office", "Study", nullptr,
         CPrintResult::Printed, "Study", ""},
        {"PRINTER before the computer's", {"Office", "Study"}, "Office", "", "Study", CPrintResult::Printed, "Study",
         ""},
        {"the user's default, none for the computer", {"Office", "Study"}, "", "Office", nullptr,
         CPrintResult::Printed, "Office", ""},
        {"one queue and no default", {"Office"}, "", "", nullptr, CPrintResult::Printed, "Office", ""},
        {"a user's default that is gone, one queue", {"Office"}, "", "Attic", nullptr, CPrintResult::Printed,
         "Office", ""},
        {"a user's default that is gone, the computer's default", {"Office", "Study"}, "Study", "Attic", nullptr,
         CPrintResult::Printed, "Study", ""},
        {"PRINTER names a queue that is gone, the computer's default", {"Office", "Study"}, "Office", "", "Nope",
         CPrintResult::Printed, "Office", ""},
        {"a user's default that is gone, nothing else", {"Office", "Study"}, "", "Attic", nullptr,
         CPrintResult::MissingDefault, "", "Attic"},
        {"PRINTER names a queue that is gone, nothing else", {"Office", "Study"}, "", "Attic", "Nope",
         CPrintResult::MissingDefault, "", "Nope"},
        {"several queues and no default", {"Office", "Study"}, "", "", nullptr, CPrintResult::NoDefault, "", ""},
        {"no queue at all", {}, "", "", nullptr, CPrintResult::NoPrinter, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* old : {"Office", "Study"})
            m_Cups.Run({"lpadmin", "-x", old});
        for (const std::string& queue : c.queues)
            ASSERT_TRUE(m_Cups.AddQueue(queue, queue == c.computerDefault));
        m_Cups.SetUserDefault(c.userDefault);
        if (c.printerVariable)
            setenv("PRINTER", c.printerVariable, 1);
        const CQueueLookup found = CPrintSystem::FindDefaultQueue();
        unsetenv("PRINTER");
        EXPECT_EQ(found.outcome.result, c.result);
        EXPECT_EQ(found.queue.name.ToUtf8(), c.used);
        EXPECT_EQ(found.outcome.missingDefault.ToUtf8(), c.missing);
    }
}

TEST_F(PrintQueueTest, ARefusedJobIsSavedAsPdfWithTheSchedulersReason)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    ASSERT_TRUE(m_Cups.Run({"cupsreject", "-r", "paper jam", "VirtualPDF"}));
    CPrinterDC dc;
    ASSERT_EQ(PrintWords(dc, "Smith family"), 1) << "the document is kept, so the job is not lost";
    EXPECT_EQ(dc.GetOutcome().result, CPrintResult::Refused);
    EXPECT_NE(dc.GetOutcome().reason.Find("not accepting jobs"), -1) << dc.GetOutcome().reason.ToUtf8();
    ExpectSavedAsPdf(dc, "Smith family");
    EXPECT_FALSE(std::filesystem::exists(m_Cups.QueueFile("VirtualPDF")));

    // Nowhere to keep it either: the job fails and names the folder.
    std::ofstream(m_Temp.File("plain-file")) << "x";
    setenv("XDG_DOCUMENTS_DIR", m_Temp.File("plain-file/Documents").c_str(), 1);
    CPrinterDC nowhere;
    EXPECT_EQ(PrintWords(nowhere, "Smith family"), SP_ERROR);
    EXPECT_EQ(nowhere.GetOutcome().unwritableFolder.ToUtf8(), m_Temp.File("plain-file/Documents"));
}

// The scheduler stopped (as by SIGSTOP) while the queue is looked for, or
// while the job is handed over: the job waits the bound at most, the
// caller's thread keeps turning, and the document is saved.
TEST_F(PrintQueueTest, AStoppedSchedulerCostsTheBoundThenTheJobIsSaved)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    for (const bool stopBeforeLookup : {true, false}) {
        SCOPED_TRACE(stopBeforeLookup ? "finding the queue" : "handing over the job");
        std::filesystem::remove_all(Documents());
        const auto work = AnUnhinderedJob();
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(50);
        if (stopBeforeLookup)
            m_Cups.Pause();
        CPrinterDC dc;
        const auto start = Clock::now();
        ASSERT_TRUE(dc.CreateDefault(false));
        if (!stopBeforeLookup)
            m_Cups.Pause();
        ASSERT_EQ(PrintWordsOn(dc, "Smith family"), 1);
        const auto took = Clock::now() - start;
        m_Cups.Resume();
        EXPECT_GE(took, 1400ms);
        EXPECT_LT(took, time_bound::BoundBesideWork(1500ms, work)) << "the bound once, and the job's own work";
        EXPECT_GT(ticks, 10) << "the caller's events went on while it waited";
        EXPECT_EQ(dc.GetOutcome().result, CPrintResult::NoAnswer);
        ExpectSavedAsPdf(dc, "Smith family");
    }
}

// Finding the queue and handing over the job share one bound: a scheduler
// that answers the look-up at 4 s and then stalls costs 5 s in all, not 9.
TEST_F(PrintQueueTest, ALateLookUpLeavesTheHandOverOnlyTheRestOfTheBound)
{
    CPrintSystem::SetAnswerBound(5000ms);
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    const auto work = AnUnhinderedJob();
    m_Cups.Pause();
    QTimer::singleShot(4000, Qt::PreciseTimer, [&] { m_Cups.Resume(); });
    CPrinterDC dc;
    const auto start = Clock::now();
    ASSERT_TRUE(dc.CreateDefault(false));
    const auto lookedUp = Clock::now() - start;
    ASSERT_FALSE(dc.IsPdf()) << "the queue was found once the scheduler answered";
    m_Cups.Pause();
    ASSERT_EQ(PrintWordsOn(dc, "Smith family"), 1);
    const auto took = Clock::now() - start;
    m_Cups.Resume();
    EXPECT_GE(lookedUp, 3900ms);
    EXPECT_GE(took, 4900ms);
    EXPECT_LT(took, time_bound::BoundBesideWork(5000ms, work)) << "one bound for both, and the job's own work";
    EXPECT_EQ(dc.GetOutcome().result, CPrintResult::NoAnswer);
    ExpectSavedAsPdf(dc, "Smith family");
}

TEST_F(PrintQueueTest, WithTheSchedulerDownTheJobIsSavedAtOnce)
{
    ASSERT_TRUE(m_Cups.AddQueue("VirtualPDF", true));
    // A bound long enough that waiting it could not pass for a busy machine.
    CPrintSystem::SetAnswerBound(60000ms);
    m_Cups.Stop();
    CPrinterDC dc;
    const auto start = Clock::now();
    ASSERT_EQ(PrintWords(dc, "Smith family"), 1);
    EXPECT_LT(Clock::now() - start, 15000ms) << "saved without waiting the bound";
    EXPECT_EQ(dc.GetOutcome().result, CPrintResult::NotRunning);
    ExpectSavedAsPdf(dc, "Smith family");
}

// The page a queue's job is drawn on: its paper less its unprintable
// margins, in the DC's pixels at 600 dots per inch, turned for landscape.
TEST(PrintQueuePaperTest, TheDcAnswersTheQueuesPrintableArea)
{
    CPrintQueue a4;
    a4.name = "Office";
    a4.paperWidth = 21000;
    a4.paperLength = 29700;
    a4.marginLeft = 500;
    a4.marginTop = 1000;
    a4.marginRight = 300;
    a4.marginBottom = 200;
    const auto pixels = [](double mm) { return static_cast<int>(mm * 600 / 25.4 + 0.5); };
    const struct {
        bool landscape;
        int width, height;
    } cases[] = {
        {false, pixels(210 - 5 - 3), pixels(297 - 10 - 2)},
        {true, pixels(297 - 10 - 2), pixels(210 - 5 - 3)},
    };
    CTempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
        CPrinterDC::SetDeviceFactory([&](bool landscape) { return std::make_unique<CQueuePrintDevice>(a4, landscape); });
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(c.landscape));
        // The margins go to whole points: within half a millimetre.
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), c.width, 12);
        EXPECT_NEAR(dc.GetDeviceCaps(VERTRES), c.height, 12);
        CPrinterDC::SetDeviceFactory(nullptr);
    }
    // A queue that does not say: the paper of the PDF fallback.
    const QPageLayout unknown = CQueuePrintDevice::LayoutFor(CPrintQueue(), true);
    EXPECT_EQ(unknown, CPdfPages::DefaultLayout(true));
}
