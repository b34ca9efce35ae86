/*
 * Drives CPrinterDC through whole jobs and checks what comes out. With a CRecordingPrinter in
 * scope, the job is recorded and the test reads back its pages, texts and lines in device pixels.
 * In the tests that construct a CPdfJobs, the DC writes a PDF, and the test checks its name,
 * folder, permissions, title and text. PrintTwoPages is the shared job: StartDoc and two pages,
 * with EndDoc left to the caller. The order is CreateDefault, StartDoc, StartPage/EndPage pairs,
 * then EndDoc or AbortDoc, and a job that failed or ended refuses further calls.
 */
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/print/CPdfPrintDevice.h"
#include "platform/print/CPrinterDC.h"
#include "tests/support/CChildProcess.h"
#include "tests/support/CPdfJobs.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include "tests/platform_misc/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Two pages in the way the list screens print: a font made for the
// printer, word-wrapped blocks, a rule.
bool PrintTwoPages(CPrinterDC& dc, const CString& docName)
{
    // The font is made against this DC, so its size is reckoned for the printer rather than the
    // screen.
    CFont font;
    font.CreatePointFont(90, "Arial", &dc);
    // Either call failing ends the job here with false, and EndDoc is always left to the caller.
    if (dc.StartDoc(docName) <= 0 || dc.StartPage() <= 0)
        return false;
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int width = dc.GetDeviceCaps(HORZRES);
    // The margins are a twentieth of the width on each side, so on the 4800-pixel page the block
    // runs from x 240 to 4560, the values the recording test checks.
    CRect block(width / 20, 400, width - width / 20, 1000);
    dc.DrawText("Smith family: John, Mary", &block, DT_LEFT | DT_WORDBREAK);
    CPen pen(PS_SOLID, 4, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(width / 20, 1100);
    dc.LineTo(width - width / 20, 1100);
    dc.SelectObject(oldPen);
    // Page one ends and page two starts in one condition, and the old font is put back only after
    // page two's text.
    if (dc.EndPage() <= 0 || dc.StartPage() <= 0)
        return false;
    dc.TextOut(width / 20, 400, "Jones family: Ann");
    dc.SelectObject(old);
    return dc.EndPage() > 0;
}

} // namespace

TEST(CPrinterDCTest, RecordedJobKeepsPagesTextsAndLinesInDevicePixels)
{
    CRecordingPrinter printer;
    {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        EXPECT_FALSE(dc.IsPdf());
        // 4800 by 6600 pixels at 600 dots per inch is an 8 by 11 inch printable area.
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4800) << "sizes must be there before the document starts";
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 6600);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
        ASSERT_TRUE(PrintTwoPages(dc, "Orvanta - Guest List"));
        EXPECT_EQ(dc.EndDoc(), 1);
        EXPECT_TRUE(dc.GetOutputFile().IsEmpty());
    }
    const CPrintRecord& job = printer.LastJob();
    EXPECT_TRUE(job.finished);
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.docName, "Orvanta - Guest List");
    ASSERT_EQ(job.pages.size(), 2u);

    const CPrintedText* smith = job.pages[0].FindText("Smith family");
    ASSERT_NE(smith, nullptr) << job.pages[0].Text().ToUtf8();
    // 240 is 4800 / 20, the left edge PrintTwoPages gives the block.
    EXPECT_EQ(smith->x, 240);
    EXPECT_GE(smith->top, 400);
    // 9 points at 600 dots per inch: a line about 75 pixels high.
    EXPECT_NEAR(smith->bottom - smith->top, 75, 15);
    // Text from page two must not show up in page one's record.
    EXPECT_EQ(job.pages[0].FindText("Jones"), nullptr);
    ASSERT_NE(job.pages[1].FindText("Jones family"), nullptr);

    ASSERT_FALSE(job.pages[0].lines.empty());
    const CPrintedLine& rule = job.pages[0].lines.front();
    EXPECT_EQ(rule.width, 4);
    EXPECT_EQ(rule.colour, RGB(0, 0, 0));
    EXPECT_NEAR(rule.x1, 240, 1);
    // 4560 is 4800 - 240, the right end of the rule.
    EXPECT_NEAR(rule.x2, 4560, 1);
}

