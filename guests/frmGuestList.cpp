/*
 * Builds the guest list screen and loads what it shows. The constructor sets up scrolling, the two
 * regions and the tip, and binds the tool commands. OnInitDialog sets the frame, heading and
 * caption dividers, and adds the tool and help buttons only the first time it runs. The two load
 * routines refill the family and ungrouped arrays from storage. After each load, the row state of
 * any id no longer present is dropped and the rows are laid out again. OnDestroy empties every
 * array and count.
 */
#include "guests/frmGuestList.h"

#include "plan/guests/CFamilyListRead.h"

#include "guests/frmAddFamily.h"
#include "guests/frmAddFamilyMember.h"

#include "framework/CHelpStages.h"
#include "framework/CScreenArea.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"

#include <vector>

namespace {

// The tint shared by the element tip and the tool buttons' tips.
constexpr COLORREF GUESTLIST_TIP_COLOUR = 0xC8FFFF;
// Equals the 84-to-533 height of m_ListRect; it is used both as the visible scroll span and as the
// scroll bar's track length.
constexpr int VIEW_HEIGHT = 449;

// Each key is the name that AddToolCommands binds and SetSelectionButtons disables, so the strings
// must match exactly; the numbers are passed to AddButtons unchanged.
const CToolButtonSpec BUTTONS[] = {
    {"QuickAddFamily", "Add a family (Quick)", 60, 4, 31, 19, {1099, 1100, 1099}, {}},
    {"AddFamilyGroup", "Add a family", 94, 4, 28, 19, {147, 148, 195}, {145, 146, 193}},
    {"AddGuest", "Add a guest", 124, 4, 23, 19, {151, 152, 194}, {149, 150, 192}},
    {"Edit", "Edit", 152, 4, 24, 19, {399, 397, 400}, {}},
    {"Delete", "Delete", 177, 4, 26, 19, {405, 403, 406}, {}},
    {"EmailGuest", "Email the selected guest", 217, 4, 21, 19, {168, 169, 196}, {166, 167, 197}},
    {"ExpandAll", "Expand All", 253, 4, 26, 19, {388, 389, 390}, {250, 253, 256}},
    {"CollapseAll", "Collapse All", 283, 4, 26, 19, {346, 392, 390}, {250, 253, 256}},
    {"Print", "Print Guest List", 325, 4, 22, 19, {860, 861, 860}, {}},
    {"PrintToFile", "Print Guest List To Text File", 351, 4, 38, 19, {898, 897, 898}, {}},
};

// Five x positions, copied into m_CaptionDividers each time OnInitDialog runs.
const int DIVIDERS[] = {54, 209, 244, 316, 419};

} // namespace

frmGuestList::frmGuestList(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_WheelScrollsList = true;
    m_UpToKey = "HOME";
    m_ScrollVisible = VIEW_HEIGHT;
    // Space for ten families in advance; m_FamilyCount, not the array size, says how many are
    // valid.
    m_Families.SetSize(10);
    // m_ListRect already has its member initialiser value when the body runs, so the region covers
    // the list area.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_FullRegion.CreateRectRgn(0, 0, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT);
    m_ElementTip.m_Colour = GUESTLIST_TIP_COLOUR;
    m_ScrollBar.m_Style = CScrollBarElement::STYLE_BITMAP;
    AddToolCommands();
}

frmGuestList::~frmGuestList() = default;

BOOL frmGuestList::OnInitDialog()
{
    // Reset on every initialisation, so a reopened screen starts with no pending scroll and no
    // remembered Shift key.
    m_ScrollToSelection = false;
    m_ShiftDown = false;
    RecordHit("GuestList");

    m_HelpStage = CHelpStages::ReadStageRow("GuestList");

    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = "GUEST LIST";
    // The count is reset first, so a repeated initialisation rewrites the five dividers instead of
    // appending past them.
    m_CaptionDividerCount = 0;
    for (int x : DIVIDERS)
        m_CaptionDividers[m_CaptionDividerCount++] = x;

    // m_ElementsCreated is set only after the base initialisation, so later runs skip adding the
    // buttons a second time.
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButtons(BUTTONS, GUESTLIST_TIP_COLOUR, this);
        AddHelpButton(0, 0);
    }
    frmBase::OnInitDialog();
    m_ElementsCreated = true;

    // Nothing is selected yet, so only adding a family is enabled.
    SetSelectionButtons(true, false, false, false, false);

    m_ScrollBar.m_X = 485;
    m_ScrollBar.m_Y = 84;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = VIEW_HEIGHT;
    LoadSponsoredLinks("GUESTLIST", 518, 39, 507);
    return TRUE;
}

