// The address book's pointer and keys: the hit test with the note balloon,
// hover, presses and the tool-button states, the notes, adding, editing and
// deleting addresses, the links, the chooser, the help window, type-ahead,
// printing and the text export.

#include "suppliers/frmAddressBook.h"

#include "plan/addressbook/CAddressBookChanges.h"
#include "data/UsageCounters.h"
#include "framework/CListPrintFonts.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/frmConfirm.h"
#include "shell/CPopupTable.h"
#include "shell/frmHyperHelp.h"
#include "suppliers/SiblingScreens.h"
#include "suppliers/SupplierLinks.h"
#include "suppliers/frmAddAddress.h"
#include "framework/frmAddNote.h"
#include "suppliers/frmEditAddress.h"
#include "framework/frmEditNote.h"

namespace {

// Used as the name of both the print job and the export, and as the first line each of them
// writes.
constexpr const char* TITLE = "Address Book";
// Tags the note balloon as raised by this screen. HitTest hides a balloon only when this tag and
// the entry index in m_Index1 both match.
constexpr const char* BALLOON_KEY = "COMPANY";

// Answer text for the first question in OpenHelp; each \r\n pair gives a paragraph break.
const char HOW_TO_ADD[] =
    "There are two ways to add an address to your address book.\r\n\r\nThe first is to click the 'Add an address' "
    "icon at the top of the screen. Complete the details in the pop-up box, and click 'Accept'.\r\n\r\nThe second "
    "way is to search for a local business in our supplier search engine. Click the 'Find a service or supplier' "
    "button, and choose a service type. When you arrive at the search engine, fill out the search criteria. Each "
    "returned result has the words, 'Add to your address book' at its top right edge. Click this to automatically "
    "add the service to your address book.";
const char WHY_UNDERLINED[] =
    "The email and web address portions of a company's information are hyperlinked. If you click on the email "
    "address your default email software will launch and open a blank email to the company in question.\r\n\r\nThe "
    "web address is similarly hyperlinked. Click on it to open your web browser at the specified web address.";

// The link is a fixed 161 by 22 box at (343, 45), the same box OnPaintContent draws its bitmap
// into.
bool OnFindLink(CPoint p)
{
    return PointInRect(p.x, p.y, 343, 45, 161, 22);
}

} // namespace

// --- hit test and hover

void frmAddressBook::HitTest(CPoint point)
{
    // Reset first, so a point over nothing, or over the visible scroll bar, leaves HIT_NOTHING.
    m_HitInfo.m_HitCode = HIT_NOTHING;
    const CScrollBarElement& bar = m_ScrollBar;
    if (bar.m_Visible && PointInRect(point.x, point.y, 477, 100, 20, 431))
        return;
    // The row width shrinks by the scroll allowance: with sbw 20 the rows span x 48 to 473 instead
    // of 48 to 493.
    const int sbw = ScrollAllowance();
    const int w = 445 - sbw;
    for (int i = 0; i < EntryCount(); ++i) {
        const CAddressBookEntry& entry = m_Entries[static_cast<size_t>(i)];
        const bool inRow = PointInRect(point.x, point.y, 48, entry.m_Top, w, entry.m_Bottom - entry.m_Top);
        // True when the current balloon is this screen's and was raised for entry i.
        const bool balloonHere = m_BalloonTip.m_Tag == BALLOON_KEY && m_BalloonTip.m_Index1 == i;
        // The note icon sits at the row's right end, where PaintEntry draws it, and counts only
        // when the entry has a note.
        const bool onNote =
            inRow && !entry.m_MyNotes.IsEmpty() && PointInRect(point.x, point.y, 477 - sbw, entry.m_Top + 4, 14, 10);
        if (onNote) {
            // Over the icon the balloon is armed through its timer, unless it is already showing
            // for this entry, so moving within the icon does not restart it.
            if (!(m_BalloonTip.m_Shown && balloonHere)) {
                m_BalloonTip.m_Text = entry.m_MyNotes;
                m_BalloonTip.m_X = 497 - sbw;
                m_BalloonTip.m_Y = entry.m_Top + 4;
                m_BalloonTip.m_Tag = BALLOON_KEY;
                m_BalloonTip.m_Index1 = i;
                m_BalloonTip.StartTimer();
            }
        } else if (balloonHere) {
            if (m_BalloonTip.m_Shown)
                Invalidate(FALSE);
            m_BalloonTip.m_Shown = false;
            m_BalloonTip.m_Tag.Empty();
            m_BalloonTip.StopTimer();
        }
        // Later tests override earlier ones, so a detail icon, mail link or web link wins over the
        // plain row. A point on the note icon gives no row hit.
        if (inRow && !onNote)
            m_HitInfo = {HIT_ROW, entry.m_ID, 0};
        if (entry.m_HasDetails && PointInRect(point.x, point.y, 30, entry.m_Top + 5, 15, 15))
            m_HitInfo = {HIT_DETAIL_ICON, entry.m_ID, 0};
        // The link rectangles are the ones the last paint stored. Culled or collapsed entries have
        // empty rectangles and never match.
        if (!entry.m_Email.IsEmpty() && HitTestRect(point.x, point.y, entry.m_EmailRect))
            m_HitInfo = {HIT_EMAIL, entry.m_ID, 0};
        if (!entry.m_Website.IsEmpty() && HitTestRect(point.x, point.y, entry.m_WebRect))
            m_HitInfo = {HIT_WEB, entry.m_ID, 0};
    }
}

