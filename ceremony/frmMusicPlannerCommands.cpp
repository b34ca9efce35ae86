// The music planner's commands: the click dispatch, adding and renaming
// through the popups, linking and opening music files, help, navigation.

#include "ceremony/frmMusicPlanner.h"

#include "ceremony/frmAddSong.h"
#include "ceremony/frmAddSongHeading.h"
#include "ceremony/frmEditSong.h"
#include "ceremony/frmEditSongHeading.h"
#include "framework/CNotice.h"
#include "framework/ProductSite.h"
#include "plan/ceremony/CMusicSongs.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/shell/ShellRoutines.h"

namespace {

// Marker for "no heading holds the selection", compared against heading database IDs in
// AddSongToSelection.
constexpr int NO_HEADING = 9999;

} // namespace

void frmMusicPlanner::AddToolCommands()
{
    // Help, Print, PrintToFile and AttachFile are bound first, then the caption commands, then the
    // list commands. AddSong carries HoldsSelection as a condition ahead of its action. MoveUp and
    // MoveDown pass actions that report whether anything moved.
    m_ToolCommands.AddLast("Help", [this] { ShowMusicHelp(); })
        .Add("Print", [this] { PrintMusicList(); })
        .Add("PrintToFile", [this] { PrintMusicListToFile(); })
        .Add("AttachFile", [this] { AttachMusicFile(); });
    AddCaptionCommands();
    m_ToolCommands.AddLast("AddSong", [this] { return HoldsSelection(); }, [this] { AddSongToSelection(); })
        .AddLast("AddSongCategory", [this] { AddHeading(); })
        .AddLast("Delete", [this] { DeleteSelection(); })
        .AddLast("Edit", [this] { EditSelection(); })
        .AddLastIfDone("MoveUp", [this] { return MoveSelectionUp(); })
        .AddLastIfDone("MoveDown", [this] { return MoveSelectionDown(); });
}

bool frmMusicPlanner::HoldsSelection() const
{
    // True as soon as any heading, or any song under it, is selected.
    for (const CMusicHeading& heading : m_Headings) {
        bool holds = heading.m_Selected;
        for (const CMusicSong& song : heading.m_Songs)
            holds = holds || song.m_Selected;
        if (holds)
            return true;
    }
    return false;
}

void frmMusicPlanner::OnElementClick(UINT flags, CPoint point)
{
    // The hit test is redone here rather than trusting the last move. OpenAttachedFiles, however,
    // uses the hover flags set by OnMouseMove, not this hit.
    HitTest(point.x, point.y);
    OpenAttachedFiles();

    const CMusicSampleLink& link = m_Twin.m_SampleLink;
    // The press area runs from the link's own corner to a fixed right edge of 503 and bottom of
    // 66, with both ends included. It does not use the link's width and height as the hover test
    // does.
    if (point.x >= link.m_X && point.x <= 503 && point.y >= link.m_Y && point.y <= 66) {
        m_SampleLinkPressed = true;
        Invalidate(FALSE);
    }
    // A tool button under the pointer takes the click, and no row is toggled or selected.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // m_HitKind holds one value, so at most one of the following three actions runs.
    if (m_Twin.m_Expandable && m_HitKind == MUSIC_HIT_EXPAND_BOX)
        ToggleHeadingExpanded();
    if (m_HitKind == MUSIC_HIT_HEADING)
        SelectHeading(m_HitHeading);
    if (m_HitKind == MUSIC_HIT_SONG)
        SelectSong(m_HitHeading, m_HitSong);
    frmBase::OnElementClick(flags, point);
}

void frmMusicPlanner::OnElementButtonUp(UINT flags, CPoint point)
{
    // The link opens on release after a press inside it, wherever the pointer is when it is
    // released.
    if (m_SampleLinkPressed) {
        m_SampleLinkPressed = false;
        shell::OpenWebLink(ProductSiteAddress() + "/SampleMusic.htm");
        Invalidate(FALSE);
    }
    m_ScrollBar.EndDrag();
    frmBase::OnElementButtonUp(flags, point);
}

void frmMusicPlanner::OnElementDoubleClick(UINT flags, CPoint point)
{
    // m_HitKind is still the result of the click that started this double click, so a double click
    // on a row edits whatever that click selected. Anywhere else it acts as another click.
    if (m_HitKind == MUSIC_HIT_HEADING || m_HitKind == MUSIC_HIT_SONG)
        EditSelection();
    else
        OnElementClick(flags, point);
}

