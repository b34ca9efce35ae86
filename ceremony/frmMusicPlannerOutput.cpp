// The music planner's printout, text export and tutorial boxes.

#include "ceremony/frmMusicPlanner.h"

#include "ceremony/CListPrintout.h"

void frmMusicPlanner::PrintMusicList()
{
    CListPrintout printout(*this);
    // When Begin fails, nothing is printed.
    if (!printout.Begin(m_Twin.m_Title))
        return;
    // Each heading prints a blank line and its title in the group face, then its songs in the item
    // face. Songs of a folded heading are printed too.
    for (const CMusicHeading& heading : m_Headings) {
        printout.GroupFace();
        PrintLine(" ", DT_LEFT);
        PrintLine(heading.m_Title, DT_LEFT);
        printout.ItemFace();
        for (const CMusicSong& song : heading.m_Songs)
            PrintLine(song.m_SongTitle, DT_LEFT);
    }
    PrintLine(" ", DT_LEFT);
    printout.End();
}

void frmMusicPlanner::PrintMusicListToFile()
{
    if (!ExportBegin(m_Twin.m_Title))
        return;
    ExportLine(m_Twin.m_Title);
    // The plan's title comes first. Each heading is then preceded by a rule, with a blank line
    // between its title and its songs.
    for (const CMusicHeading& heading : m_Headings) {
        ExportRule();
        ExportLine(heading.m_Title);
        ExportLine(" ");
        for (const CMusicSong& song : heading.m_Songs)
            ExportLine(song.m_SongTitle);
    }
    ExportLine(" ");
    ExportEnd();
}

// Boxes are modal: each opens right after the paint that reached its stage.
void frmMusicPlanner::ShowTutorialStage()
{
    // The offer stage is handled on its own. Of the other stages, only 1, 2, 4 and 6 show a box,
    // and stored is the stage value passed on to ShowHelpStage.
    if (m_HelpStage == HELP_STAGE_OFFER) {
        OfferTutorial(m_Twin.m_FormName);
        return;
    }
    const char* text = nullptr;
    int width = 300;
    int height = 240;
    int stored = 0;
    switch (m_HelpStage) {
    case 1:
        text = m_Twin.m_Stage1;
        width = 440;
        height = 300;
        stored = 0;
        break;
    case 2:
        text = m_Twin.m_Stage2;
        stored = 3;
        break;
    case 4:
        text = m_Twin.m_Stage4;
        stored = 5;
        break;
    case 6:
        text = m_Twin.m_Stage6;
        width = 340;
        height = m_Twin.m_Stage6Height;
        stored = 7;
        break;
    default:
        return;
    }
    // Repeated paints at one stage queue only one box.
    if (m_StagePending)
        return;
    m_StagePending = true;
    const int stage = m_HelpStage;
    RunAfterPaint([this, text, width, height, stored, stage] {
        m_StagePending = false;
        // The stage may have moved on before the queued box ran, so a box meant for an old stage
        // is dropped.
        if (m_HelpStage != stage)
            return;
        ShowHelpStage(text, width, height, stored, m_Twin.m_FormName, "Close", 160, 0);
        // The welcome leaves the stored stage for the next visit and goes on
        // at once with the demonstration.
        if (stage == 1)
            m_HelpStage = 2;
        // Stage 1 has just become 2, so the repaint queues stage 2's box at once.
        Invalidate(FALSE);
    });
}
