// The Load and Save popup on an installed plan: back up, restore with its
// question, what each way out of the dialogs leaves, and how it looks.

#include "CScreenFixture.h"

#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "platform/dialogs/CFileDialog.h"
#include "data/CPlanBackup.h"
#include "platform/registry/CRegistryStore.h"
#include "shell/frmCopyProgress.h"
#include "shell/frmLoadSave.h"
#include "tests/support/FixtureWrites.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; if the file cannot be opened the stream fails and the
// iterator range is empty, so the result is an empty string.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test gets an installed plan. Notices are collected in m_Notices instead of being shown.
// File dialog answers a test queued but never used are cleared at teardown, so they cannot reach
// the next test.
class LoadSaveTest : public CScreenFixture {
protected:
    void SetUp() override
    {
        CScreenFixture::SetUp();
        // The comma operator stores the message first and then yields 0, which is what every
        // notice answers.
        SetNoticeHook([this](const CNoticeRequest& n) { return m_Notices.push_back(n.m_Message), 0; });
        m_Folder = fs::path(m_Install.Folder().ToUtf8());
    }
    void TearDown() override
    {
        // The hook captures this, so it is emptied before the fixture goes away; a later notice
        // would otherwise write into a dead vector.
        SetNoticeHook({});
        CFileDialog::ClearTestAnswers();
        CScreenFixture::TearDown();
    }

    // Opens the popup and runs act inside it; the popup is closed after.
    void Run(const std::function<void(CFormDriver&)>& act)
    {
        // The popup lives only for this call. Clicking CloseWindow after act is what lets RunModal
        // return, so act must not leave another modal open.
        frmLoadSave popup;
        CWndDriver::RunModal(popup, [&](CDialog&) {
            CFormDriver driver(&popup);
            act(driver);
            driver.ClickElement("CloseWindow");
        });
    }
    // Restore of path, answering the question with answer ('Y' or 'N').
    void Restore(const std::string& path, UINT answer)
    {
        // The answer is queued before the popup opens, so the file dialog that the Restore click
        // opens takes it.
        CFileDialog::QueueTestAnswer(IDOK, path.c_str());
        Run([&](CFormDriver& driver) {
            // The hook is armed inside the popup before the click. The next modal to appear, the
            // confirm question, is then answered without a person.
            CWndDriver::WhenModalShown([answer, this](CDialog& confirm) {
                // The text is kept so that tests can check its wording, or that the question was
                // asked at all.
                m_Question = static_cast<frmConfirm&>(confirm).m_Message;
                // The key code is sent with its character: 'Y' goes with "y", and any other answer
                // goes with "n".
                CWndDriver(&confirm).PressKey(answer, answer == 'Y' ? "y" : "n");
            });
            driver.ClickElement("Restore");
        });
    }
    // Returns "(none)" when the recordset failed to open or Families is empty. That lets tests
    // compare against a plain string even after a restore that went wrong.
    static CString FirstFamily()
    {
        CDbRecordsetPtr recordset;
        OpenRecordset(recordset, "SELECT * FROM Families ORDER BY ID");
        if (!recordset || recordset->IsEOF())
            return "(none)";
        // ReadFieldString reads from the current recordset, so this call must come first.
        SetCurrentRecordset(recordset);
        return ReadFieldString("FamilyName");
    }
    // Adding a bool to an int counts one for each file in Database whose name begins with the
    // prefix. A restore that went past its side copy of the working plan leaves one such file; one
    // stopped before that leaves none.
    int SideCopies() const
    {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(m_Folder / "Database"))
            n += entry.path().filename().string().starts_with("Corvelle before restore");
        return n;
    }

    fs::path m_Folder;
    std::vector<CString> m_Notices;
    CString m_Question;
};

} // namespace

