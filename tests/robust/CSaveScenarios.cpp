#include "CSaveScenarios.h"

#include "PlanWrites.h"

std::vector<CSaveScenario>& CSaveScenarios::All()
{
    static std::vector<CSaveScenario> scenarios;
    return scenarios;
}

std::vector<CPlanInvariant>& CSaveScenarios::Invariants()
{
    static std::vector<CPlanInvariant> invariants;
    return invariants;
}

CSaveScenarios::Add::Add(std::vector<CSaveScenario> scenarios, std::vector<CPlanInvariant> invariants)
{
    for (CSaveScenario& s : scenarios)
        All().push_back(std::move(s));
    for (CPlanInvariant& i : invariants)
        Invariants().push_back(std::move(i));
}

std::string ExpectCount(CDbConnection& plan, const std::string& sql, const CDbParams& params, long long expected)
{
    long long got = CountOf(plan, sql, params);
    if (got == expected)
        return "";
    return sql + " gave " + std::to_string(got) + ", not " + std::to_string(expected) + "; ";
}

std::string KillName(int n, const std::string& word)
{
    return word.empty() ? "Kill " + std::to_string(n) : "Kill " + word + " " + std::to_string(n);
}
