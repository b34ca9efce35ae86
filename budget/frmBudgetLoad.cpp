// The budget sheet's model: loading it from the plan, the payer names, the
// overall budget and the two generators of the default budget.

#include "budget/frmBudget.h"

#include "plan/budget/CBudgetSettings.h"
#include "budget/CBudgetTrace.h"
#include "plan/budget/CDefaultBudget.h"
#include "plan/guests/CGuestReads.h"
#include "framework/CNotice.h"
#include "data/CMoney.h"
#include "data/DatabaseRoutines.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Every guest's shown name, read once per refresh. False when the guests
// could not all be read (the names read so far stay).
bool ReadGuestNames(std::unordered_map<int, CString>& names)
{
    std::vector<CGuestName> guests;
    const bool read = CGuestReads::Names(guests);
    for (const CGuestName& guest : guests)
        names[guest.m_ID] = CString::Formatted("%s %s", guest.m_FirstName, guest.m_LastName);
    return read;
}

// The plan compares category names as SQLite's NOCASE does: ASCII letters
// without case, every other character as it is.
std::string CategoryKey(const CString& name)
{
    std::string key = name.ToUtf8();
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

CCostRow ReadCost()
{
    CCostRow cost;
    cost.SetFields(ReadFieldInt("ID"), ReadFieldString("Name"), ReadFieldString("PerHead"), ReadFieldString("Budget"),
                   ReadFieldString("ActualCost"), ReadFieldString("AmountPaid"), ReadFieldInt("PayerID"),
                   ReadFieldString("PayerName"), ReadFieldString("MyNotes"));
    return cost;
}

// Every cost of the plan in one ordered read, grouped by category in its
// name order: the sheet's read stays linear in its costs. A failed read
// keeps the costs read so far.
std::unordered_map<std::string, std::vector<CCostRow>> ReadCostsByCategory()
{
    std::unordered_map<std::string, std::vector<CCostRow>> costs;
    CDbRecordsetPtr rows;
    try {
        OpenRecordset(rows, "SELECT * FROM Costs ORDER BY Name, ID");
        for (; !rows->IsEOF(); rows->MoveNext()) {
            SetCurrentRecordset(rows);
            costs[CategoryKey(ReadFieldString("CategoryID"))].push_back(ReadCost());
        }
    } catch (const CDbError&) {
    }
    return costs;
}

} // namespace

void frmBudget::ReloadBudget()
{
    CBudgetTrace trace(CBudgetTrace::EMode::Append);
    trace.Point(11);
    for (CCostCategoryRow& category : m_Categories) {
        category.m_CostCount = 0;
        category.m_Costs.clear();
    }
    trace.Point(12);
    m_Categories.clear();
    m_CategoryCount = 0;
    trace.Point(13);
    int counter = 14;
    std::vector<std::pair<CString, int>> categories; // name, OrderOf
    CDbRecordsetPtr rows;
    try {
        OpenRecordset(rows, "SELECT * FROM CostCategories ORDER BY OrderOf");
        for (; !rows->IsEOF(); rows->MoveNext()) {
            SetCurrentRecordset(rows);
            const int orderOf = ReadFieldInt("OrderOf");
            categories.emplace_back(ReadFieldString("Name"), orderOf);
        }
    } catch (const CDbError&) {
        // the categories read so far stay
    }
    rows.reset();
    const std::unordered_map<std::string, std::vector<CCostRow>> costs =
        categories.empty() ? std::unordered_map<std::string, std::vector<CCostRow>>() : ReadCostsByCategory();
    static const std::vector<CCostRow> none;
    for (const auto& [name, orderOf] : categories) {
        m_Categories.emplace_back();
        auto found = costs.find(CategoryKey(name));
        FillCosts(m_Categories.back(), name, orderOf, found == costs.end() ? none : found->second, trace);
        if (m_Categories.back().m_OrderOf > m_HighestOrderOf)
            m_HighestOrderOf = m_Categories.back().m_OrderOf;
        ++m_CategoryCount;
        trace.Point(counter++);
    }
    UpdateListArea();
    RefreshPayerNames();
    GreyRowButtons();
    trace.Point(counter);
}

void frmBudget::LoadCosts(CCostCategoryRow& category, const CString& name, int orderOf)
{
    CBudgetTrace trace(CBudgetTrace::EMode::Append);
    LoadCostsInto(category, name, orderOf, trace);
}

