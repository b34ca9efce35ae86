#pragma once
// The catering screen: every catering item as a box with its name, charge
// line and total, a per-head item unfolding the names of its guests, one
// item selected for the commands, and the grand total under the list. The
// tab strip above the list leads to the dietary requirements.

#include "plan/catering/CCateringPlan.h"
#include "framework/CRowStates.h"
#include "framework/CTabStrip.h"
#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"

#include <vector>

class frmCateringDetails : public frmBase {
public:
    static constexpr const char* kFormName = "Catering";
    static constexpr const char* kScreenKey = "CATERINGDETAILS";
    // What HitTest found.
    enum class EHit { Nothing, Item, ExpandBox };
    // The list begins under the section's tab strip, at the same height as
    // on the dietary requirements screen, so the strip stays put between
    // them and clears the heading.
    static constexpr int kListTop = CTabStrip::kStripBottom;
    static constexpr int kListBottom = 501; // the list area ends above the grand total

    explicit frmCateringDetails(CWnd* parent = nullptr);
    ~frmCateringDetails() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;

    // The items from the plan; each keeps what the screen showed of it
    // (selected, unfolded) wherever it now stands, and the item buttons
    // follow the selection. The next paint lays the list out again.
    void LoadItems();
    // Scrolls the item into the band of the list, makes it the only
    // selected item and sets the item buttons for it.
    void SelectItem(int index);
    void ClearSelection();
    // What lies under a point, from the boxes of the last paint or layout.
    void HitTest(CPoint point);
    // Each item's box as the next paint will draw it, so a press before
    // that paint finds the items where they now stand.
    void LayOutBoxes();
    void UpdateScrollRange();

    // --- commands
    // The add popup; after OK the list reloads and the new item is chosen.
    void AddItem();
    // The edit popup for the last selected item, which stays selected.
    void EditSelectedItem();
    // Asks, then deletes the first selected item.
    void DeleteSelectedItem();
    // Deletes the item and renumbers the rest in one transaction; the list
    // changes only when it was written. False (and one notice) otherwise.
    bool DeleteItem(int index);
    // Moves the item past its neighbour (by = -1 up, +1 down) in the plan
    // and then in the list. Where the plan refuses (the list was stale) or
    // the write fails, the list is read again as stored and the couple told.
    bool MoveItem(int index, int by);
    void OpenHelp();
    void PrintDetails();
    void PrintDetailsToFile();
    // Writes the list into the export begun, and ends it.
    void WriteDetails();

    int SelectedIndex() const; // the first selected item, or -1
    // A per-head item unfolded: its guests' names show and print.
    bool ShowsGuests(const CCateringItem& item) const;
    // The height of the item's box: 69, or unfolded 50 and 19 a guest row.
    int BoxHeight(const CCateringItem& item) const;
    int ItemCount() const { return m_Plan.m_ItemCount; }
    CCateringItem& Item(int index) { return m_Plan.m_Items[index]; }
    // The grand total of the last paint, in cents.
    std::int64_t GrandTotal() const { return m_GrandTotal; }

    CCateringPlan m_Plan;
    CRowStates m_Rows; // by item id; a box's span is its window rows as last painted
    CRgn m_ItemClip;
    CRect m_ScrollBand{24, 100, 496, 500};
    EHit m_HitKind = EHit::Nothing;
    int m_HitIndex = 0;
    bool m_PendingSelect = false;
    int m_PendingSelectIndex = 0;
    bool m_RelayoutPending = false;
    std::int64_t m_GrandTotal = 0;

private:
    CToolCommands m_ToolCommands;
    CTabStrip m_Tabs;
    void AddToolButtons();
    void AddToolCommands();
    void SetItemButtons(int selected);
    int ScrollAllowance() const;
    // The items' ids in the order the list shows them.
    std::vector<int> ShownItemIds() const;
    void PaintItem(CDC* dc, CCateringItem& item, int& y, int u, int tables);
    void PaintGrandTotal(CDC* dc, int u);
};
