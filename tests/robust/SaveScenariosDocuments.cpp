// The external documents' saves under the crash tests: a category added
// and renamed, documents filed in one, moved and removed, two categories
// exchanging places, a category deleted with its documents.

#include "CSaveScenarios.h"
#include "PlanWrites.h"
#include "SaveScenariosGuestsCounts.h"

#include "plan/documents/CDocumentChanges.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbError.h"

namespace {

// The invariants hard-code the counts "0, 3" and "3", so they hold only while this stays 3.
constexpr int kDocumentsPerCategory = 3;

// The same name always gives the same three files, numbered 0 to 2 and ending in ".txt". Checks
// can therefore rebuild the values a change wrote.
std::vector<CDocumentFile> Files(const std::string& name)
{
    std::vector<CDocumentFile> files;
    for (int i = 0; i < kDocumentsPerCategory; ++i) {
        const std::string file = name + " " + std::to_string(i) + ".txt";
        files.push_back({CString("/home/kill/" + file), CString(file)});
    }
    return files;
}

std::string CountCategories(CDbConnection& plan, const std::string& name, long long expected)
{
    // Matches CatName exactly, so only this change's category is counted.
    return ExpectCount(plan, "SELECT count(*) AS n FROM DocumentCategories WHERE CatName=?", {name}, expected);
}

std::string CountDocumentsOf(CDbConnection& plan, const std::string& category, long long expected)
{
    // Counts documents through the category's name rather than its id, since the check never sees
    // the id the change got.
    return ExpectCount(plan,
                       "SELECT count(*) AS n FROM Documents WHERE CatID IN (SELECT ID FROM DocumentCategories WHERE "
                       "CatName=?)",
                       {category}, expected);
}

// The categories named with a word whose document counts are not 0 or n.
std::string CategoriesHolding(CDbConnection& plan, const char* pattern, const char* allowed)
{
    // The pattern and the allowed counts are spliced into the SQL text, so they must be literals
    // without quotes. With "0, 3", a category holding 1 or 2 documents counts as wrong.
    const long long wrong =
        CountOf(plan, std::string("SELECT count(*) AS n FROM DocumentCategories c WHERE c.CatName LIKE '") + pattern +
                          "' AND (SELECT count(*) FROM Documents d WHERE d.CatID=c.ID) NOT IN (" + allowed + ")");
    // An empty result means no fault.
    return wrong == 0 ? "" : std::to_string(wrong) + " categories '" + pattern + "' hold a part of their documents; ";
}

// The category's documents in their stored order.
std::vector<int> DocumentsOf(int category)
{
    // Ordered by MyIndex, so element 0 is the first place. An id of -1 matches no row and yields
    // an empty list.
    return StoredIds(g_MainConnection,
                     "SELECT ID FROM Documents WHERE CatID=" + std::to_string(category) + " ORDER BY MyIndex");
}

// A category at the given place with its files, made by the test in one
// change of its own (not acknowledged); its id, or -1.
int AddCategoryWithFiles(const std::string& name, int index, int files)
{
    // Category and documents go in one transaction, so before the change the category holds all
    // its files or none.
    try {
        CDbTransaction transaction(g_MainConnection);
        const int id = static_cast<int>(
            g_MainConnection.ExecuteInsert("INSERT INTO DocumentCategories (CatName, MyIndex) VALUES (?, ?)",
                                           {name, index}));
        for (int i = 0; i < files; ++i) {
            // Files yields only kDocumentsPerCategory entries, so files above that would index
            // past the list.
            const CDocumentFile file = Files(name)[static_cast<size_t>(i)];
            g_MainConnection.Execute("INSERT INTO Documents (DocName, DocPath, CatID, MyIndex) VALUES (?, ?, ?, ?)",
                                     {file.m_DocName, file.m_DocPath, id, i});
        }
        transaction.Commit();
        // The id is returned only after Commit succeeds.
        return id;
    } catch (const CDbError&) {
        // Any database error skips the commit and gives -1, which callers test with >= 0.
        return -1;
    }
}

// Each scenario's change returns whether it ran, and its check returns an empty text when the
// change is found stored.
CSaveScenarios::Add added(
    {
        {"add a document category",
         {"CDocumentChanges::AddCategory"},
         [](int n) { return CallRoutine([&] { return CDocumentChanges::AddCategory(CString(KillName(n, "Category"))) >= 0; }); },
         [](CDbConnection& plan, int n) { return CountCategories(plan, KillName(n, "Category"), 1); }},
        {"rename a document category",
         {"CDocumentChanges::RenameCategory"},
         [](int n) {
             // The category starts empty, so a failed rename leaves no documents to confuse the
             // check.
             const int category = AddCategoryWithFiles(KillName(n, "Unnamed"), 0, 0);
             return category >= 0 &&
                    CallRoutine([&] { return CDocumentChanges::RenameCategory(category, KillName(n, "Renamed")); });
         },
         [](CDbConnection& plan, int n) { return CountCategories(plan, KillName(n, "Renamed"), 1); }},
        {"file documents in a category",
         {"CDocumentChanges::AddDocuments"},
         [](int n) {
             // Here the category is made by the routine itself, outside CallRoutine. It may stay
             // empty if the kill hits AddDocuments, which is why the invariant allows 0.
             const int category = CDocumentChanges::AddCategory(CString(KillName(n, "Files")));
             return category >= 0 &&
                    CallRoutine([&] { return CDocumentChanges::AddDocuments(category, Files(KillName(n, "Files"))); });
         },
         [](CDbConnection& plan, int n) {
             return CountDocumentsOf(plan, KillName(n, "Files"), kDocumentsPerCategory);
         }},
        {"remove a document",
         {"CDocumentChanges::RemoveDocument"},
         [](int n) {
             // Three documents are filed together, so after removing one the check expects exactly
             // two.
             const int category = AddCategoryWithFiles(KillName(n, "Thinned"), 0, kDocumentsPerCategory);
             const std::vector<int> documents = DocumentsOf(category);
             // An empty list means the category was not made, and the change reports failure
             // instead of calling the routine.
             return !documents.empty() && CallRoutine([&] { return CDocumentChanges::RemoveDocument(documents[0]); });
         },
         [](CDbConnection& plan, int n) {
             return CountDocumentsOf(plan, KillName(n, "Thinned"), kDocumentsPerCategory - 1);
         }},
        {"move a document",
         {"CDocumentChanges::MoveDocument"},
         [](int n) {
             const int category = AddCategoryWithFiles(KillName(n, "Shuffled"), 0, kDocumentsPerCategory);
             const std::vector<int> documents = DocumentsOf(category);
             // The documents came in one committed transaction, so a non-empty list holds all
             // three and documents[1] exists. The move should leave file 0 placed after file 1.
             return !documents.empty() &&
                    CallRoutine([&] { return CDocumentChanges::MoveDocument(documents[0], documents[1], +1); });
         },
         [](CDbConnection& plan, int n) {
             // The expected paths are rebuilt through Files rather than read back from the change.
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM Documents a, Documents b WHERE a.DocPath=? AND b.DocPath=? "
                                "AND a.MyIndex > b.MyIndex",
                                {Files(KillName(n, "Shuffled"))[0].m_DocPath, Files(KillName(n, "Shuffled"))[1].m_DocPath},
                                1);
         }},
        {"move a document category",
         {"CDocumentChanges::MoveCategory"},
         [](int n) {
             // Both made in one change of the test's own, so the kill falls on the move as often as on them.
             const int a = AddCategoryWithFiles(KillName(n, "MoveA"), 2 * n, 0);
             // Places 2n and 2n + 1 give each change's pair its own adjacent slots, so pairs from
             // different changes never collide.
             const int b = AddCategoryWithFiles(KillName(n, "MoveB"), 2 * n + 1, 0);
             // Success is A ending up with the larger MyIndex.
             return a >= 0 && b >= 0 && CallRoutine([&] { return CDocumentChanges::MoveCategory(a, b, +1); });
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM DocumentCategories a, DocumentCategories b WHERE "
                                "a.CatName=? AND b.CatName=? AND a.MyIndex > b.MyIndex",
                                {KillName(n, "MoveA"), KillName(n, "MoveB")}, 1);
         }},
        {"delete a category with its documents",
         {"CDocumentChanges::RemoveCategory"},
         [](int n) {
             // A full category holds every document from the change of the test's own that made it
             // until the one that deletes it.
             const int category = AddCategoryWithFiles(KillName(n, "Full"), 0, kDocumentsPerCategory);
             // The category is made full, so a kill before the delete commits leaves exactly three
             // documents.
             return category >= 0 && CallRoutine([&] { return CDocumentChanges::RemoveCategory(category); });
         },
         [](CDbConnection& plan, int n) {
             // Documents are matched by the category name followed by a space, so this change's
             // files are found even after their category row is gone.
             return CountCategories(plan, KillName(n, "Full"), 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Documents WHERE DocPath LIKE ?",
                                {KillName(n, "Full") + " %"}, 0);
         }},
    },
    {
        [](CDbConnection& plan) {
            // A "Files" category may sit at 0 before AddDocuments commits, but a "Full" category
            // is created whole and so only 3 is allowed.
            return CategoriesHolding(plan, "Kill Files %", "0, 3") + CategoriesHolding(plan, "Kill Full %", "3");
        },
        [](CDbConnection& plan) -> std::string {
            // Counts documents whose CatID no longer names a category, such as those left behind
            // when a category delete is cut partway.
            const long long orphans = CountOf(plan, "SELECT count(*) AS n FROM Documents WHERE DocPath LIKE 'Kill %' "
                                                    "AND CatID NOT IN (SELECT ID FROM DocumentCategories)");
            return orphans == 0 ? "" : std::to_string(orphans) + " documents outlive their category; ";
        },
        // A document move exchanges both places or neither.
        [](CDbConnection& plan) {
            // Subtracts the distinct (category, place) pairs from the row count. Places 0, 1, 1
            // give 3 − 2 = 1.
            return Faults(CountOf(plan, "SELECT count(*) - count(DISTINCT d.CatID || '/' || d.MyIndex) AS n FROM "
                                        "Documents d JOIN DocumentCategories c ON c.ID=d.CatID WHERE c.CatName LIKE "
                                        "'Kill Shuffled %'"),
                          "moved documents sharing a place");
        },
        [](CDbConnection& plan) -> std::string {
            // An exchange half made leaves the two on one place.
            const long long tied = CountOf(plan, "SELECT count(*) AS n FROM DocumentCategories a, DocumentCategories b "
                                                 "WHERE a.CatName LIKE 'Kill MoveA %' AND b.CatName = 'Kill MoveB ' || "
                                                 "substr(a.CatName, 12) AND a.MyIndex = b.MyIndex");
            // "Kill MoveA " is 11 characters, so substr from 12 takes the rest of the name and
            // pairs each A with the B of the same change.
            return tied == 0 ? "" : std::to_string(tied) + " moved categories share a place; ";
        },
    });

} // namespace
