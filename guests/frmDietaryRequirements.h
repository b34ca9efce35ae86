#pragma once
// The dietary requirements screen, the catering section's second tab: each
// category as a box with the guests filed under it, one category selected
// for the commands, and the tab back to the catering details.

#include "guests/CDietCategoryRow.h"

#include "framework/CTabStrip.h"
#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"

#include <vector>

enum EDietHit { DIET_HIT_NOTHING = 0, DIET_HIT_CATEGORY = 1 };

struct CDietHitInfo {
    EDietHit m_Kind = DIET_HIT_NOTHING;
    int m_CategoryIndex = 0;
    int m_GuestIndex = 0;
};

class frmDietaryRequirements : public frmBase {
public:
    static constexpr const char* kFormName = "DietaryRequirements";
    static constexpr const char* kScreenKey = "DIETARYREQUIREMENTS";
    static constexpr int kListTop = 100;
    static constexpr int kViewHeight = 431;
    static constexpr int kScrollX = 477;
    static constexpr int kScrollWidth = 20;

    explicit frmDietaryRequirements(CWnd* parent = nullptr);
    ~frmDietaryRequirements() override;

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;

    // Reads the categories and their guests; once, on a fresh screen.
    void LoadCategories();
    // Reads them again as stored; the selected categories stay selected
    // wherever they now stand, and the buttons follow.
    void ReloadCategories();
    // Content height from the box heights, the offset kept within it, the
    // bar's range.
    void LayoutRows();
    // What lies under the point: a category block (over its whole height,
    // also where it is scrolled out of the band), or nothing.
    void HitTest(CPoint point);
    void ClearSelection();
    void SelectNext();
    void SelectPrevious();
    void ScrollSelectionIntoView();
    void PrintList();
    void PrintListToFile();
    // Writes the list into the export begun, and ends it.
    void WriteList();

    // --- commands
    void OpenHelp();
    void AddCategory();
    void ChooseGuests();
    void DeleteSelected();
    void EditSelectedCategory();
    void AddCategoryRow(int id, const CString& title);
    void ReloadCategoryGuests(int categoryId);
    void SetCategoryTitle(int index, const CString& title);
    // Deletes the category, all its guest rows and renumbers the rest in
    // one transaction; the list changes only when that was written.
    bool DeleteCategory(int index);
    // Moves a category past its neighbour (by -1 up, +1 down) in the plan,
    // then in the list. Where the plan refuses (the list was stale) or the
    // write fails, the list is read again as stored and the couple told.
    bool MoveCategory(int index, int by);
    void SetGuestRow(int categoryIndex, int guestIndex, int guestId, const CString& name);

    int FirstSelected() const;
    int LastSelected() const;

    CArray<CDietCategoryRow> m_Categories;
    int m_CategoryCount = 0;
    CRgn m_ListRegion;
    CDietHitInfo m_Hit;

private:
    void AddToolButtons();
    void AddToolCommands();
    CToolCommands m_ToolCommands;
    CTabStrip m_Tabs;
    void SetCategoryButtons(int selected);
    int BarWidth() const;
    void DrawFixedParts();
};
