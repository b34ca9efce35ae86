#pragma once
// The wedding party screen ("WEDDINGPARTY"): a chart of both sides, the
// bride's roles on the left and the groom's on the right, each role a box
// with its heading and the names placed in it. Loaded once when the screen
// opens; every later change is written first and then made to the groups
// here, without reading them again.
//
// Split by concern: set-up and loading here, the chart's picture and hover
// in frmWeddingPartyPaint.cpp, presses, selection and the member commands
// in frmWeddingPartyCommands.cpp, removal in frmWeddingPartyRemoval.cpp,
// the printout and the text file in frmWeddingPartyPrint.cpp.

#include "guests/CWeddingPartyChart.h"
#include "guests/CWeddingPartyGroup.h"

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "platform/text/CArray.h"

#include <functional>
#include <vector>

class frmAddWeddingPartyGuest;
class frmEditWeddingPartyGuest;
class frmHyperHelp;

class frmWeddingParty : public frmBase {
public:
    static constexpr const char* kFormName = "WeddingParty";
    static constexpr const char* kScreenKey = "WEDDINGPARTY";
    // The chart's view in the window: what is drawn is clipped to it.
    static constexpr int kViewTop = 81;
    static constexpr int kViewBottom = 535;

    explicit frmWeddingParty(CWnd* parent = nullptr);
    ~frmWeddingParty() override;

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;

    // --- model and loading
    void LoadGroups();
    CWeddingPartyChart Chart() const;
    CArray<CWeddingPartyGroup>& Groups(const CString& side);
    int GroupCount(const CString& side) const;
    // Walk the bride's groups by their selection flags; nothing calls them.
    void SelectNextBrideGroup();
    void SelectPreviousBrideGroup();
    void ClearSelectionFlags();

    // --- chart height, scrolling and hover
    void ComputeContentHeight();
    void RefreshListExtent();
    // Moves the offset by the step, kept within 0 and the chart height
    // less the visible 415.
    void ScrollBy(int step);
    void UpdateHover(CPoint point);
    void ClearHover();
    void DrawSelectionFrame(int left, int top, int right, int bottom, CDC* dc, COLORREF colour);
    void DrawScrollArrows(CDC* dc);

    // --- selection and the role lookups (-1 when the side has no group of
    // --- the role's title)
    int GetGroupIndexForRole(int kind) const;
    int GetGroupIdForRole(int kind) const;
    // "Other Party Members Bride" and "Other Party Members Groom" name the
    // two sides' groups of that title.
    bool GroupHasMembers(const CString& title) const;
    CString GetSelectionSide() const;
    void UpdateToolButtons();

    // --- commands
    void OpenHelp();
    void AddMember();
    void AppendMember(int groupId, const CString& name, const CString& side, int memberId);
    void EditSelectedMember();
    void SetMemberName(int groupIndex, int memberIndex, const CString& name, const CString& side);
    void AppendGroup(const CString& title, const CString& side);
    void SetGroupTitle(int groupIndex, const CString& title, const CString& side);

    // --- removal
    void DeleteSelected();
    // Lists change only after the row is gone; false (with a notice) when
    // the delete failed.
    bool DeleteMember(int groupIndex, int memberIndex, const CString& side);
    // The group, its members and the renumbering in one transaction.
    bool DeleteGroup(int groupIndex, const CString& side);
    // The id of a side's group at the place, 0 when the side has none there.
    int GroupId(int groupIndex, const CString& side);
    bool RenumberMembers(int groupIndex);

    // --- printing and export
    void PrintList();
    void PrintListToFile();
    // Writes the party into the export begun, and ends it.
    void WriteList();
    // The lines after the title: each section's heading, its names and " ".
    void WriteSections(const std::function<void(const CString& line, bool heading)>& line) const;

    CArray<CWeddingPartyGroup> m_BrideGroups;
    int m_BrideGroupCount = 0;
    CArray<CWeddingPartyGroup> m_GroomGroups;
    int m_GroomGroupCount = 0;
    CRgn m_ListRegion;
    int m_HoverKind = 0;
    int m_HoverIndex = 0;
    int m_SelectionKind = 0;
    int m_SelectedMember = 0;
    int m_PartyHeight = 0;
    bool m_PendingSelect = false;
    int m_PendingIndex = 0;
    frmAddWeddingPartyGuest* m_AddPopup = nullptr;   // while the Add command runs
    frmEditWeddingPartyGuest* m_EditPopup = nullptr; // while the Edit command runs
    frmHyperHelp* m_HelpWindow = nullptr;            // the last one opened; it frees itself

private:
    CToolCommands m_ToolCommands;
    void AddToolCommands();
    void AddToolButtons();
    void DrawChartPanel();
    bool ScrollArrowPressed(CPoint point);
    // The role's group on the selection's side, and the selected member in
    // it; null when there is none.
    CWeddingPartyGroup* SelectedGroup();
    CWeddingPartyMember* SelectedMember();
};
