// The external documents' saves under the kill loop: a category added,
// documents filed in one, two categories exchanging places, a category
// deleted with its documents.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/documents/CDocumentChanges.h"

namespace {

constexpr int kDocumentsPerCategory = 3;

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
    return ExpectCount(plan, "SELECT count(*) AS n FROM DocumentCategories WHERE CatName=?", {name}, expected);
}

std::string CountDocumentsOf(CDbConnection& plan, const std::string& category, long long expected)
{
    return ExpectCount(plan,
                       "SELECT count(*) AS n FROM Documents WHERE CatID IN (SELECT ID FROM DocumentCategories WHERE "
                       "CatName=?)",
                       {category}, expected);
}

// The categories named with a word whose document counts are not 0 or n.
std::string CategoriesHolding(CDbConnection& plan, const char* pattern, const char* allowed)
{
    const long long wrong =
        CountOf(plan, std::string("SELECT count(*) AS n FROM DocumentCategories c WHERE c.CatName LIKE '") + pattern +
                          "' AND (SELECT count(*) FROM Documents d WHERE d.CatID=c.ID) NOT IN (" + allowed + ")");
    return wrong == 0 ? "" : std::to_string(wrong) + " categories '" + pattern + "' hold a part of their documents; ";
}

CSaveScenarios::Add added(
    {
        {"add a document category",
         [](int n) { return CDocumentChanges::AddCategory(CString(KillName(n, "Category"))) >= 0; },
         [](CDbConnection& plan, int n) { return CountCategories(plan, KillName(n, "Category"), 1); }},
        {"file documents in a category",
         [](int n) {
             const int category = CDocumentChanges::AddCategory(CString(KillName(n, "Files")));
             return category >= 0 && CDocumentChanges::AddDocuments(category, Files(KillName(n, "Files")));
         },
         [](CDbConnection& plan, int n) {
             return CountDocumentsOf(plan, KillName(n, "Files"), kDocumentsPerCategory);
         }},
        {"move a document category",
         [](int n) {
             const int a = CDocumentChanges::AddCategory(CString(KillName(n, "MoveA")));
             const int b = CDocumentChanges::AddCategory(CString(KillName(n, "MoveB")));
             return a >= 0 && b >= 0 && CDocumentChanges::MoveCategory({a, b}, 0, 1);
         },
         [](CDbConnection& plan, int n) {
             return ExpectCount(plan,
                                "SELECT count(*) AS n FROM DocumentCategories a, DocumentCategories b WHERE "
                                "a.CatName=? AND b.CatName=? AND a.MyIndex > b.MyIndex",
                                {KillName(n, "MoveA"), KillName(n, "MoveB")}, 1);
         }},
        {"delete a category with its documents",
         [](int n) {
             // Filled, then named full, so a full category holds every document until it goes.
             const int category = CDocumentChanges::AddCategory(CString(KillName(n, "Doomed")));
             return category >= 0 && CDocumentChanges::AddDocuments(category, Files(KillName(n, "Doomed"))) &&
                    CDocumentChanges::RenameCategory(category, CString(KillName(n, "Full"))) &&
                    CDocumentChanges::RemoveCategory(category);
         },
         [](CDbConnection& plan, int n) {
             return CountCategories(plan, KillName(n, "Full"), 0) +
                    ExpectCount(plan, "SELECT count(*) AS n FROM Documents WHERE DocPath LIKE ?",
                                {KillName(n, "Doomed") + " %"}, 0);
         }},
    },
    {
        [](CDbConnection& plan) {
            return CategoriesHolding(plan, "Kill Files %", "0, 3") + CategoriesHolding(plan, "Kill Doomed %", "0, 3") +
                   CategoriesHolding(plan, "Kill Full %", "3");
        },
        [](CDbConnection& plan) -> std::string {
            const long long orphans = CountOf(plan, "SELECT count(*) AS n FROM Documents WHERE DocPath LIKE 'Kill %' "
                                                    "AND CatID NOT IN (SELECT ID FROM DocumentCategories)");
            return orphans == 0 ? "" : std::to_string(orphans) + " documents outlive their category; ";
        },
        [](CDbConnection& plan) -> std::string {
            // An exchange half made leaves the two on one place.
            const long long tied = CountOf(plan, "SELECT count(*) AS n FROM DocumentCategories a, DocumentCategories b "
                                                 "WHERE a.CatName LIKE 'Kill MoveA %' AND b.CatName = 'Kill MoveB ' || "
                                                 "substr(a.CatName, 12) AND a.MyIndex = b.MyIndex");
            return tied == 0 ? "" : std::to_string(tied) + " moved categories share a place; ";
        },
    });

} // namespace