// A note icon under the pointer plays its file; only a file the user chose
// and that is still there is opened.
void frmMusicPlanner::OpenAttachedFiles()
{
    // OnMouseMove marks at most one icon as hovered, so one click opens at most one file. A file
    // that fails to open produces a notice naming its path.
    for (const CMusicHeading& heading : m_Headings)
        for (const CMusicSong& song : heading.m_Songs)
            if (song.m_FileIconHovered && !shell::OpenLocalDocument(song.m_AttachedFile))
                ShowNotice(this, "The music file '" + song.m_AttachedFile
                                     + "' could not be opened. It may have been moved or deleted.");
}

// --- selection by click

void frmMusicPlanner::SetSelectionButtons(bool first, bool last, bool attach)
{
    // Worked case: with heading 0 of 3 selected, MoveUp is greyed and MoveDown enabled. AttachFile
    // is enabled only for songs.
    m_ToolButtons.SetButtonDisabled("MoveUp", first);
    m_ToolButtons.SetButtonDisabled("MoveDown", last);
    for (const char* key : {"Delete", "Edit", "AddSong", "AddSongCategory"})
        m_ToolButtons.SetButtonDisabled(key, false);
    m_ToolButtons.SetButtonDisabled("AttachFile", !attach);
}

void frmMusicPlanner::FollowSelection()
{
    // The buttons follow the first selected row found. A heading compares against the heading
    // list, while a song compares against its own heading's songs.
    for (int h = 0; h < m_HeadingCount; ++h) {
        const CMusicHeading& heading = m_Headings[h];
        if (heading.m_Selected) {
            SetSelectionButtons(h == 0, h == m_HeadingCount - 1, false);
            return;
        }
        for (int j = 0; j < heading.m_SongCount; ++j)
            if (heading.m_Songs[j].m_Selected) {
                SetSelectionButtons(j == 0, j == heading.m_SongCount - 1, true);
                return;
            }
    }
    // Nothing is selected, so the buttons that act on a row are greyed. AddSongCategory is not in
    // this list.
    m_ToolButtons.SetButtonsDisabled({"AttachFile", "AddSong", "Edit", "Delete", "MoveUp", "MoveDown"}, true);
}

void frmMusicPlanner::SelectHeading(int heading)
{
    ClearSelection();
    m_Headings[heading].m_Selected = true;
    SetSelectionButtons(heading == 0, heading == m_HeadingCount - 1, false);
    // Selecting a heading moves the help stage from 3 to 4. Any other stage is left as it is.
    if (m_HelpStage == 3)
        m_HelpStage = 4;
    Invalidate(FALSE);
}

void frmMusicPlanner::SelectSong(int heading, int song)
{
    ClearSelection();
    m_Headings[heading].m_Songs[song].m_Selected = true;
    SetSelectionButtons(song == 0, song == m_Headings[heading].m_SongCount - 1, true);
    Invalidate(FALSE);
}

void frmMusicPlanner::ToggleHeadingExpanded()
{
    // Acts on m_HitHeading from the last hit test. RecalcLayout follows because the block's height
    // changes, for example from 29 folded to 86 with three songs showing.
    m_Headings[m_HitHeading].m_Expanded = !m_Headings[m_HitHeading].m_Expanded;
    Invalidate(FALSE);
    RecalcLayout();
}

// --- adding

void frmMusicPlanner::AddSongToSelection()
{
    // The target is the ID of the heading that holds the selection, or that owns the selected
    // song. NO_HEADING means nothing is selected, and no popup opens.
    int target = NO_HEADING;
    for (const CMusicHeading& heading : m_Headings) {
        bool holds = heading.m_Selected;
        for (const CMusicSong& song : heading.m_Songs)
            holds = holds || song.m_Selected;
        if (holds)
            target = heading.m_ID;
    }
    if (target == NO_HEADING)
        return;
    frmAddSong popup(this);
    popup.SetHeadingID(target);
    popup.m_IsReception = m_Twin.m_IsReception;
    // The popup shows its tutorial only at help stage 5. OnSongAdded then moves the stage to 6.
    popup.m_ShowTutorial = m_HelpStage == 5;
    if (popup.DoModal() == IDOK)
        OnSongAdded(target, popup.m_SongTitle, popup.m_NewID);
}

void frmMusicPlanner::AddHeading()
{
    frmAddSongHeading popup(this);
    popup.m_IsReception = m_Twin.m_IsReception;
    if (popup.DoModal() == IDOK)
        OnHeadingAdded(popup.m_Title, popup.m_NewID);
}