void frmBudget::LoadCostsInto(CCostCategoryRow& category, const CString& name, int orderOf, CBudgetTrace& trace)
{
    std::vector<CCostRow> costs;
    CDbRecordsetPtr rows;
    try {
        OpenRecordset(rows, "SELECT * FROM Costs WHERE CategoryID=? ORDER BY Name, ID", {name});
        for (; !rows->IsEOF(); rows->MoveNext()) {
            SetCurrentRecordset(rows);
            costs.push_back(ReadCost());
        }
    } catch (const CDbError&) {
        // the costs read so far stay, with their sums
    }
    FillCosts(category, name, orderOf, costs, trace);
}

void frmBudget::FillCosts(CCostCategoryRow& category, const CString& name, int orderOf,
                          const std::vector<CCostRow>& costs, CBudgetTrace& trace)
{
    category.m_Name = name;
    category.m_OrderOf = orderOf;
    category.m_Selected = false;
    category.m_SumBudget = 0;
    category.m_SumActualCost = 0;
    category.m_SumAmountPaid = 0;
    trace.Write("Adding Costs");
    category.m_Costs.reserve(costs.size());
    for (const CCostRow& cost : costs) {
        trace.Write("Adding Cost");
        category.m_SumBudget = CMoney::Add(category.m_SumBudget, cost.m_Budget);
        category.m_SumActualCost = CMoney::Add(category.m_SumActualCost, cost.m_ActualCost);
        category.m_SumAmountPaid = CMoney::Add(category.m_SumAmountPaid, cost.m_AmountPaid);
        category.m_Costs.push_back(cost);
        ++category.m_CostCount;
        trace.Write("Finished Cost");
    }
    trace.Write("Finished Costs");
}

// The main payer by name; a guest by first and last name; a typed payer
// keeps the name it has. A cost whose guest is no longer in the plan has no
// payer of its own: it shows and edits as the main payer's. While the guests
// cannot be read, every guest payer keeps what it has.
void frmBudget::RefreshPayerNames()
{
    bool needsGuests = false;
    for (int c = 0; c < m_CategoryCount && !needsGuests; ++c)
        for (const CCostRow& cost : m_Categories[static_cast<size_t>(c)].m_Costs)
            needsGuests = needsGuests || cost.m_PayerID != PAYER_MAIN;
    std::unordered_map<int, CString> guests;
    const bool guestsKnown = needsGuests && ReadGuestNames(guests);
    for (int c = 0; c < m_CategoryCount; ++c) {
        CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        for (int i = 0; i < category.m_CostCount; ++i) {
            CCostRow& cost = category.m_Costs[static_cast<size_t>(i)];
            auto guest = guests.find(cost.m_PayerID);
            if (guest != guests.end())
                cost.m_PayerName = guest->second;
            else if (cost.m_PayerID != PAYER_MAIN && cost.m_PayerID != PAYER_TYPED && guestsKnown)
                cost.m_PayerID = PAYER_MAIN;
            if (cost.m_PayerID == PAYER_MAIN)
                cost.m_PayerName = "Main Payer";
        }
    }
}

std::int64_t frmBudget::SumOfBudgets() const
{
    std::int64_t total = 0;
    for (int c = 0; c < m_CategoryCount; ++c) {
        const CCostCategoryRow& category = m_Categories[static_cast<size_t>(c)];
        for (int i = 0; i < category.m_CostCount; ++i)
            total = CMoney::Add(total, category.m_Costs[static_cast<size_t>(i)].m_Budget);
    }
    return total;
}

bool frmBudget::RecalculateOverallBudget()
{
    m_OverallBudget = SumOfBudgets();
    return CBudgetSettings::StoreOverall(m_OverallBudget);
}

int frmBudget::RoundHalfDown(double x)
{
    return CDefaultBudget::RoundHalfDown(x);
}

void frmBudget::GeneratePresetBudget(int total)
{
    WriteDefaultBudget(total, true);
}

void frmBudget::GenerateEmptyBudget()
{
    WriteDefaultBudget(0, false);
}

void frmBudget::WriteDefaultBudget(int total, bool estimate)
{
    const bool stored = CDefaultBudget::Write(total, estimate);
    if (stored) {
        ReloadBudget();
        m_OverallBudget = SumOfBudgets();
    } else {
        // The sheet shows what is stored again.
        ReloadBudget();
        std::int64_t overall = 0;
        m_OverallBudget = CBudgetSettings::ReadWhole("OverallBudget", overall) ? overall : 0;
        ShowNotice(this, SAVE_FAILED);
    }
    if (GetSafeHwnd())
        Invalidate(FALSE);
}
