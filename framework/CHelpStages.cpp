/*
 * Reads and writes how far each screen's tutorial has gone in the Help table. All three reads
 * share one query helper that keeps the number from the last matching row. Show puts up a help
 * notice and then writes the stage. TakeTutorialChoice turns the answer to the tutorial offer into
 * a stage. Every write runs under a CWritingRoutine held for the length of the call.
 */
#include "framework/CHelpStages.h"

#include "platform/db/CWritingRoutine.h"

#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"

namespace {

// The number of the last Help row found; current when none is found,
// unreadable when the table cannot be read.
int LastStage(const char* where, const CDbParams& params, int current, int unreadable)
{
    // Each matching row overwrites stage, so with several rows the one read last wins. No ORDER BY
    // is given, so that is whichever row the query returns last.
    CDbRecordsetPtr rows = CreateRecordset();
    if (!OpenRecordset(rows, CString("SELECT * FROM Help WHERE ") + where, params))
        return unreadable;
    int stage = current;
    for (; !rows->IsEOF(); rows->MoveNext())
        stage = ReadFieldString(*rows, "ShowHelp").ToInt();
    return stage;
}

} // namespace

int CHelpStages::Read(const CString& formName, int current)
{
    return LastStage("FormName=?", {formName}, current, HELP_STAGE_NONE);
}

int CHelpStages::ReadStageRow(const CString& formName)
{
    return LastStage("FormName=? AND HelpName='HelpStage'", {formName}, HELP_STAGE_OFFER, HELP_STAGE_NONE);
}

int CHelpStages::ReadNamed(const CString& helpName, int current)
{
    // Both the no-row case and the unreadable case fall back to current, so a failed read leaves
    // the caller's value as it was.
    return LastStage("HelpName=?", {helpName}, current, current);
}

bool CHelpStages::Store(const CString& formName, int stage)
{
    const CWritingRoutine routine;
    // An UPDATE adds no row, so a form without a HelpStage row gets none from this call.
    return ExecuteSql(g_MainConnection, "UPDATE Help SET ShowHelp=? WHERE FormName=? AND HelpName='HelpStage'",
                      {QuotedNumber(stage), formName});
}

bool CHelpStages::Show(const CString& text, int width, int height, int stage, const CString& formName,
                       const CString& buttonCaption, int offsetX, int offsetY)
{
    const CWritingRoutine routine;
    CNoticeRequest box;
    box.m_Message = text;
    box.m_BoxWidth = width;
    box.m_BoxHeight = height;
    box.m_IsHelp = true;
    box.m_OffsetX = offsetX;
    box.m_OffsetY = offsetY;
    if (buttonCaption == "NextClose") {
        box.m_ButtonCaption = "Next";
        box.m_ButtonNextCloses = true;
    } else {
        box.m_ButtonCaption = buttonCaption;
    }
    // The notice has no owner and its result is ignored, so the stage is stored whichever button
    // closed the box.
    ShowNotice(nullptr, box);
    return Store(formName, stage);
}

bool CHelpStages::TakeTutorialChoice(int choice, const CString& formName, int& helpStage)
{
    const CWritingRoutine routine;
    // YES only sets the caller's helpStage and writes nothing. NEVER both sets and stores it. Any
    // other value, TUTORIAL_LATER included, leaves helpStage and the table untouched and returns
    // true.
    if (choice == TUTORIAL_YES) {
        helpStage = HELP_STAGE_FIRST;
    } else if (choice == TUTORIAL_NEVER) {
        helpStage = HELP_STAGE_NEVER;
        return Store(formName, HELP_STAGE_NEVER);
    }
    return true;
}
