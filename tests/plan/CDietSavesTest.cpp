// The dietary requirements' saves: categories placed after the last one,
// moved, renamed and removed with their guests; a category's guests chosen
// afresh; and a refused write that keeps it all.

#include "plan/diets/CDietSaves.h"

#include "RefusedSaves.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <string>

namespace {

// Checks the dietary saves on a fixture of two categories, Vegans then Nuts, with Vegans holding
// two guests. Stored renders the categories as "Title=MyIndex" in index order and the guests as
// "CategoryID:GuestName:MyIndex", joined by "|". Each test can therefore compare the whole stored
// state in one string. The refusal test hands each save, together with Stored as the snapshot, to
// ExpectEachRefused.
class DietSavesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "DELETE FROM DietaryCategories");
        FixtureExecute(g_MainConnection, "DELETE FROM DietGuests");
        m_Vegans = CDietSaves::AddCategory("Vegans");
        m_Nuts = CDietSaves::AddCategory("Nuts");
        // The guests get MyIndex 0 and 1 in the order given.
        ASSERT_TRUE(CDietSaves::SetCategoryGuests(m_Vegans, {{1, "Ann Lee"}, {2, "Bo Lee"}}));
    }
    static std::string Value(const std::string& sql, const CDbParams& params = {}) { return PlanValue(sql, params); }
    // "Title=MyIndex" in stored order, then the guests.
    static std::string Stored()
    {
        return Value("SELECT group_concat(Title || '=' || MyIndex, ' ') FROM (SELECT * FROM DietaryCategories "
                     "ORDER BY MyIndex, ID)") +
               "|" +
               Value("SELECT group_concat(CategoryID || ':' || GuestName || ':' || MyIndex, ' ') FROM (SELECT * FROM "
                     "DietGuests ORDER BY CategoryID, MyIndex)");
    }
    CTestInstall m_Install;
    int m_Vegans = 0;
    int m_Nuts = 0;
};

TEST_F(DietSavesTest, TheNextPlaceFollowsTheLastAndTreats9999AsNone)
{
    struct {
        std::vector<int> stored;
        int next;
    } const cases[] = {{{}, 0}, {{0, 2, 7}, 8}, {{0, 9999}, 0}};
    for (const auto& c : cases) {
        FixtureExecute(g_MainConnection, "DELETE FROM DietaryCategories");
        for (int v : c.stored)
            FixtureExecute(g_MainConnection, "INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('x', ?)", {v});
        EXPECT_EQ(CDietSaves::NextCategoryIndex(), c.next);
        // AddCategory must place the new row at the index that NextCategoryIndex just reported.
        const int id = CDietSaves::AddCategory("New");
        EXPECT_EQ(Value("SELECT MyIndex FROM DietaryCategories WHERE ID=?", {id}), std::to_string(c.next));
    }
}

TEST_F(DietSavesTest, CategoriesMoveRenameAndGoWithTheirGuests)
{
    const std::string v = std::to_string(m_Vegans), n = std::to_string(m_Nuts);
    EXPECT_EQ(Stored(), "Vegans=0 Nuts=1|" + v + ":Ann Lee:0 " + v + ":Bo Lee:1");
    ASSERT_TRUE(CDietSaves::MoveCategory(m_Vegans, +1));
    ASSERT_TRUE(CDietSaves::RenameCategory(m_Nuts, "Nut-free"));
    EXPECT_EQ(Stored(), "Nut-free=0 Vegans=1|" + v + ":Ann Lee:0 " + v + ":Bo Lee:1");
    // Two categories on one place (listed in the order they were added) are
    // numbered afresh in their new order.
    FixtureExecute(g_MainConnection, "UPDATE DietaryCategories SET MyIndex=4");
    // Moving Nuts up from the tie at index 4 still ends with Nut-free at 0 and Vegans at 1.
    ASSERT_TRUE(CDietSaves::MoveCategory(m_Nuts, -1));
    EXPECT_EQ(Stored(), "Nut-free=0 Vegans=1|" + v + ":Ann Lee:0 " + v + ":Bo Lee:1");

    // Setting Nuts' guests gives Bo Lee index 0 under Nuts. Deleting Vegans then removes the
    // Vegans guest rows along with the category.
    ASSERT_TRUE(CDietSaves::SetCategoryGuests(m_Nuts, {{2, "Bo Lee"}}));
    ASSERT_TRUE(CDietSaves::DeleteCategory(m_Vegans));
    EXPECT_EQ(Stored(), "Nut-free=0|" + n + ":Bo Lee:0");
}

TEST_F(DietSavesTest, ARefusedWriteKeepsTheCategoriesAndTheirGuests)
{
    // Each row names the statement kind and table to refuse, a label and the save. Deleting a
    // category must fail whole whether its UPDATE of DietaryCategories or its DELETE is refused.
    ExpectEachRefused(
        {
            {"INSERT", "DietaryCategories", "add category", [] { return CDietSaves::AddCategory("Halal") > 0; }},
            {"UPDATE", "DietaryCategories", "rename category", [&] { return CDietSaves::RenameCategory(m_Nuts, "x"); }},
            {"UPDATE", "DietaryCategories", "move category", [&] { return CDietSaves::MoveCategory(m_Vegans, +1); }},
            {"UPDATE", "DietaryCategories", "delete category", [&] { return CDietSaves::DeleteCategory(m_Vegans); }},
            {"DELETE", "DietaryCategories", "delete category", [&] { return CDietSaves::DeleteCategory(m_Vegans); }},
            {"INSERT", "DietGuests", "set category guests", [&] { return CDietSaves::SetCategoryGuests(m_Vegans, {{3, "Cy Lee"}}); }},
        },
        Stored);
}

} // namespace