void frmGuestList::LoadFamilies()
{
    // The families read before a failed read stay.
    m_FamilyCount = 0;
    // m_FamilyCount is zeroed first, and ReadInto fills both the array and the count.
    CFamilyListRead::ReadInto(m_Families, m_FamilyCount);
    // This prune still checks the ungrouped guests of the previous load; LoadUngroupedGuests
    // prunes again once they are read.
    DropStateOfGoneRows();
    LayoutRows();
}

void frmGuestList::LoadUngroupedGuests()
{
    CDbRecordsetPtr recordset = CreateRecordset();
    m_UngroupedCount = 0;
    // Only rows with FamilyID 0 are ungrouped.
    OpenRecordset(recordset, "SELECT * FROM Guests WHERE FamilyID=0 ORDER BY ID");
    try {
        for (; !recordset->IsEOF(); recordset->MoveNext()) {
            SetCurrentRecordset(recordset);
            // SetAtGrow extends the array when the count reaches its size; entries from an
            // earlier, longer load are overwritten, not freed.
            m_UngroupedGuests.SetAtGrow(m_UngroupedCount, CGuestRecord());
            m_UngroupedGuests[m_UngroupedCount].ReadFromCurrentRow();
            ++m_UngroupedCount;
        }
    } catch (const CDbError&) {
        // The guests read so far stay.
    }
    // Runs after a caught read error too.
    recordset->Close();
    DropStateOfGoneRows();
    LayoutRows();
}

// m_GuestRows holds grouped and ungrouped guests alike, so all their ids go into one list. Any id
// left out loses its state; with no families and no guests, both row sets end up empty.
void frmGuestList::DropStateOfGoneRows()
{
    std::vector<int> families;
    std::vector<int> guests;
    for (int i = 0; i < m_FamilyCount; ++i) {
        families.push_back(m_Families[i].m_ID);
        for (int j = 0; j < m_Families[i].m_GuestCount; ++j)
            guests.push_back(m_Families[i].m_Guests[j].m_ID);
    }
    for (int k = 0; k < m_UngroupedCount; ++k)
        guests.push_back(m_UngroupedGuests[k].m_ID);
    m_FamilyRows.KeepOnly(families);
    m_GuestRows.KeepOnly(guests);
}

void frmGuestList::OnTutorialDone()
{
    // A walkthrough's end closes the add popups it left open.
    if (m_AddFamilyMemberPopup)
        m_AddFamilyMemberPopup->EndDialog(0);
    if (m_AddFamilyPopup)
        m_AddFamilyPopup->EndDialog(0);
}

void frmGuestList::OnNext(int)
{
}

void frmGuestList::OnDestroy()
{
    // The type-ahead timer is stopped before the arrays are emptied.
    KillTimer(TYPEAHEAD_TIMER);
    for (int i = 0; i < m_FamilyCount; ++i) {
        m_Families[i].m_Guests.RemoveAll();
        m_Families[i].m_GuestCount = 0;
    }
    m_Families.RemoveAll();
    m_FamilyCount = 0;
    m_UngroupedGuests.RemoveAll();
    m_UngroupedCount = 0;
    frmBase::OnDestroy();
}

void frmGuestList::SetSelectionButtons(bool addFamily, bool addGuest, bool edit, bool del, bool email)
{
    m_ToolButtons.SetButtonDisabled("AddFamilyGroup", !addFamily);
    m_ToolButtons.SetButtonDisabled("AddGuest", !addGuest);
    m_ToolButtons.SetButtonDisabled("Edit", !edit);
    m_ToolButtons.SetButtonDisabled("Delete", !del);
    m_ToolButtons.SetButtonDisabled("EmailGuest", !email);
}

// Searches only the first m_FamilyCount entries and returns -1 for an unknown id; callers check
// for -1 before indexing.
int frmGuestList::FamilyIndexOf(int familyId) const
{
    for (int i = 0; i < m_FamilyCount; ++i)
        if (m_Families[i].m_ID == familyId)
            return i;
    return -1;
}
