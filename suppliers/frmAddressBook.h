#pragma once
// The services address book: the companies the couple hires, one title row
// each in service-type order, expanding into a card with the address and
// the mail and web links; notes per company; the "Find a service or
// supplier" link to the supplier directory; printing and a text export.

#include "framework/CListHitInfo.h"
#include "framework/CTypeAhead.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "suppliers/CAddressBookEntry.h"

#include <vector>

class frmHyperHelp;

constexpr int NO_SAVED_ENTRY = 9999;

class frmAddressBook : public frmBase {
public:
    enum EHit { HIT_NOTHING = 0, HIT_DETAIL_ICON = 1, HIT_ROW = 2, HIT_EMAIL = 3, HIT_WEB = 4 };

    explicit frmAddressBook(CWnd* parent = nullptr);
    ~frmAddressBook() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

    // --- the list
    void LoadAddresses();
    // Places every entry in window pixels with the scroll offset applied;
    // the paint runs it, and tests may.
    void LayoutEntries();
    void UpdateScrollRange();
    void ScrollIntoView(int index);
    void ClearSelection();
    void SelectEntry(int index);
    void SaveListState();
    void RestoreListState();
    void HitTest(CPoint point);
    int EntryCount() const { return static_cast<int>(m_Entries.size()); }
    int ScrollAllowance() const { return m_ScrollBar.m_Visible ? 20 : 0; }

    // --- commands
    void DeleteSelectedAddress();
    void PrintAddressBook();
    void PrintAddressBookToFile();

    std::vector<CAddressBookEntry> m_Entries;
    CRect m_ListRect{15, 100, 507, 531};
    CRgn m_ListRegion;
    CRgn m_WindowRegion;
    CTypeAhead m_TypeAhead;
    CListHitInfo m_HitInfo; // row: the entry's ID
    std::vector<int> m_SavedExpanded;
    int m_SavedSelection = NO_SAVED_ENTRY;
    bool m_FindLinkHover = false;
    bool m_FindLinkPressed = false;
    bool m_OpenFinder = false;
    bool m_LayoutChanged = true;
    bool m_ScrollToSelection = false;
    frmHyperHelp* m_HelpWindow = nullptr;
    bool m_HelpQueued = false;

private:
    void AddToolButtons();
    void SetNoteButtons(const CAddressBookEntry& entry);
    void HighlightByPress(CAddressBookEntry& entry);
    void ClickEntry();
    int IndexOfID(int id) const;
    int LastSelected() const;
    int FirstSelected() const;
    void AddNote();
    void EditNote();
    void DeleteNote();
    void AddCompany();
    void EditCompany();
    // Stores a note; the entry takes it only when the write succeeded.
    bool StoreNote(CAddressBookEntry& entry, const CString& note);
    void OpenHelp();
    void RunFinder();
    void PaintEntry(CDC* dc, CAddressBookEntry& entry, int sbw);
    // The details a card and the printed copy show, in order.
    static std::vector<CString> AddressLines(const CAddressBookEntry& entry);
};
