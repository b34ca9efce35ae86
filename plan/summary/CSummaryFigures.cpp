/*
 * Builds the summary's figures by walking plan rows. Guests are counted in one pass that gives the
 * total and the child and adult split, plus three counting queries for service, reception and
 * evening. Costs are summed over the rows whose ActualCost is not '0'.
 */
#include "plan/summary/CSummaryFigures.h"

#include "plan/PlanRows.h"

#include "data/CMoney.h"

namespace {

int CountRows(const char* sql)
{
    int count = 0;
    ForEachPlanRow(sql, [&] { ++count; });
    return count;
}

} // namespace

CGuestCounts CSummaryFigures::CountGuests()
{
    CGuestCounts counts;
    ForEachPlanRow("SELECT * FROM Guests", [&] {
        ++counts.m_Total;
        // Only the exact text "Yes" counts as a child; any other value, empty included, adds to
        // adults, so the total equals adults plus children.
        if (ReadFieldString("Child") == "Yes")
            ++counts.m_Children;
        else
            ++counts.m_Adults;
    });
    counts.m_Service = CountRows("SELECT * FROM Guests WHERE Service='Yes'");
    counts.m_Reception = CountRows("SELECT * FROM Guests WHERE Reception='Yes'");
    counts.m_Evening = CountRows("SELECT * FROM Guests WHERE EveningReception='Yes'");
    return counts;
}

CCostedSpend CSummaryFigures::CostedSpend()
{
    CCostedSpend spend;
    ForEachPlanRow("SELECT * FROM Costs WHERE ActualCost <> '0'", [&] {
        spend.m_Spent = CMoney::Add(spend.m_Spent, static_cast<double>(CMoney::ParseWhole(ReadFieldString("ActualCost"))));
        spend.m_Budgeted =
            CMoney::Add(spend.m_Budgeted, static_cast<double>(CMoney::ParseWhole(ReadFieldString("Budget"))));
    });
    return spend;
}
