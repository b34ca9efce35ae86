// The data layer's routines pass values bound: a value with a quote, a
// percent sign and a NUL inside is stored, found by and read back exactly.

#include "data/CrashLog.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const std::string RAW("O'Brien 100% \0 x", 16);
const CString VALUE(RAW);

// The field of the first row the query finds, read as the screens read it.
std::string ReadBack(const std::function<bool(CDbRecordsetPtr&)>& open, const char* field)
{
    CDbRecordsetPtr rs;
    if (!open(rs) || rs->IsEOF())
        return "(no row)";
    SetCurrentRecordset(rs);
    return ReadFieldString(field).ToUtf8();
}

TEST(BoundValues, TheDataRoutinesStoreFindAndReadTheValueExactly)
{
    CTestInstall install;
    ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO CrashLog (CrashForm, NumCrashes) VALUES (?, 0)", {VALUE}));
    const struct {
        const char* m_What;
        std::function<bool()> m_Store;
        std::function<bool(CDbRecordsetPtr&)> m_Open;
        const char* m_Field;
    } cases[] = {
        {"a statement and a read",
         [] { return FixtureSql(g_MainConnection, "UPDATE Settings SET Value1=? WHERE Name='Country'", {VALUE}); },
         [](CDbRecordsetPtr& rs) { return OpenRecordset(rs, "SELECT * FROM Settings WHERE Value1=?", {VALUE}); },
         "Value1"},
        {"an insert and a forward-only read",
         [] { return FixtureInsert(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES (?)", {VALUE}) > 0; },
         [](CDbRecordsetPtr& rs) {
             return OpenForwardOnlyRecordset(rs, "SELECT * FROM Families WHERE FamilyName=?", {VALUE});
         },
         "FamilyName"},
        {"the crash log, its row found by the form's name",
         [] {
             WriteCrashLog(VALUE, "first");
             WriteCrashLog(VALUE, VALUE);
             return true;
         },
         [](CDbRecordsetPtr& rs) {
             return OpenRecordset(rs, "SELECT * FROM CrashLog WHERE CrashForm=? AND NumCrashes=2 AND History1='first'",
                                  {VALUE});
         },
         "LastDescription"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        EXPECT_TRUE(c.m_Store());
        EXPECT_EQ(ReadBack(c.m_Open, c.m_Field), RAW);
    }
}

} // namespace
