/*
 * Helpers the robustness tests share for writing to the plan and judging what it holds. They add a
 * family through the product's own quick-family save, count rows, name half-made changes, run the
 * integrity check and take a digest of a whole plan file. Each reader takes the connection to look
 * through, so a test can open a fresh one on a plan a child process wrote.
 */
#include "PlanWrites.h"

#include "plan/budget/CDefaultBudget.h"
#include "data/DatabaseRoutines.h"
#include "plan/guests/CFamilySaves.h"
#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"

bool AddFamilyWithGuests(const std::string& familyName, int guests)
{
    CFamilyFields family;
    family.m_FamilyName = familyName;
    std::vector<CQuickMember> members;
    for (int g = 0; g < guests; ++g)
        members.push_back({"Guest " + std::to_string(g), familyName, "No"});
    std::vector<int> ids;
    // The save counts as done only when AddQuickFamily returns a positive value; each guest takes
    // the family name as last name, which is what HalfChanges counts by.
    return CFamilySaves::AddQuickFamily(family, members, ids) > 0;
}

long long CountOf(CDbConnection& plan, const std::string& sql, const CDbParams& params)
{
    CDbRecordset rs;
    rs.Open(plan, sql, params);
    // The query must name its count column n; -1 stands for no row at all, never a real count.
    return rs.IsEOF() ? -1 : rs.GetField("n").AsInteger();
}

std::string HalfChanges(CDbConnection& plan, int guestsPerFamily)
{
    std::string faults;
    long long families = CountOf(plan, "SELECT count(*) AS n FROM Families WHERE FamilyName LIKE 'Kill %'");
    long long guests = CountOf(plan, "SELECT count(*) AS n FROM Guests WHERE LastName LIKE 'Kill %'");
    // With 2 guests a family, 3 families named "Kill ..." need exactly 6 such guests; any other
    // total is reported.
    if (guests != families * guestsPerFamily)
        faults += std::to_string(families) + " families with " + std::to_string(guests) + " guests; ";
    long long categories = CountOf(plan, "SELECT count(*) AS n FROM CostCategories");
    long long costs = CountOf(plan, "SELECT count(*) AS n FROM Costs");
    // The cost tables must be either empty or the whole generated default budget; any count in
    // between is a half change.
    bool shipped = categories == 0 && costs == 0;
    bool generated = categories == CDefaultBudget::CATEGORY_COUNT && costs == CDefaultBudget::ITEM_COUNT;
    if (!shipped && !generated)
        faults += std::to_string(categories) + " categories with " + std::to_string(costs) + " costs; ";
    return faults;
}

std::string IntegrityCheck(CDbConnection& plan)
{
    CDbRecordset rs;
    rs.Open(plan, "PRAGMA integrity_check");
    std::string result;
    // Every row the check gives is joined, so a sound file yields exactly "ok".
    for (; !rs.IsEOF(); rs.MoveNext())
        result += rs.GetField("integrity_check").AsText();
    return result;
}

std::optional<CPlanDigest> WholeDigestOf(const std::string& path, std::string& fault)
{
    try {
        CDbConnection database;
        database.Open(path);
        const std::string integrity = IntegrityCheck(database);
        if (integrity != "ok") {
            fault = "integrity check: " + integrity;
            return std::nullopt;
        }
        return CPlanDigest::Of(database);
    } catch (const CDbError& e) {
        fault = e.what();
        return std::nullopt;
    }
}
