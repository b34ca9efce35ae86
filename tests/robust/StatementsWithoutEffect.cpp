/*
 * Keeps the statements that may change no row in a scenario, each with the reason, and answers
 * lookups by a linear scan where the first entry matching both scenario and whole statement text
 * wins.
 */
#include "StatementsWithoutEffect.h"

#include <vector>

namespace {

struct CNoEffect {
    const char* m_Scenario;  // the scenario's name; "" for every scenario
    const char* m_Statement; // the statement's text, whole
    const char* m_Reason;
};

const std::vector<CNoEffect> kNoEffect = {
    {"store a budget setting the plan lacks", "UPDATE Settings SET Value1=? WHERE Name=?",
     "The setting is missing, which is what the scenario is about: the update finding no row is what sends the "
     "routine on to its insert. The update changing the row is judged in \"store a budget setting the plan has\"."},
};

} // namespace

std::string ReasonForNoEffect(const std::string& scenario, const std::string& statement)
{
    for (const CNoEffect& entry : kNoEffect)
        if ((!*entry.m_Scenario || scenario == entry.m_Scenario) && statement == entry.m_Statement)
            return entry.m_Reason;
    return "";
}