TEST(CPrinterDCTest, LandscapeTurnsThePage)
{
    CRecordingPrinter printer;
    CPrinterDC dc;
    ASSERT_TRUE(dc.CreateDefault(true));
    // It is the same paper turned, so the two sizes swap.
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 6600);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 4800);
}

TEST(CPrinterDCTest, AbortedOrMisusedJobEndsAndSaysSo)
{
    CRecordingPrinter printer;
    {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        ASSERT_EQ(dc.StartDoc("Orvanta - Budget"), 1);
        ASSERT_EQ(dc.StartPage(), 1);
        dc.TextOut(240, 330, "Flowers");
        EXPECT_EQ(dc.AbortDoc(), 1);
        EXPECT_EQ(dc.StartPage(), SP_ERROR) << "the job is over";
        EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    }
    EXPECT_TRUE(printer.Job(0).aborted);
    EXPECT_FALSE(printer.Job(0).finished);

    {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        // A DC with no document started refuses StartPage, and that refusal marks the job failed:
        // the StartDoc that follows is refused too, and the job is recorded as aborted.
        EXPECT_EQ(dc.StartPage(), SP_ERROR) << "a page before the document";
        EXPECT_EQ(dc.StartDoc("Orvanta - Budget"), SP_ERROR) << "a failed job stays failed";
        EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    }
    EXPECT_TRUE(printer.Job(1).aborted);

    {
        // Destroying the DC mid-page is recorded as an abort, not as a finished job.
        CPrinterDC dc; // left without EndDoc
        ASSERT_TRUE(dc.CreateDefault(false));
        dc.StartDoc("Orvanta - Vows");
        dc.StartPage();
    }
    EXPECT_TRUE(printer.Job(2).aborted);
    EXPECT_FALSE(printer.Job(2).finished);
}

TEST(CPrinterDCTest, PdfGoesToDocumentsWhenCompleteAndReadsBack)
{
    CTempFolder temp;
    CPdfJobs pdf;
    const std::string documents = temp.Path() + "/Documents";
    CPrinterDC dc;
    ASSERT_TRUE(dc.CreateDefault(false));
    EXPECT_TRUE(dc.IsPdf());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    ASSERT_TRUE(PrintTwoPages(dc, "Orvanta - Guest List"));
    const std::string expected = documents + "/Orvanta - Guest List.pdf";
    // The PDF must appear under its final name only at EndDoc, so a half-written file never shows
    // by that name.
    EXPECT_FALSE(std::filesystem::exists(expected)) << "the file appeared before the document was complete";
    ASSERT_EQ(dc.EndDoc(), 1);
    EXPECT_EQ(dc.GetOutputFile(), CString(expected));
    EXPECT_EQ(FilesIn(documents), std::vector<std::string>{"Orvanta - Guest List.pdf"});

    const std::string text = CPdfJobs::Text(expected);
    EXPECT_NE(text.find("Smith family: John, Mary"), std::string::npos) << text;
    EXPECT_NE(text.find("Jones family: Ann"), std::string::npos) << text;
    // The test takes the first form feed in the extracted text as the break between pages, so
    // Smith must come before it and Jones after.
    EXPECT_LT(text.find("Smith"), text.find('\f')) << "page one";
    EXPECT_GT(text.find("Jones"), text.find('\f')) << "page two";
}