// A new heading is appended, so it is last and MoveDown is greyed. MoveUp is greyed only when it
// is the sole heading (n == 0). Scrolling is left to whatever reads m_ScrollToHeading.
void frmMusicPlanner::OnHeadingAdded(const CString& title, int newID)
{
    const int n = m_HeadingCount;
    CMusicHeading heading;
    heading.m_ID = newID;
    heading.m_Title = title;
    m_Headings.Add(heading);
    m_HeadingCount = m_Headings.GetSize();
    ClearSelection();
    m_Headings[n].m_Selected = true;
    SetSelectionButtons(n == 0, true, false);
    RecalcLayout();
    m_ScrollToHeading = true;
}

void frmMusicPlanner::OnSongAdded(int headingID, const CString& title, int newID)
{
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        if (heading.m_ID != headingID)
            continue;
        // The old song count is the index of the song about to be added. For example, a heading
        // with 3 songs gets the new one at index 2.
        const int k = heading.m_SongCount;
        CMusicSong song;
        song.Set(newID, title, CString(), CString());
        heading.AddSong(song);
        // The heading is opened so the new song is visible. RecalcLayout runs before the selection
        // because the block just grew.
        if (m_Twin.m_Expandable)
            heading.m_Expanded = true;
        RecalcLayout();
        ClearSelection();
        heading.m_Songs[k].m_Selected = true;
        SetSelectionButtons(k == 0, true, true);
        m_ScrollToSong = true;
        if (m_HelpStage == 5)
            m_HelpStage = 6;
        return;
    }
}

// --- renaming

void frmMusicPlanner::EditSelection()
{
    // Opens the heading popup or the song popup for the first selected row. Only an OK copies the
    // new title back into the list.
    for (int h = 0; h < m_HeadingCount; ++h) {
        CMusicHeading& heading = m_Headings[h];
        if (heading.m_Selected) {
            frmEditSongHeading popup(this);
            popup.m_Title = heading.m_Title;
            popup.m_HeadingID = heading.m_ID;
            popup.m_IsReception = m_Twin.m_IsReception;
            if (popup.DoModal() == IDOK)
                OnHeadingEdited(h, popup.m_Title);
            return;
        }
        for (int j = 0; j < heading.m_SongCount; ++j) {
            if (!heading.m_Songs[j].m_Selected)
                continue;
            frmEditSong popup(this);
            popup.m_SongID = heading.m_Songs[j].m_ID;
            popup.m_SongTitle = heading.m_Songs[j].m_SongTitle;
            popup.m_IsReception = m_Twin.m_IsReception;
            if (popup.DoModal() == IDOK)
                OnSongEdited(h, j, popup.m_SongTitle);
            return;
        }
    }
}

void frmMusicPlanner::OnHeadingEdited(int heading, const CString& title)
{
    m_Headings[heading].m_Title = title;
    // Restores the add, edit and delete buttons. The move and attach buttons keep their state.
    for (const char* key : {"AddSongCategory", "AddSong", "Edit", "Delete"})
        m_ToolButtons.SetButtonDisabled(key, false);
    Invalidate(FALSE);
}

void frmMusicPlanner::OnSongEdited(int heading, int song, const CString& title)
{
    m_Headings[heading].m_Songs[song].m_SongTitle = title;
    for (const char* key : {"AddSongCategory", "AddSong", "Edit", "Delete"})
        m_ToolButtons.SetButtonDisabled(key, false);
    Invalidate(FALSE);
}

// --- music files

void frmMusicPlanner::AttachMusicFile()
{
    // The filter string is pairs of label and pattern, separated by "|" and ended by "||".
    CFileDialog dialog(TRUE, CString(), CString(), OFN_HIDEREADONLY,
                       "Music Files(*.mp3; *.wav; *.wmv)|*.mp3;*.wav; *.wmv|All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Browse for Music";
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    for (CMusicHeading& heading : m_Headings)
        for (CMusicSong& song : heading.m_Songs) {
            if (!song.m_Selected)
                continue;
            // Each selected song is written one by one. A song whose write fails keeps its old
            // file in memory and produces a notice. The in-memory path is set only after the store
            // accepts it.
            if (!CMusicSongs::AttachFile(m_Twin.m_IsReception, song.m_ID, path)) {
                ReportWriteFailure();
                continue;
            }
            song.m_AttachedFile = path;
        }
}

void frmMusicPlanner::ReportWriteFailure()
{
    ShowNotice(this, "Sorry, your change could not be saved. Please try again.");
}

// --- help

void frmMusicPlanner::ShowMusicHelp()
{
    // The help pages and their count come from the twin, so the service and reception screens each
    // show their own help.
    OpenHelp(m_Twin.m_Help, m_Twin.m_HelpCount);
}