void frmAddressBook::OnMouseMove(UINT flags, CPoint point)
{
    // The hand cursor shows over the link. A repaint happens only on entering or leaving it, to
    // swap its bitmap between hover and normal.
    const bool onLink = OnFindLink(point);
    if (onLink)
        SetCursor(LoadCursor(nullptr, IDC_HAND));
    if (onLink != m_FindLinkHover) {
        m_FindLinkHover = onLink;
        Invalidate(FALSE);
    }
    // HitTest must run before the loop below, which takes every entry's hover flags from
    // m_HitInfo.
    HitTest(point);
    frmBase::OnMouseMove(flags, point);
    if (FollowChangedThumb())
        Invalidate(FALSE);
    // Each entry gets at most one of the three hover flags, from the row ID and hit code. One
    // Invalidate covers all changes, and none happens when nothing changed.
    bool changed = false;
    for (CAddressBookEntry& entry : m_Entries) {
        const bool mine = m_HitInfo.m_HitRowID == entry.m_ID;
        const bool row = mine && m_HitInfo.m_HitCode == HIT_ROW;
        const bool mail = mine && m_HitInfo.m_HitCode == HIT_EMAIL;
        const bool web = mine && m_HitInfo.m_HitCode == HIT_WEB;
        changed |= row != entry.m_Hover || mail != entry.m_EmailHover || web != entry.m_WebHover;
        entry.m_Hover = row;
        entry.m_EmailHover = mail;
        entry.m_WebHover = web;
    }
    if (changed)
        Invalidate(FALSE);
}

// --- presses

void frmAddressBook::SetNoteButtons(const CAddressBookEntry& entry)
{
    // A note can be added only when there is none, and edited or deleted only when there is one;
    // an empty string counts as no note.
    const bool hasNote = !entry.m_MyNotes.IsEmpty();
    EnableToolButton(*this, "AddNote", !hasNote);
    EnableToolButton(*this, "EditNote", hasNote);
    EnableToolButton(*this, "DeleteNote", hasNote);
}

void frmAddressBook::HighlightByPress(CAddressBookEntry& entry)
{
    // A press leaves just this entry selected, enables the company commands, and sets the note
    // commands to match its note.
    ClearSelection();
    entry.m_Selected = true;
    for (const char* key : {"AddCompany", "Edit", "Delete"})
        EnableToolButton(*this, key, true);
    SetNoteButtons(entry);
}