// The saved PDF is the user's like their other new files (its temporary
// name kept it private), and says what it is in its title.
TEST(CPrinterDCTest, PdfFollowsTheUsersFileMaskAndCarriesTheTitle)
{
    CTempFolder temp;
    CPdfJobs pdf;
    const struct {
        mode_t mask;
        std::filesystem::perms mode;
    } cases[] = {
        {022, std::filesystem::perms(0644)},
        {027, std::filesystem::perms(0640)},
    };
    // umask sets a new mask and returns the old one, so this saves the caller's mask and sets a
    // known one in a single call.
    const mode_t usual = umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        umask(c.mask);
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        ASSERT_TRUE(PrintTwoPages(dc, "Orvanta - Guest List"));
        ASSERT_EQ(dc.EndDoc(), 1);
        const std::string file = dc.GetOutputFile().ToUtf8();
        // New files get 0666 less the mask: 0666 & ~022 is 0644, and 0666 & ~027 is 0640.
        EXPECT_EQ(std::filesystem::status(file).permissions(), c.mode);
        const std::string info = CChildProcess::Capture({"pdfinfo", file}, {}, 10000);
        const size_t title = info.find("Title:");
        ASSERT_NE(title, std::string::npos) << info;
        // "Title:" is six characters, so the search starts just after the colon and skips the
        // padding spaces. The value then runs to the end of that line.
        const size_t value = info.find_first_not_of(' ', title + 6);
        EXPECT_EQ(info.substr(value, info.find('\n', value) - value), "Orvanta - Guest List");
    }
    umask(usual);
}

TEST(CPrinterDCTest, PdfOfAnAbandonedJobLeavesNothing)
{
    CTempFolder temp;
    CPdfJobs pdf;
    const std::string documents = temp.Path() + "/Documents";
    {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        dc.StartDoc("Orvanta - Check List");
        dc.StartPage();
        dc.TextOut(240, 330, "Book the church");
        // While the job runs, exactly one file exists under a temporary name, and AbortDoc must
        // remove it and leave no output file.
        EXPECT_EQ(FilesIn(documents).size(), 1u) << "the job writes under a temporary name";
        EXPECT_EQ(dc.AbortDoc(), 1);
        EXPECT_TRUE(dc.GetOutputFile().IsEmpty());
    }
    {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        // This DC is destroyed mid-page without AbortDoc, and its temporary file must go as well.
        dc.StartDoc("Orvanta - Check List");
        dc.StartPage();
    }
    EXPECT_TRUE(FilesIn(documents).empty());
}

TEST(CPrinterDCTest, PdfOfATitleAlreadyPrintedTakesTheNextFreeName)
{
    CTempFolder temp;
    CPdfJobs pdf;
    const std::string documents = temp.Path() + "/Documents";
    std::filesystem::create_directories(documents);
    // The user's own file holds the second name, so the numbering must step over it and leave it
    // untouched.
    std::ofstream(documents + "/Orvanta - SeatingPlan (2).pdf") << "the user's own file";
    std::vector<std::string> outputs;
    for (const char* words : {"Floor plan", "Table sheets", "Again"}) {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        ASSERT_EQ(dc.StartDoc("Orvanta - SeatingPlan"), 1);
        ASSERT_EQ(dc.StartPage(), 1);
        dc.TextOut(240, 330, words);
        ASSERT_EQ(dc.EndDoc(), 1);
        outputs.push_back(std::filesystem::path(dc.GetOutputFile().ToUtf8()).filename().string());
    }
    // The first job takes the plain name, the second finds (2) taken and gets (3), and the third
    // gets (4).
    EXPECT_EQ(outputs, (std::vector<std::string>{"Orvanta - SeatingPlan.pdf", "Orvanta - SeatingPlan (3).pdf",
                                                 "Orvanta - SeatingPlan (4).pdf"}));
    EXPECT_NE(CPdfJobs::Text(documents + "/Orvanta - SeatingPlan.pdf").find("Floor plan"), std::string::npos);
    EXPECT_NE(CPdfJobs::Text(documents + "/Orvanta - SeatingPlan (3).pdf").find("Table sheets"), std::string::npos);
    EXPECT_EQ(ReadAll(documents + "/Orvanta - SeatingPlan (2).pdf"), "the user's own file");
    // The four files are three PDFs plus the user's own file.
    EXPECT_EQ(FilesIn(documents).size(), 4u) << "no temporary file is left";
}

