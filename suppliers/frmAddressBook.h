#pragma once
// The services address book: the companies the couple hires, one title row
// each in service-type order, expanding into a card with the address and
// the mail and web links; notes per company; the "Find a service or
// supplier" link to the supplier directory; printing and a text export.

#include "suppliers/CAddressBookEntry.h"
#include "suppliers/frmSiblingList.h"

#include <vector>

constexpr int NO_SAVED_ENTRY = 9999;

class frmAddressBook : public frmSiblingList {
public:
    enum EHit { HIT_NOTHING = 0, HIT_DETAIL_ICON = 1, HIT_ROW = 2, HIT_EMAIL = 3, HIT_WEB = 4 };

    static constexpr const char* kScreenKey = "SERVICEADDRESSBOOK";

    explicit frmAddressBook(CWnd* parent = nullptr);
    ~frmAddressBook() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnDestroy() override;

    // --- the list
    void LoadAddresses();
    // Places every entry in window pixels with the scroll offset applied;
    // the paint runs it, and tests may.
    void LayoutEntries();
    void UpdateScrollRange();
    void ScrollIntoView(int index);
    void ClearSelection() override;
    void SelectEntry(int index);
    void SaveListState();
    void RestoreListState();
    // m_HitInfo's row: the entry's ID.
    void HitTest(CPoint point) override;
    int EntryCount() const { return static_cast<int>(m_Entries.size()); }

    // --- commands
    void DeleteSelectedAddress();
    void PrintAddressBook();
    void PrintAddressBookToFile();

    std::vector<CAddressBookEntry> m_Entries;
    std::vector<int> m_SavedExpanded;
    int m_SavedSelection = NO_SAVED_ENTRY;
    bool m_FindLinkHover = false;
    bool m_FindLinkPressed = false;
    bool m_OpenFinder = false;
    bool m_LayoutChanged = true;
    bool m_ScrollToSelection = false;

protected:
    void PressBeforeList(CPoint point) override;
    void PressRow() override;
    void SelectNextRow() override;
    void SelectPreviousRow() override;
    void DeleteSelectedRow() override { DeleteSelectedAddress(); }
    void OpenSelectedRow() override;
    int TypedRow() override;
    void SelectRow(int index) override { SelectEntry(index); }

private:
    void AddToolButtons();
    void AddToolCommands();
    void SetNoteButtons(const CAddressBookEntry& entry);
    void HighlightByPress(CAddressBookEntry& entry);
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