void frmAddressBook::AddToolCommands()
{
    // Binds each tool button key to its command. The keys must match the names EnableToolButton
    // uses, such as "AddNote" and "Edit".
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(); })
        .Add("Print", [this] { PrintAddressBook(); })
        .Add("PrintToFile", [this] { PrintAddressBookToFile(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .AddLast("DeleteNote", [this] { DeleteNote(); })
        .AddLast("EditNote", [this] { EditNote(); })
        .AddLast("AddNote", [this] { AddNote(); })
        .AddLast("AddCompany", [this] { AddCompany(); })
        .AddLast("Edit", [this] { EditCompany(); })
        .Add("Delete", [this] { DeleteSelectedAddress(); });
}

void frmAddressBook::PressBeforeList(CPoint point)
{
    // Marks the link pressed so it draws its pressed bitmap; the chooser opens only on release, in
    // OnElementButtonUp.
    if (m_FindLinkHover || OnFindLink(point)) {
        m_FindLinkPressed = true;
        Invalidate(FALSE);
    }
}

void frmAddressBook::PressRow()
{
    // The hit holds an entry ID, not an index, so it is mapped back here. A press whose ID is no
    // longer in the list does nothing.
    const int index = IndexOfID(m_HitInfo.m_HitRowID);
    if (m_HitInfo.m_HitCode == HIT_NOTHING || index < 0)
        return;
    CAddressBookEntry& entry = m_Entries[static_cast<size_t>(index)];
    switch (m_HitInfo.m_HitCode) {
    case HIT_DETAIL_ICON:
        // A press on the detail icon toggles the card. Expanding also selects the entry and lays
        // out first, so ScrollIntoView sees the card's new height; collapsing leaves the selection
        // as it was. m_LayoutChanged makes the next OnPaint update the scroll range.
        if (entry.m_Expanded) {
            entry.m_Expanded = false;
        } else {
            entry.m_Expanded = true;
            HighlightByPress(entry);
            LayoutEntries();
            ScrollIntoView(index);
        }
        Invalidate(FALSE);
        m_LayoutChanged = true;
        return;
    case HIT_ROW:
    case HIT_EMAIL:
    case HIT_WEB: {
        // Any press on the row or its links selects it. The address is copied out of the entry
        // before the mail or web program is opened.
        HighlightByPress(entry);
        Invalidate(FALSE);
        const CString email = entry.m_Email;
        const CString website = entry.m_Website;
        if (m_HitInfo.m_HitCode == HIT_EMAIL)
            OpenMailLink(this, email);
        else if (m_HitInfo.m_HitCode == HIT_WEB)
            OpenWebAddress(this, website);
        return;
    }
    default:
        return;
    }
}

// A second press of a double-click acts as one more press.
void frmAddressBook::OnElementDoubleClick(UINT flags, CPoint point)
{
    OnElementClick(flags, point);
}

// The chooser opens after a press on the link and a release anywhere.
void frmAddressBook::OnElementButtonUp(UINT flags, CPoint point)
{
    // Raising m_OpenFinder and invalidating makes OnPaint run RunFinder after the next paint, so
    // the link is redrawn unpressed before the chooser appears.
    if (m_FindLinkPressed) {
        m_FindLinkPressed = false;
        Invalidate(FALSE);
        m_OpenFinder = true;
        RecordHit("AddressBookFindSupplier");
    }
    frmBase::OnElementButtonUp(flags, point);
}

void frmAddressBook::RunFinder()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    std::unique_ptr<frmBase> chooser = CPopupTable::Create(POPUP_FINDSUPPLIER, nullptr);
    // A chooser that Create did not make, or that was cancelled, changes nothing. On OK the
    // "ADVERTISERS" screen is requested with the chooser's choice.
    if (chooser && chooser->DoModal() == IDOK)
        CScreenHistory::RequestScreen(kScreenKey, "ADVERTISERS", CPopupTable::Choice(POPUP_FINDSUPPLIER, *chooser));
}

void frmAddressBook::OpenHelp()
{
    m_HelpWindow = new frmHyperHelp(nullptr);
    m_HelpWindow->AddQuestion("How do I add an address to my address book?", HOW_TO_ADD);
    m_HelpWindow->AddQuestion("When I have added an entry to my address book, the email address and web address "
                              "appear underlined. Why is this?",
                              WHY_UNDERLINED);
    m_HelpWindow->Open();
}

// --- keys

void frmAddressBook::SelectNextRow()
{
    // With no selection these keys do nothing, and at either end of the list the selection stays.
    // For example, with three entries and index 2 selected, 3 is not below 3.
    const int i = FirstSelected();
    if (i >= 0 && i + 1 < EntryCount())
        SelectEntry(i + 1);
}

void frmAddressBook::SelectPreviousRow()
{
    const int i = FirstSelected();
    if (i > 0)
        SelectEntry(i - 1);
}

// The first selected entry with details opens.
void frmAddressBook::OpenSelectedRow()
{
    for (int i = 0; i < EntryCount(); ++i) {
        CAddressBookEntry& entry = m_Entries[static_cast<size_t>(i)];
        // Uses DetailCount rather than m_HasDetails, and only the first match opens even when
        // several entries are selected.
        if (entry.m_Selected && entry.DetailCount() > 0) {
            entry.m_Expanded = true;
            SelectEntry(i);
            break;
        }
    }
}

int frmAddressBook::TypedRow()
{
    // Type-ahead matches the typed text against each entry's m_Name.
    return m_TypeAhead.FindRow(m_Entries, &CAddressBookEntry::m_Name);
}

// --- notes

bool frmAddressBook::StoreNote(CAddressBookEntry& entry, const CString& note)
{
    // The entry keeps its old note when the write fails, so the icon, balloon and note buttons
    // still reflect what is stored.
    if (!CAddressBookChanges::StoreNote(entry.m_ID, note)) {
        ShowNotice(this, CHANGE_NOT_SAVED);
        return false;
    }
    entry.m_MyNotes = note;
    return true;
}

void frmAddressBook::AddNote()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    // Notes act on the last selected entry; with none selected, no popup opens.
    const int index = LastSelected();
    if (index < 0)
        return;
    CAddressBookEntry& entry = m_Entries[static_cast<size_t>(index)];
    frmAddNote popup(this);
    popup.m_RecordID = entry.m_ID;
    // The buttons change only when the popup was accepted and the note was written. The repaint
    // runs in every case, showing or hiding the note icon.
    if (popup.DoModal() == IDOK && StoreNote(entry, popup.m_Note)) {
        EnableToolButton(*this, "AddNote", false);
        EnableToolButton(*this, "EditNote", true);
        EnableToolButton(*this, "DeleteNote", true);
    }
    Invalidate(FALSE);
}

