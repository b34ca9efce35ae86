#include "StatementsWithoutEffect.h"

#include <vector>

namespace {

struct CNoEffect {
    const char* m_Scenario;  // the scenario's name; "" for every scenario
    const char* m_Statement; // the statement's text, whole
    const char* m_Reason;
};

const std::vector<CNoEffect> kNoEffect = {
};

} // namespace

std::string ReasonForNoEffect(const std::string& scenario, const std::string& statement)
{
    for (const CNoEffect& entry : kNoEffect)
        if ((!*entry.m_Scenario || scenario == entry.m_Scenario) && statement == entry.m_Statement)
            return entry.m_Reason;
    return "";
}
