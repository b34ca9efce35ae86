// The external documents' saves: categories and documents added at the end
// of their lists, renamed, moved by exchanging places or numbering a tie
// afresh, a category deleted with its documents; a refused write keeps all
// of it.

#include "plan/documents/CDocumentChanges.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both tables are emptied before each test, so MyIndex numbering starts from an empty list.
class DocumentChangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "DELETE FROM Documents");
        FixtureExecute(g_MainConnection, "DELETE FROM DocumentCategories");
    }

    // "name:index" of each row the query reads, in stored order.
    static std::string Rows(const std::string& sql, const CDbParams& params = {})
    {
        // Each query must alias one column as n and select MyIndex. Every entry ends in a space,
        // for example "A:0 B:1 ", and no rows give "".
        std::string text;
        CDbRecordset rows;
        for (rows.Open(g_MainConnection, sql, params); !rows.IsEOF(); rows.MoveNext())
            text += rows.GetField("n").AsText() + ":" + rows.GetField("MyIndex").AsText() + " ";
        return text;
    }
    static std::string Categories()
    {
        // Ties on MyIndex are shown in ID order, as with "Letters:0 Bills:0".
        return Rows("SELECT CatName AS n, MyIndex FROM DocumentCategories ORDER BY MyIndex, ID");
    }
    static std::string Documents(int category)
    {
        // Documents are shown per category, with n joining DocName and DocPath by '='.
        return Rows("SELECT DocName || '=' || DocPath AS n, MyIndex FROM Documents WHERE CatID=? ORDER BY MyIndex, ID",
                    {category});
    }
    // The IDs come back in the query's own order.
    static std::vector<int> Ids(const std::string& sql, const CDbParams& params = {})
    {
        std::vector<int> ids;
        CDbRecordset rows;
        for (rows.Open(g_MainConnection, sql, params); !rows.IsEOF(); rows.MoveNext())
            ids.push_back(static_cast<int>(rows.GetField("ID").AsInteger()));
        return ids;
    }

    CTestInstall m_Install;
};

TEST_F(DocumentChangesTest, NewRowsGoAfterTheLastAndAnUnsetMarkStartsTheListAgain)
{
    const int letters = CDocumentChanges::AddCategory("Letters");
    const int forms = CDocumentChanges::AddCategory("Forms");
    ASSERT_GT(forms, letters);
    EXPECT_EQ(Categories(), "Letters:0 Forms:1 ");
    // Forms is given 9999 by hand, the mark the next add treats as unset.
    FixtureExecute(g_MainConnection, "UPDATE DocumentCategories SET MyIndex=9999 WHERE ID=?", {forms});
    CDocumentChanges::AddCategory("Bills");
    // Bills starts the list again at 0 rather than at 10000. It ties with Letters and shows after
    // it by ID.
    EXPECT_EQ(Categories(), "Letters:0 Bills:0 Forms:9999 ");

    ASSERT_TRUE(
        CDocumentChanges::AddDocuments(letters, {{"/home/a/one.txt", "one.txt"}, {"/home/a/two.pdf", "two.pdf"}}));
    // The second call continues at 2 after the first call's 0 and 1.
    ASSERT_TRUE(CDocumentChanges::AddDocuments(letters, {{"/home/a/three.doc", "three.doc"}}));
    EXPECT_EQ(Documents(letters), "/home/a/one.txt=one.txt:0 /home/a/two.pdf=two.pdf:1 /home/a/three.doc=three.doc:2 ");
    ASSERT_TRUE(CDocumentChanges::AddDocuments(forms, {{"/f.txt", "f.txt"}}));
    EXPECT_EQ(Documents(forms), "/f.txt=f.txt:0 ") << "each category numbers its own documents";

    ASSERT_TRUE(CDocumentChanges::RenameCategory(letters, "Post"));
    // A rename leaves the category's place as it was.
    EXPECT_EQ(Categories(), "Post:0 Bills:0 Forms:9999 ");
}

TEST_F(DocumentChangesTest, MovesExchangePlacesAndADeletedCategoryTakesItsDocuments)
{
    const int a = CDocumentChanges::AddCategory("A");
    const int b = CDocumentChanges::AddCategory("B");
    CDocumentChanges::AddDocuments(a, {{"x", "x"}, {"y", "y"}, {"z", "z"}});
    CDocumentChanges::AddDocuments(b, {{"w", "w"}});

    // B moves up with A as its neighbour above, and their places 0 and 1 are exchanged.
    ASSERT_TRUE(CDocumentChanges::MoveCategory(b, a, -1));
    EXPECT_EQ(Categories(), "B:0 A:1 ");
    ASSERT_TRUE(CDocumentChanges::MoveDocument(Ids("SELECT ID FROM Documents WHERE DocName='x'")[0],
                                               Ids("SELECT ID FROM Documents WHERE DocName='y'")[0], +1));
    EXPECT_EQ(Documents(a), "y=y:0 x=x:1 z=z:2 ");
    // As stored, B now comes before A, so B is not the row below A. The move is refused and the
    // places stay.
    EXPECT_FALSE(CDocumentChanges::MoveCategory(a, b, +1)) << "A stands beneath B as stored";
    EXPECT_EQ(Categories(), "B:0 A:1 ");

    // z held the last place, so the two documents left keep 0 and 1.
    ASSERT_TRUE(CDocumentChanges::RemoveDocument(Ids("SELECT ID FROM Documents WHERE DocName='z'")[0]));
    EXPECT_EQ(Documents(a), "y=y:0 x=x:1 ");
    // Removing A removes its documents too, while B's document is untouched.
    ASSERT_TRUE(CDocumentChanges::RemoveCategory(a));
    EXPECT_EQ(Categories(), "B:0 ");
    EXPECT_EQ(Documents(a), "");
    EXPECT_EQ(Documents(b), "w=w:0 ");
}