void frmAddressBook::EditNote()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    const int index = LastSelected();
    if (index < 0)
        return;
    CAddressBookEntry& entry = m_Entries[static_cast<size_t>(index)];
    frmEditNote popup(this);
    popup.m_Note = entry.m_MyNotes;
    popup.m_ID = entry.m_ID;
    if (popup.DoModal() == IDOK && StoreNote(entry, popup.m_EditedNote)) {
        EnableToolButton(*this, "AddNote", false);
        EnableToolButton(*this, "EditNote", true);
        EnableToolButton(*this, "DeleteNote", true);
    }
    Invalidate(FALSE);
}

void frmAddressBook::DeleteNote()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to delete this note?";
    if (confirm.DoModal() == IDOK) {
        const int index = LastSelected();
        // Deleting stores an empty note, which also removes the note icon, since PaintEntry draws
        // it only for a non-empty note.
        if (index < 0 || StoreNote(m_Entries[static_cast<size_t>(index)], CString())) {
            EnableToolButton(*this, "AddNote", true);
            EnableToolButton(*this, "EditNote", false);
            EnableToolButton(*this, "DeleteNote", false);
        }
    }
    Invalidate(FALSE);
}

// --- addresses

void frmAddressBook::AddCompany()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    frmAddAddress popup(this);
    if (popup.DoModal() != IDOK)
        return;
    // The list state is saved around the reload so expansions and selection survive. Then only the
    // new entry, found by the ID the popup reports, is selected and expanded, and OnPaint scrolls
    // it into view after layout. If no entry has that ID, nothing stays selected.
    SaveListState();
    LoadAddresses();
    RestoreListState();
    ClearSelection();
    for (CAddressBookEntry& entry : m_Entries)
        if (entry.m_ID == popup.m_NewID) {
            entry.m_Selected = entry.m_Expanded = true;
            m_ScrollToSelection = true;
        }
    m_LayoutChanged = true;
    Invalidate(FALSE);
}

