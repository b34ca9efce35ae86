// The wedding party screen's set-up, loading, chart height and the
// bride's-side walks that no command calls.

#include "guests/frmWeddingParty.h"

#include "guests/WeddingPartyRoles.h"

#include "plan/weddingparty/CWeddingPartySaves.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CListScroll.h"
#include "framework/CScreenArea.h"

#include <algorithm>

namespace {

constexpr COLORREF TIP_COLOUR_WP = 0xC8FFFF;

const CToolButtonSpec BUTTONS[] = {
    {"AddWeddingPartyGuest", "Add party member", 62, 4, 23, 19, {151, 152, 194}, {149, 150, 192}},
    {"Edit", "Edit party member", 89, 4, 24, 19, {399, 397, 400}, {}},
    {"Delete", "Delete party member", 114, 4, 26, 19, {405, 403, 406}, {}},
    {"Print", "Print Wedding Party", 157, 4, 22, 19, {860, 861, 860}, {}},
    {"PrintToFile", "Print Wedding Party To Text File", 183, 4, 38, 19, {898, 897, 898}, {}},
};

const int DIVIDERS[] = {52, 148};

// Reads one side's groups in MyIndex order, appending each to groups and adding one to count per
// group. Neither is reset here, so callers empty both first. A database error is reported and ends
// the read.
void LoadSide(CArray<CWeddingPartyGroup>& groups, int& count, const CString& side)
{
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection, PartySql("SELECT * FROM %s ORDER BY MyIndex", PartyCategoryTable(side)));
        for (; !rows.IsEOF(); rows.MoveNext()) {
            CWeddingPartyGroup group;
            group.SetFieldsAndLoadMembers(ReadFieldInt(rows, "ID"),
                                          ReadFieldString(rows, "WeddingPartyGuestCategoryTitle"),
                                          ReadFieldString(rows, "MyNotes"), side);
            groups.Add(group);
            ++count;
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the groups read so far stay
    }
}

} // namespace

frmWeddingParty::frmWeddingParty(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_UpToKey = "SERVICEMENU";
    m_ScrollVisible = 461;
    AddToolCommands();
}

frmWeddingParty::~frmWeddingParty() = default;

// The counts and arrays are emptied before LoadGroups because LoadSide appends. The frame and
// caption dividers are set before frmBase::OnInitDialog, and the buttons are added only on the
// first opening.
BOOL frmWeddingParty::OnInitDialog()
{
    RecordHit("PlanWeddingParty");
    GetHelpStage(kFormName);
    m_BrideGroupCount = 0;
    m_GroomGroupCount = 0;
    m_BrideGroups.RemoveAll();
    m_GroomGroups.RemoveAll();
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_Heading = "WEDDING PARTY";
    m_CaptionDividerCount = 0;
    for (int x : DIVIDERS)
        m_CaptionDividers[m_CaptionDividerCount++] = x;
    if (!m_ElementsCreated)
        AddToolButtons();
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    DrawChartPanel();
    // The three member buttons start out disabled.
    for (const char* key : {"AddWeddingPartyGuest", "Edit", "Delete"})
        m_ToolButtons.SetButtonDisabled(key, true);
    SetInitialFocus();
    CWeddingPartySaves::RenameOldBridesmaids();
    LoadGroups();
    // This runs after LoadGroups and replaces the height that RefreshListExtent set inside it.
    ComputeContentHeight();
    m_ListRegion.DeleteObject();
    // The clip region is rebuilt on every opening, and the old one is deleted first.
    m_ListRegion.CreateRectRgn(15, kViewTop, 750, kViewBottom);
    return TRUE;
}

void frmWeddingParty::AddToolButtons()
{
    m_ToolButtons.AddButtons(BUTTONS, TIP_COLOUR_WP, this);
    AddHelpButton(0, 0);
}

