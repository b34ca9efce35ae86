// Linking and opening music files, the sample-music link, the printout and
// the text export, and a picture of each screen.

#include "CCeremonyFixture.h"

#include "framework/ProductSite.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The helpers write and read files under the test's temporary folder as raw bytes, with no
// line-end translation.
class MusicFilesTest : public CMusicFixture {
protected:
    CString TempPath(const std::string& name) { return CString(m_Temp.Path() + "/" + name); }
    void Write(const CString& path, const std::string& bytes)
    {
        // The stream is a temporary, so it closes at the end of the statement and the file is
        // complete before the screen uses it.
        std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
    }
    static std::string Read(const CString& path)
    {
        std::ifstream in(path.ToUtf8(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    CTempFolder m_Temp;
};

TEST_F(MusicFilesTest, APathWithAQuoteIsStoredAndOpensAgainAfterReloading)
{
    int heading = AddHeading(true, "The first dance", 0);
    AddSong(true, heading, "Our song", 0);
    // The apostrophe checks that the path survives the SQL write and the reload unchanged.
    const CString path = TempPath("Mum's favourite.mp3");
    Write(path, "ID3");
    frmMusicPlanner& screen = Open(true);
    // This click comes before AttachFile, and the chosen path then lands in the song's
    // AttachedFile.
    screen.OnElementClick(0, CPoint(100, 80 + 26 + 5));
    CFileDialog::QueueTestAnswer(IDOK, path);
    Press("AttachFile");
    EXPECT_EQ(CFileDialog::LastRequest().title, CString("Browse for Music"));
    EXPECT_EQ(Column("SELECT AttachedFile FROM ReceptionMusicSongs", "AttachedFile"), path);

    CloseScreen();
    frmMusicPlanner& reopened = Open(true);
    ASSERT_EQ(reopened.m_Headings[0].m_Songs[0].m_AttachedFile, path);
    m_Driver.MouseMove(CPoint(30, 80 + 26 + 8));
    CWndDriver::ProcessEvents();
    EXPECT_TRUE(reopened.m_Headings[0].m_Songs[0].m_FileIconHovered);
    reopened.OnElementClick(0, CPoint(30, 80 + 26 + 8));
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_TRUE(m_Opened[0].Left(7) == "file://") << m_Opened[0].ToUtf8();
    EXPECT_FALSE(reopened.m_Headings[0].m_Songs[0].m_Selected); // the note selects nothing
    EXPECT_TRUE(m_Notices.empty());
}

TEST_F(MusicFilesTest, AFileNoLongerThereGetsANoticeNamingIt)
{
    int heading = AddHeading(true, "The first dance", 0);
    const CString path = TempPath("gone.mp3");
    // The file is never written, so the song links to a path that does not exist.
    AddSong(true, heading, "Our song", 0, path);
    frmMusicPlanner& screen = Open(true);
    m_Driver.MouseMove(CPoint(30, 80 + 26 + 8));
    CWndDriver::ProcessEvents();
    // Nothing is opened, and the single notice must contain the full path.
    screen.OnElementClick(0, CPoint(30, 80 + 26 + 8));
    EXPECT_TRUE(m_Opened.empty());
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_NE(m_Notices[0].Find(path), -1);
}

TEST_F(MusicFilesTest, TheSampleLinkOpensItsPageOnTheReleaseWhereverItIs)
{
    // Both the service and the reception screens are checked, each from a fresh SetUp and an empty
    // list of opened addresses.
    for (bool reception : {false, true}) {
        SetUp();
        m_Opened.clear();
        Open(reception);
        m_Driver.MouseDown(CPoint(400, 55));
        EXPECT_TRUE(m_Opened.empty());
        // The press alone opens nothing. The release, even far from the link, opens the sample
        // page once.
        m_Driver.MouseUp(CPoint(100, 300));
        ASSERT_EQ(m_Opened.size(), 1u);
        EXPECT_EQ(m_Opened[0], ProductSiteAddress() + "/SampleMusic.htm");
        // A press and release both away from the link add nothing.
        m_Driver.Click(CPoint(100, 300)); // a press elsewhere opens nothing
        EXPECT_EQ(m_Opened.size(), 1u);
        CloseScreen();
    }
}

TEST_F(MusicFilesTest, ThePrintoutListsEveryHeadingAndSongInOrder)
{
    int first = AddHeading(false, "Bride arrives", 0);
    int second = AddHeading(false, "Service Hymns", 1);
    AddSong(false, first, "The Wedding March", 0);
    AddSong(false, second, "Jerusalem", 0);
    AddSong(false, second, "Amazing Grace", 1);
    // Open(false) opens the service screen, so the songs go to ReceptionMusicSongs' counterpart by
    // AddSong(false, ...) and the title reads "Service Music".
    Open(false); // folded headings print their songs all the same
    CRecordingPrinter printer;
    Press("Print");
    ASSERT_EQ(printer.JobCount(), 1);
    const CPrintRecord& job = printer.LastJob();
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].Text(), CString("Service Music\n \nBride arrives\nThe Wedding March\n \nService Hymns\n"
                                           "Jerusalem\nAmazing Grace\n \n"));
    const CPrintedText* title = job.pages[0].FindText("Service Music");
    const CPrintedText* heading = job.pages[0].FindText("Bride arrives");
    const CPrintedText* song = job.pages[0].FindText("Jerusalem");
    ASSERT_TRUE(title && heading && song);
    // Text heights must fall from title to heading to song. The title's larger x shows it is
    // centred while headings start at the left.
    EXPECT_GT(title->bottom - title->top, heading->bottom - heading->top);
    EXPECT_GT(heading->bottom - heading->top, song->bottom - song->top);
    EXPECT_GT(title->x, heading->x); // centred
}

TEST_F(MusicFilesTest, TheExportWritesExactlyTheListWithRulesAndBlankLines)
{
    int heading = AddHeading(true, "Disco Songs", 0);
    AddSong(true, heading, "Dancing Queen", 0);
    AddHeading(true, "Last dance", 1);
    Open(true);
    const CString path = TempPath("music.txt");
    CFileDialog::QueueTestAnswer(IDOK, path);
    Press("PrintToFile");
    const std::string rule(80, '_');
    // Each heading is written after a rule and followed by a blank line. A heading with no songs,
    // such as "Last dance", gets a second blank line.
    EXPECT_EQ(Read(path), "Reception Music\r\n" + rule + "\r\nDisco Songs\r\n \r\nDancing Queen\r\n" + rule
                              + "\r\nLast dance\r\n \r\n \r\n");

    CFileDialog::QueueTestAnswer(IDCANCEL);
    // The file is removed first, so its absence after the cancelled dialog shows that nothing was
    // written.
    std::filesystem::remove(path.ToUtf8());
    Press("PrintToFile");
    EXPECT_FALSE(std::filesystem::exists(path.ToUtf8()));
}

} // namespace