// The list stays where it was scrolled; expansion and the highlight stay at
// their positions.
void frmAddressBook::EditCompany()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    const int index = FirstSelected();
    if (index < 0)
        return;
    const CAddressBookEntry& entry = m_Entries[static_cast<size_t>(index)];
    frmEditAddress popup(this);
    popup.m_CompanyName = entry.m_Name;
    popup.m_ServiceOffered = entry.m_ServiceType;
    // The popup is filled from the selected entry and given its ID, so the edit is written to that
    // record.
    popup.Address() = entry.Address();
    popup.m_Email = entry.m_Email;
    popup.m_WebAddress = entry.m_Website;
    popup.m_ID = entry.m_ID;
    if (popup.DoModal() != IDOK)
        return;
    SaveListState();
    // The scroll offset is put back after the reload, and layout and the scroll range are redone
    // at once, so the list stays where it was scrolled.
    const int offset = m_ScrollOffset;
    LoadAddresses();
    m_ScrollOffset = offset;
    RestoreListState();
    LayoutEntries();
    UpdateScrollRange();
}

void frmAddressBook::DeleteSelectedAddress()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    const int index = FirstSelected();
    if (index < 0)
        return;
    const CAddressBookEntry& entry = m_Entries[static_cast<size_t>(index)];
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to remove the company '" + entry.m_Name + "'?";
    if (confirm.DoModal() != IDOK)
        return;
    // The list is reloaded whether or not the removal was stored. If no entry is left selected,
    // the selection buttons are greyed.
    if (!CAddressBookChanges::RemoveAddress(entry.m_ID))
        ShowNotice(this, CHANGE_NOT_SAVED);
    LoadAddresses();
    if (FirstSelected() < 0)
        GreySelectionButtons();
}

// --- printing and the text export: the heading and the details that are
// --- not empty; never the country or the note

std::vector<CString> frmAddressBook::AddressLines(const CAddressBookEntry& entry)
{
    // Lines follow the card's order but leave out the country, and each is indented four spaces.
    // An entry with only Address1 "1 High St" and phone "555" gives "    1 High St" and "
    // Telephone: 555".
    std::vector<CString> lines;
    for (const CString* text : {&entry.m_Address1, &entry.m_Address2, &entry.m_Address3, &entry.m_County, &entry.m_Postcode})
        if (!text->IsEmpty())
            lines.push_back("    " + *text);
    if (!entry.m_Phone.IsEmpty())
        lines.push_back("    Telephone: " + entry.m_Phone);
    if (!entry.m_Email.IsEmpty())
        lines.push_back("    Email: " + entry.m_Email);
    if (!entry.m_Website.IsEmpty())
        lines.push_back("    Website: " + entry.m_Website);
    return lines;
}

void frmAddressBook::PrintAddressBook()
{
    // A print start that fails or is cancelled returns before any font is selected.
    if (!PrintBegin(TITLE, false))
        return;
    CPrinterDC& dc = m_Print.m_PrintDC;
    CListPrintFonts fonts(&dc);
    // The title font comes first. Each entry then switches to the heading font for a blank line
    // and "service - name", and to the body font for its details. The original font is restored
    // before PrintEnd.
    CFont* old = dc.SelectObject(&fonts.m_Title);
    PrintLine(TITLE, DT_CENTER);
    for (const CAddressBookEntry& entry : m_Entries) {
        dc.SelectObject(&fonts.m_Heading);
        PrintLine(" ", DT_LEFT);
        PrintLine(entry.m_ServiceType + " - " + entry.m_Name, DT_LEFT);
        dc.SelectObject(&fonts.m_Body);
        for (const CString& line : AddressLines(entry))
            PrintLine(line, DT_LEFT);
    }
    dc.SelectObject(old);
    PrintEnd();
}

void frmAddressBook::PrintAddressBookToFile()
{
    if (!ExportBegin(TITLE))
        return;
    ExportLine(TITLE);
    // Follows the printout's layout — a blank line, the heading, then the detail lines — as plain
    // text without fonts.
    for (const CAddressBookEntry& entry : m_Entries) {
        ExportLine(" ");
        ExportLine(entry.m_ServiceType + " - " + entry.m_Name);
        for (const CString& line : AddressLines(entry))
            ExportLine(line);
    }
    ExportEnd();
}
