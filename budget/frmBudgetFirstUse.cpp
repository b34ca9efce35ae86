// The budget's first visit: right after the paint that finds it due, the
// introduction (and the generator it asks for), then the help notice.

#include "budget/frmBudget.h"

#include "plan/budget/CBudgetSettings.h"
#include "budget/frmBudgetIntro.h"

namespace {

const char HELP_NOTICE[] =
    "Welcome to your budget sheet. To get started, click the yellow 'help' icon at the top of the screen";

} // namespace

// Each step is marked as taken when it is queued, so paints before it runs
// queue it only once.
void frmBudget::QueueFirstUse()
{
    bool introduce = false;
    if (m_IntroPending) {
        m_IntroPending = false;
        introduce = m_BudgetScreenEntered == BUDGET_NOT_ENTERED;
    }
    const bool help = m_HelpStage == 1;
    if (help)
        m_HelpStage = 2;
    if (!introduce && !help)
        return;
    RunAfterPaint([this, introduce, help] {
        if (introduce)
            RunIntroduction();
        if (help)
            ShowHelpStage(HELP_NOTICE, 360, 240, 2, "Budget", "Close", 175, 0);
    });
}

void frmBudget::RunIntroduction()
{
    frmBudgetIntro intro(nullptr);
    const int result = static_cast<int>(intro.DoModal());
    ApplyIntroduction(result, intro.m_CreateItems, intro.m_EstimateValues, intro.m_TotalBudget);
}

// Whatever the answer, the introduction is not offered again; a failed
// store stays silent and the introduction comes back next time.
void frmBudget::ApplyIntroduction(int result, bool createItems, bool estimateValues, int total)
{
    if (result == IDOK && createItems) {
        if (estimateValues)
            GeneratePresetBudget(total);
        else
            GenerateEmptyBudget();
    }
    CBudgetSettings::Store("BudgetScreenEntered", "1");
}
