/*
 * Checks the file dialog without showing it: how filter strings split into descriptions and
 * patterns, which extension a save adds, and queued test answers that DoModal returns instead of
 * asking the user. Queued answers are shared by every dialog and taken in queue order, so the
 * fixture clears them after each test. LastRequest records what the most recent DoModal would have
 * shown.
 */
#include "platform/dialogs/CFileDialog.h"

#include <gtest/gtest.h>

namespace {

class AnswersCleared : public ::testing::Test {
protected:
    // The destructor runs after each test body, so an answer left unused cannot reach the next
    // test.
    ~AnswersCleared() override { CFileDialog::ClearTestAnswers(); }
};

} // namespace

TEST(CFileDialogTest, WindowsFilterTextParses)
{
    // Descriptions and patterns alternate between bars, and the trailing bar closes the last pair.
    const auto filters = CFileDialog::ParseFilter("Text File (*.txt)|*.txt|Word Document (*.doc)|*.doc|");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "Text File (*.txt)");
    EXPECT_EQ(filters[1].patterns, std::vector<CString>{"*.doc"});

    const auto ended = CFileDialog::ParseFilter("Wedding Plan DB(*.mdb)|*.mdb||ignored|*.x|");
    ASSERT_EQ(ended.size(), 1u) << "the double bar ends the list";

    // Patterns are split at semicolons, with the spaces around them dropped.
    const auto several = CFileDialog::ParseFilter("Pictures|*.jpg; *.png;*.bmp|");
    ASSERT_EQ(several.size(), 1u);
    EXPECT_EQ(several[0].patterns, (std::vector<CString>{"*.jpg", "*.png", "*.bmp"}));

    EXPECT_TRUE(CFileDialog::ParseFilter("").empty());
}

TEST(CFileDialogTest, SaveAddsTheChosenFiltersExtension)
{
    // The default extension here is given with a leading dot; the open dialog below gives "mdb"
    // without one.
    CFileDialog save(false, ".txt", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Text File (*.txt)|*.txt|Word Document (*.doc)|*.doc|Anything|*.*|");
    struct Case {
        const char* typed;
        int filter;
        const char* result;
    };
    // Filter indexes start at 1. A typed extension is kept, and a dot in a folder name such as
    // "a.b" does not count as an extension.
    const Case cases[] = {
        {"/home/a/guests", 1, "/home/a/guests.txt"},
        {"/home/a/guests", 2, "/home/a/guests.doc"},
        {"/home/a/guests", 3, "/home/a/guests.txt"}, // no plain extension: the default one
        {"/home/a/guests.csv", 1, "/home/a/guests.csv"},
        {"/home/a.b/guests", 1, "/home/a.b/guests.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(save.WithDefaultExtension(c.typed, c.filter), c.result) << c.typed << " filter " << c.filter;

    CFileDialog open(true, "mdb", CString(), 0, "Wedding Plan DB(*.mdb)|*.mdb||");
    EXPECT_EQ(open.WithDefaultExtension("/home/a/plan", 1), "/home/a/plan") << "open dialogs take the name as it is";
}

TEST_F(AnswersCleared, TestAnswersStandInForTheUser)
{
    // The first DoModal takes the IDOK answer with its path, and the second takes IDCANCEL.
    CFileDialog::QueueTestAnswer(IDOK, "/home/a/Backups/plan", 0);
    CFileDialog::QueueTestAnswer(IDCANCEL);

    CFileDialog backup(false, "mdb", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Wedding Plan DB (*.mdb)|*.mdb||");
    backup.m_ofn.lpstrInitialDir = "/home/a/Backups";
    ASSERT_EQ(backup.DoModal(), IDOK);
    // The answered path has no extension, so the save adds the default "mdb", as
    // WithDefaultExtension does.
    EXPECT_EQ(backup.GetPathName(), "/home/a/Backups/plan.mdb");
    EXPECT_EQ(backup.GetFileName(), "plan.mdb");
    EXPECT_EQ(backup.GetFileExt(), "mdb");
    EXPECT_EQ(backup.GetFileTitle(), "plan");
    // The request records the dialog's setup, including lpstrInitialDir, which was set after
    // construction.
    const CFileDialog::Request asked = CFileDialog::LastRequest();
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.filter, "Wedding Plan DB (*.mdb)|*.mdb||");
    EXPECT_EQ(asked.initialDir, "/home/a/Backups");
    EXPECT_EQ(asked.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);

    CFileDialog restore(true, CString(), CString(), 0, "Wedding Plan DB(*.mdb)|*.mdb||");
    restore.m_ofn.lpstrTitle = "Locate a wedding plan";
    EXPECT_EQ(restore.DoModal(), IDCANCEL);
    EXPECT_TRUE(restore.GetPathName().IsEmpty());
    EXPECT_TRUE(CFileDialog::LastRequest().open);
    EXPECT_EQ(CFileDialog::LastRequest().title, "Locate a wedding plan");
}

TEST_F(AnswersCleared, AQueuedAnswerOfSeveralPathsGivesThemAllInOrder)
{
    // The third path is longer than 300 characters.
    const CString longPath = "/home/a/" + CString(std::string(300, 'x').c_str()) + ".doc";
    CFileDialog::QueueTestAnswer(IDOK, std::vector<CString>{"/home/a/b.doc", "/home/a/Ann's.xls", longPath});
    CFileDialog open(true, CString(), CString(), OFN_ALLOWMULTISELECT, CString());
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathNames(), (std::vector<CString>{"/home/a/b.doc", "/home/a/Ann's.xls", longPath}));
    // GetPathName gives the first of the chosen paths.
    EXPECT_EQ(open.GetPathName(), "/home/a/b.doc");

    CFileDialog::QueueTestAnswer(IDOK, std::vector<CString>{});
    EXPECT_EQ(open.DoModal(), IDCANCEL) << "choosing nothing is no answer";
}
