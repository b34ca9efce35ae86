#pragma once
// The guest list screen ("GUESTLIST"): every family as a box with its name
// and address, its guests below it when it is expanded, then the section
// " Ungrouped Guests" with the guests of no family. Loaded once when the
// screen opens; every later change is written and made to the lists here
// together, then the list is laid out again.
//
// Split by concern: construction and loading here, painting, layout and
// hit test in frmGuestListPaint.cpp, selection, keys and pointer in
// frmGuestListSelection.cpp, the commands in frmGuestListCommands.cpp and
// printing in frmGuestListPrint.cpp.

#include "plan/guests/CFamilyFields.h"
#include "plan/guests/CFamilyRecord.h"
#include "plan/guests/CGuestRecord.h"

#include "framework/CListHitInfo.h"
#include "framework/CRowStates.h"
#include "framework/CToolCommands.h"
#include "framework/CTypeAhead.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "platform/text/CArray.h"

// Hit codes of the list.
enum EGuestListHit {
    HIT_NONE = 0,
    HIT_FAMILY_EXPANDBOX = 4,
    HIT_UNGROUPED_EXPANDBOX = 5,
    HIT_INVITATIONBOX = 9,
    HIT_FAMILY = 11,
    HIT_UNGROUPED = 12,
    HIT_GUEST = 13,
    HIT_LONEGUEST = 14,
    HIT_CHILDBOX = 15,
    HIT_SERVICEBOX = 16,
    HIT_RECEPTIONBOX = 17,
    HIT_EVENINGRECEPTIONBOX = 18,
    HIT_VEGETARIANBOX = 19,
    HIT_SPECIALDIETBOX = 20,
};

// Messages of the screen's own; nothing in the program sends them (the
// screen calls the operations itself), they are mapped for any window that
// drives the screen by message.
constexpr UINT WM_GUESTLIST_FAMILYADDED = 0x406;
constexpr UINT WM_GUESTLIST_MEMBERADDED = 0x407;
constexpr UINT WM_GUESTLIST_GUESTADDED = 0x40B;
constexpr UINT WM_GUESTLIST_SHOWADDFAMILY = 0x412;
constexpr UINT WM_GUESTLIST_CLOSEADDFAMILY = 0x413;

// The kinds FindSelectedRow records.
constexpr int ROW_FAMILY = 1;
constexpr int ROW_FAMILY_GUEST = 2;

class frmHyperHelp;
class frmAddFamilyMember;
class frmAddFamily;
class frmQuickAddFamily;
class frmAddGuestContact;
class frmAddGuestAttendance;
class frmEditGuest;
class frmEditFamily;
class frmEditGuestContact;
class frmEditGuestAttendance;
class frmConfirm;

class frmGuestList : public frmBase {
public:
    explicit frmGuestList(CWnd* parent = nullptr);
    ~frmGuestList() override;

    BOOL OnInitDialog() override;
    void OnTutorialDone() override;
    void OnNext(int value) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

    // --- loading (the switcher calls both, in this order); each reads its
    // part afresh, and the rows keep what the screen showed of them by id
    void LoadFamilies();
    void LoadUngroupedGuests();

    // --- layout, paint and hit test
    void LayoutRows();
    // The window top of the family's box as last laid out.
    int FamilyTop(int family) const { return m_FamilyRows.Span(m_Families[family].m_ID).m_Top; }
    void HitTest();
    // The header's address: Address1 and Address2, or else the first of
    // Address3, County and Postcode that is not empty.
    static CString HeaderAddress(const CFamilyRecord& family);
    static CString GuestCountLine(int adults, int children);
    static CString GuestRowName(const CGuestRecord& guest, bool withPhone);
    // The note a delete question ends with when the guests removed pay for
    // costs: "This guest pays" or "The guests of this family pay", and how many.
    static CString PaidCostsNote(const CString& payers, int costs);

    // --- selection and scrolling
    void ClearSelection();
    void FindSelection();
    void FindSelectedRow();
    void SelectFamily(int family);
    void SelectFamilyGuest(int family, int guest);
    void SelectUngroupedFamily();
    void SelectUngroupedGuest(int guest);
    void ExpandAndSelectFamily(int family);
    void CollapseAndSelectFamily(int family);
    void ExpandAndSelectUngrouped();
    void CollapseAndSelectUngrouped();
    void SelectNext();
    void SelectPrevious();
    void ScrollToFamily(int family);
    void ScrollToUngrouped();
    void RunTypeAhead();

    // The screen's own messages, then the form base's; false for others.
    bool OnScreenMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // --- adding (the popups have ended with OK and are not yet destroyed)
    void AddUngroupedGuest();
    void OnFamilyMemberAdded();
    void OnFamilyAdded();
    void OnQuickFamilyAdded();
    // The index a new family takes: after every family whose name, lowered,
    // sorts at or before the new one's (ordinal).
    int NewFamilyIndex(const CString& familyName) const;

