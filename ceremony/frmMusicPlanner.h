#pragma once
// The music planner: song headings with their songs in order, linked music
// files, a sample-music link, printing and a text export. One class serves
// the service and the reception screens; the twin table it is given holds
// everything in which they differ.

#include "ceremony/CMusicHeading.h"
#include "ceremony/CMusicTwin.h"
#include "ceremony/frmPlannerScreen.h"
#include "plan/ceremony/CMusicOrder.h"
#include "platform/gdi/CRgn.h"

#include <vector>

// What lies under the pointer.
enum EMusicHit {
    MUSIC_HIT_NOTHING = 0,
    MUSIC_HIT_HEADING = 1,
    MUSIC_HIT_FILE_ICON = 2,
    MUSIC_HIT_SONG = 3,
    MUSIC_HIT_EXPAND_BOX = 4,
};

constexpr int MUSIC_LIST_TOP = 80;
constexpr int MUSIC_VIEW_HEIGHT = 461;
constexpr int MUSIC_SONG_HEIGHT = 19;
constexpr int NO_TIP_OWNER = -1;

class frmMusicPlanner : public frmPlannerScreen {
public:
    frmMusicPlanner(const CMusicTwin& twin, CWnd* parent);
    ~frmMusicPlanner() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;

    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    // --- the list
    void LoadHeadings();
    // Reads them again as stored: the selected row stays selected and each
    // heading keeps its fold, wherever they now stand; the buttons follow.
    void ReloadHeadings();
    void RecalcLayout();
    // The block height of a heading as laid out (folded, empty or n songs).
    int BlockHeight(const CMusicHeading& heading) const;
    // Fills m_HitKind, m_HitHeading and m_HitSong for a window point.
    void HitTest(int x, int y);
    void ClearSelection();
    void SelectNext();
    void SelectPrevious();
    void ScrollHeadingIntoView();
    void ScrollSongIntoView();

    // --- commands
    void AttachMusicFile();
    void ShowMusicHelp();
    void AddSongToSelection();
    void AddHeading();
    void OnHeadingAdded(const CString& title, int newID);
    void OnSongAdded(int headingID, const CString& title, int newID);
    void EditSelection();
    void OnHeadingEdited(int heading, const CString& title);
    void OnSongEdited(int heading, int song, const CString& title);
    void ToggleHeadingExpanded();
    void SelectHeading(int heading);
    void SelectSong(int heading, int song);
    void OpenAttachedFiles();

    // --- order and deletion
    bool MoveSelectionUp();
    bool MoveSelectionDown();
    void DeleteSelection();
    void DeleteSong(int heading, int song);
    void DeleteHeading(int heading);

    // --- output
    void PrintMusicList();
    void PrintMusicListToFile();

    // The stage box the tutorial shows at this stage, once per paint.
    void ShowTutorialStage();

    const CMusicTwin& m_Twin;
    CArray<CMusicHeading> m_Headings;
    int m_HeadingCount = 0;
    EMusicHit m_HitKind = MUSIC_HIT_NOTHING;
    int m_HitHeading = 0;
    int m_HitSong = 0;
    bool m_ScrollToHeading = false;
    bool m_ScrollToSong = false;
    bool m_SampleLinkPressed = false;
    bool m_SampleLinkHovered = false;
    CRgn m_ListRegion;
    // The heading whose expand box the element tip speaks for.
    int m_TipHeading = NO_TIP_OWNER;

private:
    void AddToolCommands();
    // A heading or one of its songs is selected.
    bool HoldsSelection() const;
    CString Table(const char* kind) const;
    int ScrollBarWidth() const;
    void SetSelectionButtons(bool first, bool last, bool attach);
    // The buttons for the selected row as it now stands; those that act on
    // it are greyed while no row is selected.
    void FollowSelection();
    void PaintHeading(CDC* dc, CMusicHeading& heading, int y, int sb);
    void PaintSampleLink(CDC* dc);
    void UpdateExpandTip(int heading, bool inBox, int boxTop);
    bool MoveSelection(int step);
    // Moves the row with the id up (step -1) or down (+1) past the
    // neighbour shown beside it. Where the plan refuses (the list was stale)
    // or the write fails, the list is read again as stored and the couple
    // told.
    bool MovePast(MusicList list, int id, int neighbourId, int step);
    void ReportWriteFailure();
    bool m_StagePending = false;
};