// The white chart panel with its shadow never changes: it goes into the
// background picture once.
void frmWeddingParty::DrawChartPanel()
{
    CDC* dc = m_FrameDC.get();
    // With no frame DC nothing is drawn.
    if (!dc)
        return;
    CPen border(PS_SOLID, 2, RGB(0, 0, 0));
    CBrush white(RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&border);
    CBrush* oldBrush = dc->SelectObject(&white);
    dc->Rectangle(24, 80, 753, 537);
    // A dark line along the bottom and right edges, then a light one a pixel further out, forms
    // the shadow.
    CPen dark(PS_SOLID, 1, 0x84694C);
    dc->SelectObject(&dark);
    dc->MoveTo(24, 537);
    dc->LineTo(753, 537);
    dc->LineTo(753, 79);
    CPen light(PS_SOLID, 1, 0xAA8E6A);
    dc->SelectObject(&light);
    dc->MoveTo(25, 538);
    dc->LineTo(754, 538);
    dc->LineTo(754, 80);
    // The first pen and brush are put back before the local ones go out of scope.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void frmWeddingParty::LoadGroups()
{
    LoadSide(m_BrideGroups, m_BrideGroupCount, "Bride");
    LoadSide(m_GroomGroups, m_GroomGroupCount, "Groom");
    RefreshListExtent();
}

CWeddingPartyChart frmWeddingParty::Chart() const
{
    return CWeddingPartyChart(m_BrideGroups, m_BrideGroupCount, m_GroomGroups, m_GroomGroupCount);
}

CArray<CWeddingPartyGroup>& frmWeddingParty::Groups(const CString& side)
{
    // Any side other than "Bride" gives the groom's groups.
    return side == "Bride" ? m_BrideGroups : m_GroomGroups;
}

int frmWeddingParty::GroupCount(const CString& side) const
{
    return side == "Bride" ? m_BrideGroupCount : m_GroomGroupCount;
}

void frmWeddingParty::ComputeContentHeight()
{
    m_PartyHeight = CWeddingPartyChart::ContentHeight(m_BrideGroups, m_BrideGroupCount, m_GroomGroups,
                                                      m_GroomGroupCount);
}

// The extent the group routines leave: the bride's boxes stacked as a list.
void frmWeddingParty::RefreshListExtent()
{
    // Only the first min(bride count, groom count) bride groups are summed. An empty group adds
    // 48, one with n members adds 29 + 19n, and 2 comes off the total. Groups of 0 and 3 members
    // give 48 + 86 - 2 = 132.
    int k = std::min(m_GroomGroupCount, m_BrideGroupCount);
    int sum = 0;
    for (int i = 0; i < k; ++i)
        sum += m_BrideGroups[i].m_MemberCount == 0 ? 48 : 29 + 19 * m_BrideGroups[i].m_MemberCount;
    m_PartyHeight = sum - 2;
    CListScroll::ClampOffset(m_PartyHeight, m_ScrollVisible, m_ScrollOffset);
    Invalidate(FALSE);
}

void frmWeddingParty::ScrollBy(int step)
{
    // Only a forward step is capped at m_PartyHeight minus PARTY_VIEW_HEIGHT. Any negative result
    // then becomes 0, which also covers content shorter than the view.
    m_ScrollOffset += step;
    if (step > 0)
        m_ScrollOffset = std::min(m_ScrollOffset, m_PartyHeight - PARTY_VIEW_HEIGHT);
    m_ScrollOffset = std::max(m_ScrollOffset, 0);
    Invalidate(FALSE);
}

void frmWeddingParty::ClearSelectionFlags()
{
    // Clears every group and member in both arrays, whatever the counts hold.
    for (auto* groups : {&m_BrideGroups, &m_GroomGroups}) {
        for (int i = 0; i < groups->GetSize(); ++i) {
            CWeddingPartyGroup& group = (*groups)[i];
            group.m_Selected = false;
            for (int j = 0; j < group.m_Members.GetSize(); ++j)
                group.m_Members[j].m_Selected = false;
        }
    }
}

// Two calls make one step: the first marks where to go, the second selects it.
void frmWeddingParty::SelectNextBrideGroup()
{
    // The loop leaves out the last group. With group 2 selected, the first call clears the flags
    // and sets m_PendingIndex to 2; the second call finds nothing selected and selects group 3.
    for (int i = 0; i < m_BrideGroupCount - 1; ++i) {
        if (m_BrideGroups[i].m_Selected) {
            ClearSelectionFlags();
            m_PendingIndex = i;
            m_PendingSelect = true;
            Invalidate(FALSE);
            return;
        }
    }
    // This also runs when no earlier call marked a target, using whatever m_PendingIndex holds.
    if (m_PendingIndex + 1 >= 0 && m_PendingIndex + 1 < m_BrideGroupCount)
        m_BrideGroups[m_PendingIndex + 1].m_Selected = true;
    m_PendingSelect = false;
    Invalidate(FALSE);
}

void frmWeddingParty::SelectPreviousBrideGroup()
{
    // The loop starts at 1 and marks i - 1 directly. With group 3 selected the first call marks 2,
    // and the second call selects group 2 with no + 1.
    for (int i = 1; i < m_BrideGroupCount; ++i) {
        if (m_BrideGroups[i].m_Selected) {
            ClearSelectionFlags();
            m_PendingIndex = i - 1;
            m_PendingSelect = true;
            Invalidate(FALSE);
            return;
        }
    }
    if (m_PendingIndex >= 0 && m_PendingIndex < m_BrideGroupCount)
        m_BrideGroups[m_PendingIndex].m_Selected = true;
    m_PendingSelect = false;
    Invalidate(FALSE);
}

void frmWeddingParty::PositionWindow(BOOL show, UINT status)
{
    // The flag is set before frmBase positions the window.
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}

