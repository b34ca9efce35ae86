// The address book's set-up, loading, layout, scrolling, selection and the
// list state kept around a reload.

#include "suppliers/frmAddressBook.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CNavigationState.h"
#include "shell/frmHyperHelp.h"
#include "suppliers/SiblingScreens.h"

namespace {

// LIST_TOP and LIST_BOTTOM bound the band of the list that ScrollIntoView keeps an entry inside.
constexpr const char* FORM_NAME = "AddressBook";
constexpr int LIST_TOP = 100;
constexpr int LIST_BOTTOM = 531;
constexpr COLORREF TOOL_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmAddressBook::frmAddressBook(CWnd* parent)
    : frmSiblingList(parent, ESiblingTab::AddressBook, kScreenKey,
                     {"Edit", "Delete", "EditNote", "DeleteNote", "AddNote"})
{
    // Runs in the constructor, before any window exists.
    AddToolCommands();
}

frmAddressBook::~frmAddressBook() = default;

BOOL frmAddressBook::OnInitDialog()
{
    InitListFrame(FORM_NAME, "SERVICES ADDRESS BOOK", {53, 178, 278});
    // The finder link's pressed, hover and open flags are reset on every initialisation, so a
    // reopened screen starts unpressed.
    m_FindLinkPressed = m_FindLinkHover = m_OpenFinder = false;
    // The buttons are added once. A reinitialised screen keeps its bar and only has its enabling
    // reset below.
    if (!m_ElementsCreated)
        AddToolButtons();
    frmBase::OnInitDialog();
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    m_ElementsCreated = true;

    // With nothing selected yet, only AddCompany and AddNote are offered. The per-entry buttons
    // wait for SelectEntry or for a loaded request that names an entry.
    for (const char* key : {"AddCompany", "AddNote"})
        EnableToolButton(*this, key, true);
    for (const char* key : {"Edit", "Delete", "EditNote", "DeleteNote"})
        EnableToolButton(*this, key, false);

    UpdateScrollRange();
    LoadSponsoredLinks("ADDRESSBOOK", 518, 39, 507);
    return TRUE;
}

void frmAddressBook::AddToolButtons()
{
    CToolButtonBar& bar = m_ToolButtons;
    bar.AddButton("AddCompany", 774, 773, 780, 60, 4, 34, 19, TOOL_TIP_COLOUR, "Add an address", this, 0);
    bar.AddButton("Edit", 772, 779, 778, 97, 4, 34, 19, TOOL_TIP_COLOUR, "Edit the highlighted address", this, 0);
    bar.AddButton("Delete", 777, 776, 775, 135, 4, 34, 19, TOOL_TIP_COLOUR, "Delete the highlighted address", this,
                  0);
    bar.AddButton("AddNote", 471, 469, 472, 467, 470, 468, 183, 4, 29, 19, TOOL_TIP_COLOUR, "Add Note", this, 0);
    bar.AddButton("EditNote", 483, 481, 484, 479, 482, 480, 215, 4, 29, 19, TOOL_TIP_COLOUR, "Edit Note", this, 0);
    bar.AddButton("DeleteNote", 477, 475, 478, 473, 476, 474, 247, 4, 34, 19, TOOL_TIP_COLOUR, "Delete Note", this,
                  0);
    bar.AddButton("Print", 860, 861, 860, 285, 4, 22, 19, TOOL_TIP_COLOUR, "Print Address Book", this, 0);
    bar.AddButton("PrintToFile", 898, 897, 898, 311, 4, 38, 19, TOOL_TIP_COLOUR, "Print Address Book To Text File",
                  this, 0);
    AddHelpButton(0, 0);
}

void frmAddressBook::OnDestroy()
{
    // The entries are dropped before the base tears the window down.
    m_Entries.clear();
    frmBase::OnDestroy();
}

// Every entry starts collapsed but the one the request names ("0" names
// none), which is expanded and highlighted.
void frmAddressBook::LoadAddresses()
{
    m_Entries.clear();
    // A wantedID of 0 means no entry is wanted, so the test below never marks one. Example:
    // sub-key "12" expands and highlights the entry with ID 12 if it is loaded.
    const int wantedID = g_RequestedSubKey == "0" ? 0 : g_RequestedSubKey.ToInt();
    bool wanted = false;
    CDbRecordsetPtr rows = CreateRecordset();
    // In the order of the index on ServiceType: no sort of every address.
    OpenForwardOnlyRecordset(rows, "SELECT * FROM ServicesAddresses ORDER BY ServiceType, ID");
    try {
        // IsOpen is tested so that a failed open lists nothing instead of walking a closed
        // recordset.
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            const CDbRecordset& r = *rows;
            CAddressBookEntry& entry = m_Entries.emplace_back();
            entry.SetFields(ReadFieldInt(r, "ID"), ReadFieldString(r, "Name"), ReadFieldString(r, "ServiceType"),
                            ReadFieldString(r, "Address1"), ReadFieldString(r, "Address2"),
                            ReadFieldString(r, "Address3"), ReadFieldString(r, "Zip"), ReadFieldString(r, "State"),
                            ReadFieldString(r, "Country"), ReadFieldString(r, "Phone"), ReadFieldString(r, "Email"),
                            ReadFieldString(r, "Website"), ReadFieldString(r, "MyNotes"));
            if (wantedID != 0 && entry.m_ID == wantedID) {
                entry.m_Expanded = entry.m_Selected = true;
                wanted = true;
            }
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the entries read so far stay listed
    }
    // Close runs after the catch as well, so an error part-way through still closes the recordset.
    rows->Close();
    // The offset is reset before layout, because LayoutEntries subtracts it from every position.
    m_ScrollOffset = 0;
    LayoutEntries();
    UpdateScrollRange();
    m_LayoutChanged = true;
    // Edit and Delete are enabled only when the requested entry was found and selected.
    if (wanted)
        for (const char* key : {"Edit", "Delete"})
            EnableToolButton(*this, key, true);
}

void frmAddressBook::LayoutEntries()
{
    // Example: at offset 0 the first entry's top is 100 (96 + 4), and each later entry starts 4
    // pixels below the previous entry's bottom.
    int y = 96;
    for (CAddressBookEntry& entry : m_Entries) {
        entry.m_Top = y + 4 - m_ScrollOffset;
        // Worked out before the height is taken, so edited details count on the next layout.
        entry.m_HasDetails = entry.DetailCount() > 0;
        const int height = entry.Height();
        entry.m_Bottom = entry.m_Top + height;
        // A collapsed entry loses its mail and web rectangles, so areas from an earlier expanded
        // layout do not remain.
        if (!entry.m_Expanded) {
            entry.m_EmailRect = CRect();
            entry.m_WebRect = CRect();
        }
        y += height + 4;
    }
}

void frmAddressBook::UpdateScrollRange()
{
    // The span from the first entry's top to the last entry's bottom does not depend on the
    // offset. Example: heights 20 and 30 give 20 + 4 + 30 = 54. An empty list gives 0.
    m_ScrollTotal = m_Entries.empty() ? 0 : m_Entries.back().m_Bottom - m_Entries.front().m_Top;
    // Clamped because the total may have shrunk below the current offset.
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmAddressBook::ScrollIntoView(int index)
{
    if (index < 0 || index >= EntryCount())
        return;
    const CAddressBookEntry& entry = m_Entries[static_cast<size_t>(index)];
    // The scroll range is shown again only when ScrollToShow returns true.
    if (ScrollToShow(entry.m_Top, entry.m_Bottom, LIST_TOP, LIST_BOTTOM))
        ShowScrollRange();
    Invalidate(FALSE);
}

void frmAddressBook::ClearSelection()
{
    for (CAddressBookEntry& entry : m_Entries)
        entry.m_Selected = false;
}

void frmAddressBook::SelectEntry(int index)
{
    if (index < 0 || index >= EntryCount())
        return;
    ClearSelection();
    m_Entries[static_cast<size_t>(index)].m_Selected = true;
    // Laid out first so ScrollIntoView sees current positions, then laid out again because
    // scrolling may have moved the offset.
    LayoutEntries();
    ScrollIntoView(index);
    LayoutEntries();
    UpdateScrollRange();
    // AddCompany is enabled again here too, in case it had been switched off.
    for (const char* key : {"AddCompany", "Edit", "Delete"})
        EnableToolButton(*this, key, true);
    Invalidate(FALSE);
}

void frmAddressBook::SaveListState()
{
    // Expansion is saved as one flag per position. The selection is the last selected position, or
    // NO_SAVED_ENTRY when there is none.
    m_SavedExpanded.clear();
    m_SavedSelection = NO_SAVED_ENTRY;
    for (int i = 0; i < EntryCount(); ++i) {
        m_SavedExpanded.push_back(m_Entries[static_cast<size_t>(i)].m_Expanded ? 1 : 0);
        if (m_Entries[static_cast<size_t>(i)].m_Selected)
            m_SavedSelection = i;
    }
}

// By position, not by ID: an entry that moved leaves its state behind.
void frmAddressBook::RestoreListState()
{
    // Only positions that exist both before and after are restored. Example: 5 saved flags and 3
    // entries now restore the first 3.
    const int kept = std::min(EntryCount(), static_cast<int>(m_SavedExpanded.size()));
    for (int i = 0; i < kept; ++i)
        m_Entries[static_cast<size_t>(i)].m_Expanded = m_SavedExpanded[static_cast<size_t>(i)] != 0;
    // A saved selection past the new end is dropped. A restored one is added to any selection the
    // load made rather than replacing it.
    if (m_SavedSelection != NO_SAVED_ENTRY && m_SavedSelection < EntryCount())
        m_Entries[static_cast<size_t>(m_SavedSelection)].m_Selected = true;
}

int frmAddressBook::IndexOfID(int id) const
{
    for (int i = 0; i < EntryCount(); ++i)
        if (m_Entries[static_cast<size_t>(i)].m_ID == id)
            return i;
    // -1 when no entry has the ID.
    return -1;
}

int frmAddressBook::FirstSelected() const
{
    for (int i = 0; i < EntryCount(); ++i)
        if (m_Entries[static_cast<size_t>(i)].m_Selected)
            return i;
    // -1 when nothing is selected.
    return -1;
}

int frmAddressBook::LastSelected() const
{
    // Scans from the end, so with several entries selected it gives the highest index, or -1 when
    // none is selected.
    for (int i = EntryCount() - 1; i >= 0; --i)
        if (m_Entries[static_cast<size_t>(i)].m_Selected)
            return i;
    return -1;
}
