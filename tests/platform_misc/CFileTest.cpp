/*
 * Checks two kinds of file writing. CFile writes an export that replaces its target only when
 * Close succeeds, and the files helpers write or copy a whole file at once. A write that is
 * abandoned, aborted or fails on size leaves the old target, or nothing, and no temporary file. In
 * these tests a folder without a target lists 3 entries in FilesIn, so every file kept adds one to
 * that count. WithFileSizeLimit makes writes past a size fail, and the tests expect it to return 0
 * when the lambda's check holds.
 */
#include "platform/files/CFile.h"
#include "platform/files/CWholeFile.h"
#include "tests/support/CTempFolder.h"

#include "tests/platform_misc/TestFiles.h"

#include <gtest/gtest.h>

TEST(CFileTest, ExportAppearsOnlyAtCloseWithBytesAsWritten)
{
    CTempFolder temp;
    const std::string path = temp.File("guests.txt");
    // The target already holds older content that must survive until Close.
    std::ofstream(path) << "old list";

    CFile file;
    ASSERT_TRUE(file.Open(CString(path), CFile::modeCreate | CFile::modeReadWrite));
    file.Write(CString("Zo\xC3\xAB Smith\r\n"));
    file.Write("\r\n", 2);
    file.Write(CString("____\r\n"));
    // Until Close, readers still see the old content.
    EXPECT_EQ(ReadAll(path), "old list") << "the old file stays until the export is complete";
    ASSERT_TRUE(file.Close());
    // The bytes appear exactly as written, with the CR LF pairs unchanged.
    EXPECT_EQ(ReadAll(path), "Zo\xC3\xAB Smith\r\n\r\n____\r\n");
    EXPECT_EQ(FilesIn(temp.Path()).size(), 4u) << "no temporary file is left beside the export";
}

TEST(CFileTest, UnfinishedOrUnopenableExportLeavesNothing)
{
    CTempFolder temp;
    const std::string path = temp.File("plan.txt");
    {
        CFile dropped;
        ASSERT_TRUE(dropped.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
        dropped.Write(CString("half"));
    }
    CFile aborted;
    ASSERT_TRUE(aborted.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
    aborted.Write(CString("half"));
    aborted.Abort();
    // After Abort, Close reports failure.
    EXPECT_FALSE(aborted.Close());

    CFile nowhere;
    EXPECT_FALSE(nowhere.Open(CString(temp.File("no/such/folder/plan.txt")), CFile::modeCreate | CFile::modeWrite));
    CFile reading;
    // Only writing modes are offered, so opening for reading fails.
    EXPECT_FALSE(reading.Open(CString(path), CFile::modeRead)) << "only writing is offered";

    EXPECT_FALSE(std::filesystem::exists(path));
    // The count stays at the 3 entries of the empty folder, so nothing was left behind.
    EXPECT_EQ(FilesIn(temp.Path()).size(), 3u);
}

TEST(CFileTest, FailedWriteIsReportedAndLeavesNoFile)
{
    CTempFolder temp;
    const std::string path = temp.File("long.txt");
    // The export writes 100 lines of 99 characters plus CR LF, which is 10100 bytes, far beyond
    // the 1000-byte limit.
    const int code = WithFileSizeLimit(1000, [&] {
        CFile file;
        if (!file.Open(CString(path), CFile::modeCreate | CFile::modeWrite))
            return false;
        const std::string line(99, 'x');
        for (int i = 0; i < 100; ++i) {
            file.Write(line.data(), static_cast<UINT>(line.size()));
            file.Write("\r\n", 2);
        }
        return !file.Close(); // must fail
    });
    EXPECT_EQ(code, 0) << "Close reported success for an export that did not fit";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(FilesIn(temp.Path()).size(), 3u) << "a partial temporary file was left";
}

TEST(CWholeFileTest, WriteAndCopyReplaceTargetWhole)
{
    CTempFolder temp;
    const CString source(temp.File("plan.mdb"));
    const CString target(temp.File("backup.mdb"));
    // The bytes are i * 7 cut to a char, so the data holds zero bytes and every other value;
    // stopping at a zero byte or converting text would show in the comparison.
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(files::WriteWhole(source, big));
    // An older backup is already present, so the copy must replace it completely.
    std::ofstream(target.ToUtf8()) << "older backup";
    ASSERT_TRUE(files::CopyWhole(source, target));
    EXPECT_EQ(ReadAll(target.ToUtf8()), big);
}

TEST(CWholeFileTest, CopyRefusesMissingSourceAndItself)
{
    CTempFolder temp;
    const CString plan(temp.File("plan.mdb"));
    ASSERT_TRUE(files::WriteWhole(plan, "plan"));
    EXPECT_FALSE(files::CopyWhole(CString(temp.File("missing.mdb")), CString(temp.File("x.mdb"))));
    EXPECT_FALSE(files::CopyWhole(plan, plan));
    // A path through "/./" that names the same file is also refused.
    EXPECT_FALSE(files::CopyWhole(plan, CString(temp.Path() + "/./plan.mdb")));
    EXPECT_FALSE(std::filesystem::exists(temp.File("x.mdb")));
    EXPECT_EQ(ReadAll(plan.ToUtf8()), "plan");
}

TEST(CWholeFileTest, FailedCopyKeepsOldTarget)
{
    CTempFolder temp;
    const CString source(temp.File("plan.mdb"));
    const CString target(temp.File("backup.mdb"));
    ASSERT_TRUE(files::WriteWhole(source, std::string(5000, 'p')));
    ASSERT_TRUE(files::WriteWhole(target, "older backup"));
    // A 5000-byte copy under a 1000-byte limit must fail.
    const int code = WithFileSizeLimit(1000, [&] { return !files::CopyWhole(source, target); });
    EXPECT_EQ(code, 0) << "a copy that did not fit was reported as done";
    EXPECT_EQ(ReadAll(target.ToUtf8()), "older backup");
    // Five entries are the 3 of the folder plus the source and the target, so no temporary file is
    // left behind.
    EXPECT_EQ(FilesIn(temp.Path()).size(), 5u);
}