TEST_F(LoadSaveTest, BackUpChangeAndRestoreBringsTheOldPlanBack)
{
    // The name the back-up will hold; the restore is judged by whether it comes back.
    Execute("UPDATE Families SET FamilyName='Abernathy'");
    const fs::path copy = m_Folder / "Backups" / "week one";
    fs::create_directories(copy.parent_path());
    const int hitsBefore = Hits("LoadSave");
    // Kept to check that neither dialog leaves the process's working folder changed.
    const fs::path workingFolder = fs::current_path();

    CFileDialog::QueueTestAnswer(IDOK, copy.c_str()); // typed without an extension
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    // Describes the last dialog asked for: a save dialog with an overwrite prompt that starts in
    // the plan's Database folder. Its default extension "mdb" is why the file is expected at copy
    // + ".mdb".
    CFileDialog::Request asked = CFileDialog::LastRequest();
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(asked.filter, CString(CPlanBackup::kBackUpFilter));
    EXPECT_EQ(asked.defaultExt, CString("mdb"));
    EXPECT_EQ(asked.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(asked.initialDir, CString((m_Folder / "Database").c_str()));
    ASSERT_EQ(m_Notices, std::vector<CString>{"Back up successful."});
    ASSERT_TRUE(fs::exists(copy.string() + ".mdb"));
    EXPECT_TRUE(g_MainConnection.IsOpen());
    // Opening the popup for the back-up counted one LoadSave hit, and the back-up saved that
    // count.
    EXPECT_EQ(Hits("LoadSave"), hitsBefore + 1);

    Execute("UPDATE Families SET FamilyName='Changed'");
    m_Notices.clear();
    Restore(copy.string() + ".mdb", 'Y');
    asked = CFileDialog::LastRequest();
    EXPECT_TRUE(asked.open);
    EXPECT_EQ(asked.title, CString("Locate a wedding plan"));
    EXPECT_EQ(asked.filter, CString("Wedding Plan DB(*.mdb)|*.mdb||"));
    EXPECT_EQ(asked.initialDir, CString((m_Folder / "Database").c_str()));
    EXPECT_EQ(m_Question, CString("Restoring the selected back up will overwrite your current working plan.\r\n\r\n"
                                  "Are you sure you wish to continue?"));
    EXPECT_EQ(m_Notices, std::vector<CString>{"Back up successfully restored."});
    // Seeing the name from before the change means the back-up's rows replaced the working plan.
    EXPECT_EQ(FirstFamily(), CString("Abernathy"));
    EXPECT_EQ(SideCopies(), 1);
    // The second opening of the popup counted in the working plan, but the restore replaced that
    // plan. The count read back is the one the back-up saved: hitsBefore + 1, not + 2.
    EXPECT_EQ(Hits("LoadSave"), hitsBefore + 1); // the count the back-up held
    EXPECT_EQ(fs::current_path(), workingFolder);
}

TEST_F(LoadSaveTest, CancelOrNoLeavesThePlanAsItWasAndSaysNothing)
{
    const fs::path copy = m_Folder / "copy.mdb";
    // A real back-up to restore from later in the test.
    CFileDialog::QueueTestAnswer(IDOK, copy.c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    Execute("UPDATE Families SET FamilyName='Changed'");
    m_Notices.clear();

    // Two cancels, one each for the Back Up and Restore dialogs below. A cancelled dialog must
    // give no notice and change nothing.
    CFileDialog::QueueTestAnswer(IDCANCEL);
    CFileDialog::QueueTestAnswer(IDCANCEL);
    Run([](CFormDriver& driver) {
        driver.ClickElement("Back Up");
        driver.ClickElement("Restore");
    });
    // A valid back-up, but answering No to the question must leave the plan as it is, with no side
    // copy made.
    Restore(copy.string(), 'N');
    EXPECT_TRUE(m_Notices.empty());
    EXPECT_FALSE(m_Question.IsEmpty()); // the question was asked
    EXPECT_EQ(FirstFamily(), CString("Changed"));
    EXPECT_EQ(SideCopies(), 0);
    EXPECT_TRUE(g_MainConnection.IsOpen());
}

TEST_F(LoadSaveTest, FailuresAreToldAndTheWorkingPlanStays)
{
    Execute("UPDATE Families SET FamilyName='Kept'");
    const fs::path text = m_Folder / "letter.mdb";
    // A text file with the plan's extension. The restore must refuse it as no plan, giving the
    // first notice below.
    std::ofstream(text) << "Dear guests, please reply by June.\n";

    Restore(text.string(), 'Y');
    // The parent folder does not exist, so the copy cannot be written and the result is "Back up
    // failed.".
    CFileDialog::QueueTestAnswer(IDOK, (m_Folder / "no such folder" / "copy.mdb").c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    // The working plan itself is no back-up and no source.
    CFileDialog::QueueTestAnswer(IDOK, m_Install.DatabaseFile("Corvelle.mdb").c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    Restore(m_Install.DatabaseFile("Corvelle.mdb"), 'Y');
    // Nor is the settings file, here through a link.
    const std::string settings = registry::StoreFile().ToUtf8();
    const std::string before = ReadWhole(settings);
    // A link named like a plan that points at the settings store. Backing up onto it must be
    // caught as the program's own file, and the settings bytes must stay identical.
    fs::create_symlink(settings, m_Folder / "settings.mdb");
    CFileDialog::QueueTestAnswer(IDOK, (m_Folder / "settings.mdb").c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });

    // The notices come in the same order as the five attempts above.
    EXPECT_EQ(m_Notices, (std::vector<CString>{CPlanBackup::kNotAPlan, "Back up failed.",
                                               CPlanBackup::kBackUpOntoPlan, "Restore failed.",
                                               CPlanBackup::kBackUpOntoOwnFile}));
    EXPECT_EQ(ReadWhole(settings), before);
    EXPECT_EQ(FirstFamily(), CString("Kept"));
    EXPECT_EQ(SideCopies(), 0);
    EXPECT_TRUE(g_MainConnection.IsOpen());
}

namespace {

// The Load and Save popup, counting its paints.
class CWatchedLoadSave : public frmLoadSave {
public:
    // Counts each paint before drawing, so a test can see that painting goes on while a copy runs.
    void OnPaint() override
    {
        ++m_Paints;
        frmLoadSave::OnPaint();
    }
    int m_Paints = 0;
};

// A megabyte more in the plan, so that a copy takes several steps.
void AddBallast()
{
    // The table is created on the working plan's own connection, so that every later back-up or
    // restore copies it.
    ASSERT_TRUE(FixtureSql(g_MainConnection, "CREATE TABLE Ballast (Data MEMO)"));
    // The recursive count gives i = 1 to 1000, so 1000 rows are inserted, each holding 500 random
    // bytes as 1000 hex characters, about a megabyte in all.
    ASSERT_TRUE(FixtureSql(g_MainConnection, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                                             "< 1000) INSERT INTO Ballast (Data) SELECT hex(randomblob(500)) FROM n"));
}

// Holds every copy after its first step until released (or ten seconds).
class CHeldCopy {
public:
    // The hook runs for each step of a copy, on whatever thread does the copying. It records the
    // fraction done, then blocks until Release or ten seconds. After Release the flag stays true,
    // so later steps pass straight through.
    CHeldCopy()
    {
        CPlanBackup::SetStepHookForTests([this](double done) {
            // Set before waiting, so the test can tell the copy has reached its first step while
            // it is still held.
            m_Done = done;
            std::unique_lock<std::mutex> hold(m_Lock);
            // The predicate covers spurious wakeups and a Release that came before the wait. The
            // timeout keeps a failing test from hanging forever.
            m_Released.wait_for(hold, std::chrono::seconds(10), [this] { return m_Release; });
        });
    }
    // Releases first, so no copy is left blocked in the hook when the hook is removed.
    ~CHeldCopy()
    {
        Release();
        CPlanBackup::SetStepHookForTests({});
    }
    void Release()
    {
        // The flag is set under the lock, so a hook between its predicate check and its sleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Release = true;
        m_Released.notify_all();
    }
    // Written by the copying thread and read by the test's thread, hence atomic. -1 means no step
    // has run yet.
    std::atomic<double> m_Done{-1.0};

private:
    std::mutex m_Lock;
    std::condition_variable m_Released;
    bool m_Release = false;
};

} // namespace

// The copy runs off the window's thread: while it is held, the windows
// paint, its progress shows after half a second, and a click on the popup
// beneath or Escape on the wait changes nothing; then the back up ends as
// it always has.
TEST_F(LoadSaveTest, ACopyKeepsTheWindowsPaintingShowsItsProgressAndTakesNoOtherInput)
{
    const fs::path copy = m_Folder / "while we wait.mdb";
    AddBallast();
    CHeldCopy held;
    CFileDialog::QueueTestAnswer(IDOK, copy.c_str());
    // If the click on Restore did reach the popup, its file dialog would end at once on this
    // cancel instead of hanging the test.
    CFileDialog::QueueTestAnswer(IDCANCEL); // for a Restore, were the click to reach it
    CWatchedLoadSave popup;
    bool waited = false;
    CWndDriver::RunModal(
        popup,
        [&](CDialog&) {
            CFormDriver driver(&popup);
            CRect restore;
            // Found before the wait opens, because the click below aims at the centre of this
            // rectangle. With the layout checked in the last test, that centre is (465, 180).
            ASSERT_TRUE(driver.FindElement("Restore", restore));
            // The wait window is modal, so everything in this hook runs while the copy is held at
            // its first step.
            CWndDriver::WhenModalShown([&](CDialog& shown) {
                auto& wait = static_cast<frmCopyProgress&>(shown);
                waited = true;
                ASSERT_TRUE(CWndDriver::RunUntil([&] { return held.m_Done >= 0; }));
                const int paints = popup.m_Paints;
                // Only a repaint that completes while the copy is blocked shows that the window's
                // thread is free.
                popup.Invalidate(FALSE);
                EXPECT_TRUE(CWndDriver::RunUntil([&] { return popup.m_Paints > paints; })) << "no paint";
                // -1 means the wait has shown no percentage yet.
                EXPECT_EQ(wait.ShownPercent(), -1) << "no progress before half a second";
                const CPoint onRestore((restore.left + restore.right) / 2, (restore.top + restore.bottom) / 2);
                driver.MouseMove(onRestore);
                driver.Click(onRestore);
                // Escape goes to the wait window itself; it must stay visible and the copy must go
                // on.
                CWndDriver(&wait).PressKey(VK_ESCAPE);
                ASSERT_TRUE(CWndDriver::RunUntil([&] { return wait.ShownPercent() >= 0; }));
                // The percentage is the fraction times 100, truncated by the cast: a fraction of
                // 0.237 shows 23.
                EXPECT_EQ(wait.ShownPercent(), static_cast<int>(held.m_Done * 100));
                EXPECT_LT(held.m_Done, 1.0) << "the copy was still going";
                EXPECT_GT(CWndDriver(&wait).Grab().CountColour(CRect(30, 126, 300, 140), RGB(255, 255, 255)), 0)
                    << "the bar shows";
                EXPECT_TRUE(wait.IsWindowVisible()) << "Escape does not end the wait";
                // Once released, the copy runs to its end, the wait closes, and the ClickElement
                // below returns.
                held.Release();
            });
            driver.ClickElement("Back Up");
            driver.ClickElement("CloseWindow");
        },
        20000);
    EXPECT_TRUE(waited);
    EXPECT_EQ(m_Notices, std::vector<CString>{"Back up successful."});
    // The last dialog asked for is still the Back Up's save dialog, so Restore opened no dialog of
    // its own.
    EXPECT_FALSE(CFileDialog::LastRequest().open) << "the click on Restore went nowhere";
    EXPECT_TRUE(CPlanBackup::IsPlanFile(copy.c_str()));
}

// A copy that fails part way is told as before and leaves nothing half
// made: no back up file, the working plan as it was, the plan's copy kept.
TEST_F(LoadSaveTest, ACopyThatFailsPartWayIsToldAndChangesNothing)
{
    // Added before any copy, so that both the first back-up and the plan copied later take several
    // steps.
    AddBallast();
    const fs::path copy = m_Folder / "copy.mdb";
    CFileDialog::QueueTestAnswer(IDOK, copy.c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    Execute("UPDATE Families SET FamilyName='Kept'");
    m_Notices.clear();

    // Each copy fails at its second step: the back up's, and the restore's
    // copy over the plan once the plan's own copy is made.
    std::atomic<int> steps{0};
    CPlanBackup::SetStepHookForTests([&](double done) {
        // The first back-up has already run, so the failed back-up's second step makes the count
        // 2. Once steps is set to 100, the count only climbs past 100, and just a fraction
        // strictly between 0.5 and 1 throws.
        if (++steps == 2 || (done > 0.5 && done < 1.0))
            throw CDbError("disk I/O error");
    });
    const fs::path failed = m_Folder / "failed.mdb";
    CFileDialog::QueueTestAnswer(IDOK, failed.c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    steps = 100;
    Restore(copy.string(), 'Y');
    CPlanBackup::SetStepHookForTests({});

    EXPECT_EQ(m_Notices, (std::vector<CString>{"Back up failed.", "Restore failed."}));
    // Neither the target nor a ".partial" file next to it is left behind.
    EXPECT_FALSE(fs::exists(failed));
    EXPECT_FALSE(fs::exists(failed.string() + ".partial"));
    EXPECT_EQ(FirstFamily(), CString("Kept"));
    EXPECT_EQ(SideCopies(), 1) << "the plan's copy, made before the failure, is kept";
}

TEST_F(LoadSaveTest, ABackUpThatCannotBeBroughtUpToDateIsNotRestored)
{
    const fs::path copy = m_Folder / "copy.mdb";
    CFileDialog::QueueTestAnswer(IDOK, copy.c_str());
    Run([](CFormDriver& driver) { driver.ClickElement("Back Up"); });
    {
        // The back-up lacks a table and has NULLs to fill, and a trigger in
        // it stops the upgrade from filling them.
        CDbConnection older;
        // Opened on its own connection, which the block limits to these three changes before the
        // restore.
        older.Open(copy.string());
        FixtureExecute(older, "DROP TABLE Vows");
        FixtureExecute(older, "UPDATE Families SET Phone=NULL");
        // The trigger aborts every update on Families, so filling the NULL phones during the
        // upgrade must fail.
        FixtureExecute(older, "CREATE TRIGGER Frozen BEFORE UPDATE ON Families BEGIN SELECT RAISE(ABORT, 'frozen'); END");
    }
    Execute("UPDATE Families SET FamilyName='Kept'");
    m_Notices.clear();
    Restore(copy.string(), 'Y');
    // kNotUpgraded is the only notice; no generic failure notice follows it.
    EXPECT_EQ(m_Notices, std::vector<CString>{CPlanBackup::kNotUpgraded});
    EXPECT_EQ(FirstFamily(), CString("Kept"));
    EXPECT_TRUE(g_MainConnection.IsOpen());
}

TEST_F(LoadSaveTest, PopupHasItsSizeHeadingButtonsNoteAndRule)
{
    frmLoadSave popup;
    CRect client, backUp, restore;
    CString title;
    CWndImage image;
    CWndDriver::RunModal(popup, [&](CDialog&) {
        CFormDriver driver(&popup);
        title = popup.GetWindowText();
        popup.GetClientRect(&client);
        driver.FindElement("Back Up", backUp);
        driver.FindElement("Restore", restore);
        // Grabbed while the popup is open, before CloseWindow ends the modal.
        image = driver.Grab();
        driver.ClickElement("CloseWindow");
    });
    EXPECT_EQ(title, CString("Load And Save"));
    EXPECT_EQ(popup.m_Heading, CString("LOAD & SAVE"));
    EXPECT_EQ(client, CRect(0, 0, 521, 208));
    EXPECT_EQ(backUp, CRect(353, 169, 425, 191));
    EXPECT_EQ(restore, CRect(429, 169, 501, 191));
    // A count above 500 dark pixels in this area shows that the note's lines were drawn.
    EXPECT_GT(image.CountDark(CRect(27, 79, 500, 157)), 500); // five lines of the note
    // The rule has one colour at its left end and another near its right end. One pixel past the
    // right end, the left-end colour no longer appears.
    EXPECT_EQ(image.Pixel(13, 163), RGB(149, 173, 206));
    EXPECT_EQ(image.Pixel(506, 164), RGB(200, 225, 255));
    EXPECT_NE(image.Pixel(507, 163), RGB(149, 173, 206));
}
