#pragma once
// The external documents screen: the plan's links to files elsewhere on the
// computer, in named categories that expand to list their documents. A
// document opens in the program the desktop gives its type. The list's
// records and the operations that keep it in step with DocumentCategories
// and Documents are here too.

#include "suppliers/CDocumentCategory.h"
#include "suppliers/frmSiblingList.h"

#include <span>
#include <vector>

class frmExternalDocuments : public frmSiblingList {
public:
    // What the hit test found (m_HitInfo.m_HitCode).
    enum EHit { HIT_NOTHING = 0, HIT_EXPAND_ICON = 1, HIT_CATEGORY = 2, HIT_DOCUMENT = 3 };

    static constexpr const char* kScreenKey = "DOCUMENTS";

    explicit frmExternalDocuments(CWnd* parent = nullptr);
    ~frmExternalDocuments() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnDestroy() override;

    // --- the list and the database
    void LoadCategories();
    // Reads them again as stored: each row keeps what the screen showed of
    // it (selected, expanded) wherever it now stands; the buttons follow.
    void ReloadCategories();
    void AppendNewDocuments(int categoryIndex);
    void AddCategoryToList(const CString& name, int id);
    void SetCategoryName(const CString& name, int categoryIndex);
    // Both change the list only when the database did; false otherwise.
    bool DeleteCategory(int categoryIndex);
    bool DeleteDocument(int categoryIndex, int documentIndex);
    // Moves the item past its neighbour (-1 up, +1 down): in the plan and
    // then in the list. False when there is no neighbour; where the plan
    // refuses (the list was stale) or the write fails, the list is read
    // again as stored and the couple told.
    bool MoveCategory(int categoryIndex, int direction);
    bool MoveDocument(int categoryIndex, int documentIndex, int direction);
    int CategoryCount() const { return static_cast<int>(m_Categories.size()); }

    // --- layout, hit test, selection and scrolling
    // Places every block and row in list coordinates (first block at 100).
    void LayoutList();
    // m_HitInfo's row: the category's ID; its sub-row: the document's.
    void HitTest(CPoint point) override;
    void UpdateScrollRange();
    void ScrollToCategory(int index);
    void ClearSelection() override;
    void SelectCategory(int index);
    void SelectNextCategory();
    void SelectPreviousCategory();
    void ExpandCategory(int index);
    void DeleteSelected();
    void OpenSelectedDocuments();
    void PrintDocumentList();
    void PrintDocumentListToFile();

    std::vector<CDocumentCategory> m_Categories;
    bool m_LayoutChanged = false;
    bool m_FirstPaint = true;
    bool m_ExpandToggled = false;

protected:
    void PressRow() override;
    void SelectNextRow() override { SelectNextCategory(); }
    void SelectPreviousRow() override { SelectPreviousCategory(); }
    void DeleteSelectedRow() override { DeleteSelected(); }
    void OpenSelectedRow() override;
    int TypedRow() override;
    void SelectRow(int index) override { SelectCategory(index); }

private:
    void AddToolButtons();
    void AddToolCommands();
    void AddCategory();
    void AddDocument();
    void EditCategory();
    void MoveSelected(int direction);
    void OpenDocument(const CDocumentEntry& document);
    void OpenHelp();
    void SetMoveButtons(int index, int count);
    // The buttons for the selected row as it now stands; those that act on
    // it are greyed while no row is selected.
    void FollowSelection();
    bool RefuseMove();
    int IndexOfCategory(int id) const;
    void PaintCategory(CDC* dc, CDocumentCategory& category, int s);
    std::span<const CDocumentEntry> InView(const CDocumentCategory& category) const;
};
