/*
 * Tests CTextExport, which writes plain text to a file. ExportBeginAt opens a given path, or
 * ExportBegin asks for one through a save dialog. The Export calls then add text, spaces, rules
 * and CRLF line ends, and ExportEnd finishes the file, reporting any failure through a notice.
 * ExportBegin or ExportBeginAt must succeed before ExportEnd can return true.
 */
#include "framework/CTextExport.h"
#include "platform/dialogs/CFileDialog.h"
#include "tests/framework_output/CNoticeRecorder.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Reads in binary so the CRLF pairs and multi-byte characters are compared exactly as written.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A guest list laid out as the list screens do: a heading, a rule, name
// and status columns of fixed width, a dashed rule and a total.
void ExportGuestList(CTextExport& exporter)
{
    exporter.ExportLine("GUEST LIST");
    exporter.ExportRule();
    const char* const rows[][2] = {{"Smith", "Invited"}, {"Featherstonehaugh", "Replied"}, {"Li", ""}};
    for (const auto& row : rows) {
        // ExportText returns how many characters it wrote after cutting to 12, so the spaces pad
        // the name column to 12. Featherstonehaugh is cut to Featherstone and gets no padding. The
        // status column is cut to 8 but not padded.
        exporter.ExportSpaces(12 - exporter.ExportText(row[0], 12));
        exporter.ExportText(row[1], 8);
        exporter.ExportNewLine();
    }
    exporter.ExportDashRule();
    exporter.ExportLine("");
    exporter.ExportLine("3 guests");
}

} // namespace

TEST(CTextExportTest, WritesLinesColumnsAndRulesWithCrLf)
{
    CTempFolder temp;
    CTextExport exporter;
    ASSERT_TRUE(exporter.ExportBeginAt(temp.File("guests.txt").c_str()));
    ExportGuestList(exporter);
    EXPECT_TRUE(exporter.ExportEnd());

    // Both rules are 80 characters long. The Li row ends in its 12 padding spaces, since an empty
    // status writes nothing.
    const std::string expected = "GUEST LIST\r\n" + std::string(80, '_') + "\r\n" +
                                 "Smith       Invited\r\n"
                                 "FeatherstoneReplied\r\n"
                                 "Li          \r\n" +
                                 std::string(80, '-') + "\r\n" + "\r\n" + "3 guests\r\n";
    EXPECT_EQ(ReadBytes(temp.File("guests.txt")), expected);
}

TEST(CTextExportTest, TextIsCutToTheColumnAndSpacesNeverGoNegative)
{
    CTempFolder temp;
    CTextExport exporter;
    ASSERT_TRUE(exporter.ExportBeginAt(temp.File("cut.txt").c_str()));
    const struct {
        const char* text;
        int n;
        int written;
    } cases[] = {{"Smith", 3, 3}, {"Jo", 5, 2}, {"", 4, 0}, {"Smith", 0, 0}, {"Smith", -2, 0}, {"Zoë", 3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(exporter.ExportText(c.text, c.n), c.written) << c.text << " " << c.n;
    exporter.ExportSpaces(0);
    exporter.ExportSpaces(-3);
    exporter.ExportSpaces(2);
    ASSERT_TRUE(exporter.ExportEnd());
    // Of the three ExportSpaces calls, only the one with 2 writes anything.
    EXPECT_EQ(ReadBytes(temp.File("cut.txt")), "SmiJoZoë  ");
}

TEST(CTextExportTest, SaveDialogOffersTextAndWordFilesAndCancelWritesNothing)
{
    CTempFolder temp;
    CTextExport exporter;
    CFileDialog::ClearTestAnswers();

    // The queued answer cancels the dialog, so ExportBegin fails and there is no file for
    // ExportEnd to finish.
    CFileDialog::QueueTestAnswer(IDCANCEL);
    EXPECT_FALSE(exporter.ExportBegin("Guest List"));
    const CFileDialog::Request request = CFileDialog::LastRequest();
    EXPECT_FALSE(request.open) << "a save dialog";
    EXPECT_EQ(request.filter, "Text File (*.txt)|*.txt|Word Document (*.doc)|*.doc|");
    EXPECT_EQ(request.defaultExt, ".txt");
    EXPECT_EQ(request.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_FALSE(exporter.ExportEnd()) << "nothing was opened";

    // The Word choice gets the same plain text under ".doc".
    CFileDialog::QueueTestAnswer(IDOK, temp.File("guests").c_str(), 2);
    ASSERT_TRUE(exporter.ExportBegin("Guest List"));
    exporter.ExportLine("Smith");
    ASSERT_TRUE(exporter.ExportEnd());
    EXPECT_EQ(ReadBytes(temp.File("guests.doc")), "Smith\r\n");
    CFileDialog::ClearTestAnswers();
}

TEST(CTextExportTest, AFailedExportSaysSoOnceAndLeavesNoFile)
{
    CTempFolder temp;
    CNoticeRecorder notices;
    CTextExport exporter;

    // A folder that does not exist makes ExportBeginAt fail with one notice naming the path.
    EXPECT_FALSE(exporter.ExportBeginAt(temp.File("no such folder/guests.txt").c_str()));
    ASSERT_EQ(notices.m_Notices.size(), 1u);
    EXPECT_GE(notices.m_Notices[0].m_Message.Find("no such folder/guests.txt"), 0);

    // The folder goes away while the list is written: the file cannot be
    // put in place at the end.
    const std::string folder = temp.File("exports");
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(exporter.ExportBeginAt((folder + "/guests.txt").c_str()));
    ExportGuestList(exporter);
    std::filesystem::remove_all(folder);
    // ExportEnd fails, gives one more notice with the full path, and leaves no file behind.
    EXPECT_FALSE(exporter.ExportEnd());
    ASSERT_EQ(notices.m_Notices.size(), 2u);
    EXPECT_EQ(notices.m_Notices[1].m_Message.ToUtf8(), "The file " + folder + "/guests.txt could not be written.");
    EXPECT_FALSE(std::filesystem::exists(folder + "/guests.txt"));
}
