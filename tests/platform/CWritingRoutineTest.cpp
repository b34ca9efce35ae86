/*
 * Tests CWritingRoutine, a scope object that records which function is writing to the database on
 * the current thread. NameOf cuts a signature down to its qualified function name, and Current()
 * reports who is in charge. A watch set with SetWatch hears of each write CDbConnection makes,
 * with that routine or a fixture mark. Fixture marks setup writes, UnderTest lets a routine inside
 * a fixture own its writes, and Carried takes a routine to another thread.
 */
#include "platform/db/CDbConnection.h"
#include "platform/db/CWritingRoutine.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(WritingRoutine, IsNamedAfterTheFunctionThatOpensIt)
{
    // The return type, static, the parameter list and a trailing const are dropped; scope
    // qualifiers, {anonymous} among them, are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"static bool CGuestRemoval::RemoveGuest(int)", "CGuestRemoval::RemoveGuest"},
        {"bool RecordHit(const CString&)", "RecordHit"},
        {"std::pair<int, int> CSeating::Swap(const std::vector<int>&) const", "CSeating::Swap"},
        {"void {anonymous}::Helper()", "{anonymous}::Helper"},
        {"int main()", "main"},
    };
    for (const auto& [signature, name] : cases)
        EXPECT_EQ(CWritingRoutine::NameOf(signature), name) << signature;
}

// Opens a routine and returns what Current() reports while it is open.
std::string OpenedHere()
{
    const CWritingRoutine routine;
    return CWritingRoutine::Current().m_Routine;
}

std::string Outer()
{
    const CWritingRoutine routine;
    // Inside Outer, OpenedHere's own routine does not take over: the outermost open routine owns
    // the writes.
    OpenedHere();
    return OpenedHere() + " inside " + CWritingRoutine::Current().m_Routine;
}

TEST(WritingRoutine, TheOutermostRoutineOwnsTheWritesAndAFixtureStopsAtARoutineUnderTest)
{
    EXPECT_EQ(OpenedHere(), "{anonymous}::OpenedHere");
    EXPECT_EQ(Outer(), "{anonymous}::Outer inside {anonymous}::Outer");
    // Once every routine has closed, no routine is known.
    EXPECT_FALSE(CWritingRoutine::Current().Known());
    {
        const CWritingRoutine::Fixture fixture;
        EXPECT_TRUE(CWritingRoutine::Current().m_Fixture);
        const CWritingRoutine::UnderTest underTest;
        EXPECT_FALSE(CWritingRoutine::Current().Known()) << "a routine under test makes its own writes";
        EXPECT_EQ(OpenedHere(), "{anonymous}::OpenedHere");
    }
    // Work handed to another thread keeps its routine there.
    const CWritingRoutine routine;
    // Carried captures the routine open here, and Open reinstalls it on the other thread while
    // open lives.
    const CWritingRoutine::Carried carried;
    std::string there;
    std::thread([&] {
        const CWritingRoutine::Carried::Open open(carried);
        there = CWritingRoutine::Current().m_Routine;
    }).join();
    EXPECT_EQ(there, CWritingRoutine::Current().m_Routine);
}

std::vector<std::string> g_seen;

void Seen(const CWritingRoutine::CWriter& writer, const std::string& what)
{
    // Formats each write as "who: what". With no routine, a fixture mark says "fixture", otherwise
    // "nobody".
    g_seen.push_back((writer.m_Routine.empty() ? std::string(writer.m_Fixture ? "fixture" : "nobody")
                                               : writer.m_Routine) +
                     ": " + what);
}

void WriteTwo(CDbConnection& db)
{
    const CWritingRoutine routine;
    CDbTransaction change(db);
    db.Execute("INSERT INTO Notes (Text) VALUES ('a')");
    db.ExecuteInsert("INSERT INTO Notes (Text) VALUES ('b')");
    change.Commit();
}

// Only what writes is watched: reads, transactions' control and attaching
// a database are not writes; a copy over the database is.
TEST(WritingRoutine, TheWatchIsToldOfEachWriteAndWhoMadeIt)
{
    CTempFolder temp;
    CDbConnection::CreateEmpty(temp.File("a.mdb"));
    CDbConnection db;
    db.Open(temp.File("a.mdb"));
    // The watch is set back to null at the end, so later writes are not reported here.
    CWritingRoutine::CWatch before = nullptr;
    g_seen.clear();
    CWritingRoutine::SetWatch(Seen);
    {
        const CWritingRoutine::Fixture fixture;
        db.Execute("CREATE TABLE Notes (Text TEXT)");
    }
    WriteTwo(db);
    // The SELECT, ATTACH and DETACH never reach g_seen, nor does the transaction's begin or
    // commit. The DELETE outside any routine is "nobody". BackupTo reports nothing, and
    // RestoreFrom is reported as "restore".
    db.Execute("SELECT count(*) FROM Notes");
    db.Execute("ATTACH DATABASE ? AS Other", {temp.File("a.mdb")});
    db.Execute("DETACH DATABASE Other");
    db.Execute("DELETE FROM Notes");
    {
        const CWritingRoutine::Fixture fixture;
        db.BackupTo(temp.File("b.mdb"));
    }
    db.RestoreFrom(temp.File("b.mdb"));
    CWritingRoutine::SetWatch(before);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"fixture: CREATE TABLE Notes (Text TEXT)",
                                                "{anonymous}::WriteTwo: INSERT INTO Notes (Text) VALUES ('a')",
                                                "{anonymous}::WriteTwo: INSERT INTO Notes (Text) VALUES ('b')",
                                                "nobody: DELETE FROM Notes", "nobody: restore"}));
}

} // namespace