    // --- commands
    void RunAddGuest();
    void RunAddFamily();
    void RunQuickAddFamily();
    void EditSelected();
    void DeleteSelected();
    void CycleInvitationStatus(int familyId, int guestId);
    void EmailSelectedGuest();
    void OpenHelpWindow();
    void SetAllExpanded(bool expanded);

    // --- printing and export
    void PrintList();
    void PrintListToFile();
    static CString FamilyHeading(const CFamilyRecord& family);
    static CString FamilyAddressLine(const CFamilyRecord& family);
    static CString GuestLine(const CGuestRecord& guest);
    static CString UngroupedGuestLine(const CGuestRecord& guest);

    // --- members, as the rest of the guest side knows them
    int m_FoundFamilyIndex = 0;
    bool m_ScrollToSelection = false;
    bool m_UngroupedHover = false;
    bool m_ShiftDown = false;
    frmHyperHelp* m_HelpWindow = nullptr;
    CTypeAhead m_TypeAhead;
    CRect m_ListRect{19, 84, 507, 533};
    int m_UngroupedTop = 0;
    CListHitInfo m_Hit;
    int m_GuestFamilyIndex = 0;
    CArray<CFamilyRecord> m_Families;
    int m_FamilyCount = 0;
    // What the list shows of its rows, by id: the families' selection,
    // hover, expansion and boxes; the guests' selection and hover, grouped
    // or not. The ungrouped section is no record: its state is the members
    // m_Ungrouped*.
    CRowStates m_FamilyRows;
    CRowStates m_GuestRows;
    CArray<CGuestRecord> m_UngroupedGuests;
    int m_UngroupedCount = 0;
    bool m_UngroupedExpanded = false;
    bool m_UngroupedSelected = false;
    int m_RowFamilyIndex = 0;
    int m_RowGuestIndex = 0;
    int m_RowKind = 0;
    // The popups while they run.
    frmAddFamilyMember* m_AddFamilyMemberPopup = nullptr;
    frmAddFamily* m_AddFamilyPopup = nullptr;
    frmQuickAddFamily* m_QuickAddFamilyPopup = nullptr;
    frmAddGuestContact* m_AddGuestContactPage = nullptr;
    frmAddGuestAttendance* m_AddGuestAttendancePage = nullptr;
    frmEditGuest* m_EditGuestPopup = nullptr;
    frmEditFamily* m_EditFamilyPopup = nullptr;
    frmEditGuestContact* m_EditGuestContactPage = nullptr;
    frmEditGuestAttendance* m_EditGuestAttendancePage = nullptr;
    frmConfirm* m_ConfirmPopup = nullptr;
    CRgn m_ListRegion;
    CRgn m_FullRegion;

    // The element tip's key and row, so a later hit test can tell the
    // pointer left that box (the tip itself keeps only its text).
    CString m_TipKey;
    int m_TipIndex1 = -1;
    int m_TipIndex2 = -1;

private:
    CToolCommands m_ToolCommands;
    void AddToolCommands();
    // The five buttons that follow the selection, in this order.
    void SetSelectionButtons(bool addFamily, bool addGuest, bool edit, bool del, bool email);
    // The scroll bar takes 20 pixels of the boxes while it shows.
    int BarWidth() const;
    // Window top of the content position y.
    int WindowY(int contentY) const { return contentY + 87 - m_ScrollOffset; }
    void DrawGuestRow(CDC* dc, const CGuestRecord& guest, int rowTop, bool withPhone);
    void DrawExpandBox(CDC* dc, int y, bool expanded);
    void RunTutorialStep();
    void ShowTip(const char* key, int index1, int index2, const CString& text, int x, int y);
    void HideTip(const char* key, int index1, int index2);
    void ShowBalloon(const char* key, int index1, int index2, const CString& text, int x, int y);
    void HideBalloon(const char* key, int index1, int index2);
    int FamilyIndexOf(int familyId) const;
    int BlockRows(const CFamilyRecord& family) const;
    void SetHoverFlags();
    // Drops the state of rows no longer in the lists.
    void DropStateOfGoneRows();
    // Inserts a family record at its place and selects it as the adding does.
    int InsertNewFamily(int id, const CFamilyFields& family);
    void MoveHelpStage(int from, int to);
    // Editing and deleting one entry (frmGuestListEditing.cpp).
    void EditUngroupedGuest(int guest);
    void EditFamilyGuest(int family, int guest);
    void EditFamily(int family);
    bool AskToDelete(const CString& question);
    // False when the user said No or the delete failed (the entry stays).
    bool DeleteGuestRows(const CGuestRecord& guest);
    bool DeleteFamilyRows(const CFamilyRecord& family);
    void AfterDelete();
};