TEST(CPrinterDCTest, PdfNamesAndFolders)
{
    EXPECT_EQ(CPdfPages::FileNameFor("Orvanta - Guest List"), "Orvanta - Guest List.pdf");
    // A slash in a title becomes a space, so the title cannot reach into another folder. In the
    // next line the dots stay, but without slashes they are only part of one name.
    EXPECT_EQ(CPdfPages::FileNameFor("Orvanta - Table 1/2"), "Orvanta - Table 1 2.pdf");
    EXPECT_EQ(CPdfPages::FileNameFor("Orvanta - ../../x"), "Orvanta - .. .. x.pdf");
    // A number, when given, goes in brackets before the extension.
    EXPECT_EQ(CPdfPages::FileNameFor("Orvanta - Vows", 2), "Orvanta - Vows (2).pdf");

    CTempFolder temp;
    CPdfJobs pdf;
    // Documents folder missing: made on demand.
    setenv("XDG_DOCUMENTS_DIR", (temp.Path() + "/New Documents").c_str(), 1);
    {
        CPrinterDC dc;
        ASSERT_TRUE(dc.CreateDefault(false));
        ASSERT_EQ(dc.StartDoc("Orvanta - Vows"), 1);
        ASSERT_EQ(dc.StartPage(), 1);
        dc.TextOut(240, 330, "I promise");
        ASSERT_EQ(dc.EndDoc(), 1);
        EXPECT_TRUE(std::filesystem::exists(temp.Path() + "/New Documents/Orvanta - Vows.pdf"));
    }
    // A documents folder that cannot be made: no job.
    std::ofstream(temp.File("plain-file")) << "x";
    // No folder can be made beneath a regular file, so CreateDefault fails, and StartDoc on the
    // unready DC gives SP_ERROR.
    setenv("XDG_DOCUMENTS_DIR", temp.File("plain-file/Documents").c_str(), 1);
    CPrinterDC dc;
    EXPECT_FALSE(dc.CreateDefault(false));
    EXPECT_EQ(dc.StartDoc("Orvanta - Vows"), SP_ERROR);
}

TEST(CPrinterDCTest, PdfCutShortIsReportedAndLeavesNothing)
{
    CTempFolder temp;
    CPdfJobs pdf;
    const std::string documents = temp.Path() + "/Documents";
    // Files may grow to 4 kB only, as on a full disk.
    const int code = WithFileSizeLimit(4096, [] {
        CPrinterDC dc;
        return dc.CreateDefault(false) && PrintTwoPages(dc, "Orvanta - Guest List") && dc.EndDoc() == SP_ERROR;
    });
    EXPECT_EQ(code, 0) << "a PDF cut short was reported as printed";
    // The cut-short file must be removed rather than left in the folder.
    EXPECT_TRUE(FilesIn(documents).empty());
}

TEST(CPrinterDCTest, PdfFollowsTheDesktopsDocumentsFolder)
{
    CTempFolder temp;
    CPdfJobs pdf;
    // As set by the desktop in user-dirs.dirs, in the user's language.
    const std::string documents = temp.Path() + "/Dokumente";
    std::filesystem::create_directories(documents);
    // The line names the folder through $HOME, so HOME is pointed at the temporary folder below.
    // XDG_DOCUMENTS_DIR is unset, so only the file can decide.
    std::ofstream(temp.Path() + "/config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    unsetenv("XDG_DOCUMENTS_DIR");
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", temp.Path().c_str(), 1);
    // The destructor puts HOME back, so it is restored even when an ASSERT below returns early; an
    // unset HOME comes back as an empty one.
    struct RestoreHome {
        std::string value;
        ~RestoreHome() { setenv("HOME", value.c_str(), 1); }
    } restoreHome{home};
    CPrinterDC dc;
    ASSERT_TRUE(dc.CreateDefault(false));
    ASSERT_EQ(dc.StartDoc("Orvanta - Vows"), 1);
    ASSERT_EQ(dc.StartPage(), 1);
    ASSERT_EQ(dc.EndDoc(), 1);
    EXPECT_EQ(dc.GetOutputFile().ToUtf8(), documents + "/Orvanta - Vows.pdf");
}