// Rows on one place, as plans of earlier versions hold them, cannot be
// exchanged: the list is numbered afresh with the moved row on the side the
// screen moved it to, whichever way the tie is read.
TEST_F(DocumentChangesTest, AMoveBetweenRowsOnOnePlaceIsStoredWhereTheScreenShowsIt)
{
    const int a = CDocumentChanges::AddCategory("A");
    const int b = CDocumentChanges::AddCategory("B");
    const int c = CDocumentChanges::AddCategory("C");
    CDocumentChanges::AddDocuments(a, {{"x", "x"}, {"y", "y"}});
    // The documents are in ID order, x then y.
    const std::vector<int> docs = Ids("SELECT ID FROM Documents ORDER BY ID");
    const struct {
        const char* what;
        bool category;
        // step is -1 to move up and +1 to move down, and neighbour is the row the screen showed on
        // that side.
        int id, neighbour, step;
        const char* expected;
    } cases[] = {
        {"the second category up", true, b, a, -1, "B:0 A:1 C:2 "},
        {"the first category down", true, a, b, +1, "B:0 A:1 C:2 "},
        {"a category up past one the screen showed beneath it", true, a, b, -1, "A:0 B:1 C:2 "},
        {"the last document up", false, docs[1], docs[0], -1, "y=y:0 x=x:1 "},
        {"the first document down", false, docs[0], docs[1], +1, "y=y:0 x=x:1 "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A and B share a place, C stands after them.
        FixtureExecute(g_MainConnection, "UPDATE DocumentCategories SET MyIndex=CASE WHEN ID=? THEN 7 ELSE 5 END", {c});
        FixtureExecute(g_MainConnection, "UPDATE Documents SET MyIndex=3");
        ASSERT_TRUE(k.category ? CDocumentChanges::MoveCategory(k.id, k.neighbour, k.step)
                               : CDocumentChanges::MoveDocument(k.id, k.neighbour, k.step));
        // Each expected list is numbered afresh from 0, with the moved row on the side of its step
        // and C kept last at 2.
        EXPECT_EQ(k.category ? Categories() : Documents(a), k.expected);
    }
}

TEST_F(DocumentChangesTest, ARefusedWriteIsReportedAndKeepsEveryRow)
{
    const int a = CDocumentChanges::AddCategory("A");
    const int b = CDocumentChanges::AddCategory("B");
    CDocumentChanges::AddDocuments(a, {{"x", "x"}, {"y", "y"}});
    // These snapshots, taken before any refusal, are what every row must match at the end.
    const std::string categories = Categories();
    const std::string documents = Documents(a);
    const std::vector<int> docs = Ids("SELECT ID FROM Documents WHERE CatID=? ORDER BY MyIndex", {a});
    {
        // The category's own delete refused after its documents went.
        CRefusedWrite refused(g_MainConnection, "DELETE", "DocumentCategories");
        // The final Documents(a) check shows that the documents deleted before the refusal were
        // kept after all.
        EXPECT_FALSE(CDocumentChanges::RemoveCategory(a));
    }
    {
        // The second document refused after the first was written.
        CRefusedWrite refused(g_MainConnection, "INSERT", "Documents", "NEW.DocName = 'q'");
        // The final check also shows that p, written before q was refused, was not kept.
        EXPECT_FALSE(CDocumentChanges::AddDocuments(a, {{"p", "p"}, {"q", "q"}}));
    }
    {
        // The second half of each exchange refused.
        CRefusedWrite refused(g_MainConnection, "UPDATE", "DocumentCategories", "NEW.ID = " + std::to_string(b));
        EXPECT_FALSE(CDocumentChanges::MoveCategory(a, b, +1));
        EXPECT_FALSE(CDocumentChanges::RenameCategory(b, "C"));
    }
    {
        // The write to y's row, the second half of the document exchange, is refused.
        CRefusedWrite refused(g_MainConnection, "UPDATE", "Documents", "NEW.ID = " + std::to_string(docs[1]));
        EXPECT_FALSE(CDocumentChanges::MoveDocument(docs[0], docs[1], +1));
    }
    {
        CRefusedWrite refused(g_MainConnection, "INSERT", "DocumentCategories");
        // A refused insert makes AddCategory return -1.
        EXPECT_EQ(CDocumentChanges::AddCategory("D"), -1);
    }
    // The category and document lists, places included, must equal the snapshots taken before the
    // refusals.
    EXPECT_EQ(Categories(), categories);
    EXPECT_EQ(Documents(a), documents);
}

} // namespace
