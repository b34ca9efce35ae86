// A power cut keeps what was synced and nothing more: a save lasts through a
// cut right after its commit only with synchronous EXTRA, a rename only once
// its folder is synced, and a back up cut at any moment leaves a whole back
// up under its name. Each writer runs in a forked child over the simulated
// disk (CPowerCut) and cuts there; the test then reads what the cut left.

#include "CForkedChild.h"
#include "CPlanDigest.h"
#include "CPowerCut.h"
#include "PlanWrites.h"

#include "platform/db/CWritingRoutine.h"
#include "platform/files/DurableRename.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCut = 77;

// A folder for one test, in memory where there is one: the model decides
// what a cut leaves, so the machine's own disk adds only the time of its
// syncs.
class CCutFolder {
public:
    CCutFolder()
    {
        std::string pattern = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                              "orvanta power cut XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no folder for the power cut");
        m_Path = pattern;
    }
    ~CCutFolder()
    {
        std::error_code error;
        fs::remove_all(m_Path, error);
    }
    std::string File(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

std::string Text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void MakeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A database of one table with a row, its file closed.
void MakeNotes(const std::string& path)
{
    CDbConnection::CreateEmpty(path);
    CDbConnection notes;
    notes.Open(path);
    const CWritingRoutine::Fixture fixture;
    notes.Execute("CREATE TABLE Notes (Text TEXT)");
    notes.Execute("INSERT INTO Notes (Text) VALUES ('before')");
}

struct CCommitCase {
    const char* m_Pragma; // null: the connection as it opens
    bool m_Kept;
    bool m_JournalBack;
};

} // namespace

// FULL syncs the journal and the plan but deletes the journal without
// syncing its folder: the cut brings the journal back and the next open
// rolls the saved change back. OFF syncs nothing, so the plan's own writes
// are lost. Every connection runs EXTRA.
TEST(PowerCut, ASaveCutRightAfterItsCommitIsKeptOnlyWithSynchronousExtra)
{
    const CCutFolder folder;
    const CCommitCase cases[] = {
        {"PRAGMA synchronous=OFF", false, false},
        {"PRAGMA synchronous=FULL", false, true},
        {nullptr, true, false},
    };
    for (const CCommitCase& c : cases) {
        SCOPED_TRACE(c.m_Pragma ? c.m_Pragma : "as the connection opens");
        const std::string path = folder.File("notes " + std::to_string(&c - cases) + ".db");
        MakeNotes(path);
        CForkedChild child;
        ASSERT_TRUE(child.Start([&](int) {
            CPowerCut::Install();
            CDbConnection notes;
            notes.Open(path);
            if (c.m_Pragma && sqlite3_exec(notes.Handle(), c.m_Pragma, nullptr, nullptr, nullptr) != SQLITE_OK)
                return 1;
            const CWritingRoutine::Fixture fixture;
            notes.BeginTrans();
            notes.Execute("INSERT INTO Notes (Text) VALUES ('saved')");
            notes.CommitTrans();
            CPowerCut::Cut();
            _exit(kCut);
        }));
        ASSERT_EQ(child.Wait(), kCut);
        EXPECT_EQ(fs::exists(path + "-journal"), c.m_JournalBack);
        CDbConnection notes;
        notes.Open(path);
        EXPECT_EQ(IntegrityCheck(notes), "ok");
        EXPECT_EQ(CountOf(notes, "SELECT count(*) AS n FROM Notes WHERE Text='saved'"), c.m_Kept ? 1 : 0);
        EXPECT_EQ(CountOf(notes, "SELECT count(*) AS n FROM Notes WHERE Text='before'"), 1);
    }
}

// The file the rename replaces is one the cut must bring back: the model
// reads it just before the rename.
TEST(PowerCut, ARenameIsUndoneByACutUntilItsFolderIsSynced)
{
    const CCutFolder folder;
    const std::string from = folder.File("back up.partial");
    const std::string to = folder.File("back up");
    struct {
        int m_CutAt;
        bool m_FromBack;
        const char* m_AtTo;
    } const cases[] = {{1, true, "old"}, {2, false, "new"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_CutAt);
        MakeFile(from, "new");
        MakeFile(to, "old");
        CForkedChild child;
        ASSERT_TRUE(child.Start([&](int) {
            CPowerCut::Install();
            CPowerCut::CountFrom();
            CPowerCut::SetCutAt(c.m_CutAt, kCut);
            std::error_code error;
            return files::RenameDurably(from, to, error) ? 0 : 1;
        }));
        ASSERT_EQ(child.Wait(), kCut);
        EXPECT_EQ(fs::exists(from), c.m_FromBack);
        EXPECT_EQ(Text(to), c.m_AtTo);
    }
}

// The back up is made beside its name and renamed over the earlier one; a
// cut after every event of it, and one right after it returned.
TEST(PowerCut, ABackUpCutAtAnyEventLeavesTheEarlierOrTheNewOneWholeUnderItsName)
{
    const CCutFolder folder;
    const std::string plan = folder.File("plan.db");
    const std::string backUp = folder.File("Our plan.db");
    MakeNotes(plan);
    CPlanDigest earlier, newer;
    {
        CDbConnection notes;
        notes.Open(plan);
        const CWritingRoutine::Fixture fixture;
        notes.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                      "INSERT INTO Notes (Text) SELECT hex(randomblob(500)) FROM n");
        notes.BackupTo(backUp);
        earlier = CPlanDigest::Of(notes);
        notes.Execute("DELETE FROM Notes WHERE rowid % 2 = 0");
        notes.Execute("INSERT INTO Notes (Text) VALUES ('newer')");
        newer = CPlanDigest::Of(notes);
    }
    // What the cut left under the back up's name.
    auto left = [&]() -> std::string {
        std::string fault;
        const std::optional<CPlanDigest> digest = WholeDigestOf(backUp, fault);
        if (!digest)
            return fault;
        return *digest == earlier ? "earlier" : *digest == newer ? "newer" : "another plan";
    };

    int cuts = 0;
    std::vector<std::string> seen; // what the cuts left, in turn, repeats as one
    for (int event = 1;; ++event) {
        // Each run from the same start: what a cut left beside the name goes.
        fs::remove(backUp + ".partial");
        fs::remove(backUp + ".partial-journal");
        CForkedChild child;
        ASSERT_TRUE(child.Start([&](int) -> int {
            CPowerCut::Install();
            CDbConnection notes;
            notes.Open(plan);
            CPowerCut::CountFrom();
            CPowerCut::SetCutAt(event, kCut);
            notes.BackupTo(backUp);
            CPowerCut::Cut();
            _exit(0);
        }));
        const int status = child.Wait();
        const std::string found = left();
        if (status == 0) {
            EXPECT_EQ(found, "newer") << "cut right after the back up returned";
            break;
        }
        ASSERT_EQ(status, kCut);
        ++cuts;
        EXPECT_TRUE(found == "earlier" || found == "newer") << "cut after event " << event << ": " << found;
        if (seen.empty() || seen.back() != found)
            seen.push_back(found);
    }
    EXPECT_GT(cuts, 3) << "too few events to show anything";
    EXPECT_EQ(seen, (std::vector<std::string>{"earlier", "newer"})) << "the new back up takes the name once, for good";
}
