#pragma once
// Chooses a dietary category's guests: every guest not in the category on
// the left, the category's guests on the right, four arrow buttons moving
// all or the selected guests across. Accept rewrites the category's rows in
// the right list's order.

#include "plan/guests/CGuestRecord.h"

#include "framework/CRowStates.h"
#include "framework/CScrollBarElement.h"
#include "framework/frmBase.h"
#include "platform/text/CArray.h"

class frmAddDietGuests : public frmBase {
public:
    static constexpr int kListTop = 171;   // the lists' inner area, top
    static constexpr int kListHeight = 226; // and height
    static constexpr int kRowsTop = 173;
    static constexpr int kArrowX = 272;
    static constexpr int kArrowWidth = 38;
    static constexpr int kArrowBitmap = 876;

    explicit frmAddDietGuests(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnAccept() override;

    void SetCategoryID(int id) { m_CategoryID = id; }
    void LoadGuests();
    void IncludeAll();
    void IncludeSelected();
    void ExcludeSelected();
    void ExcludeAll();

    // The arrow button (0 to 3) whose place holds the point, or -1.
    static int ArrowAt(CPoint point);
    // The entry of the list (0 left, 1 right) under the point, or -1.
    int EntryAt(int list, CPoint point) const;

    int m_CategoryID = 0;
    int m_SelectedCount = 0;
    bool m_LoadFailed = false; // Accept then cannot rewrite the category
    CArray<CGuestRecord> m_NotIncluded;
    CArray<CGuestRecord> m_Included;
    CRowStates m_Rows; // both lists, by guest id
    CString m_ArrowStates[4];
    int m_Offsets[2] = {0, 0};
    int m_Heights[2] = {0, 0};
    CScrollBarElement m_ListBars[2];

private:
    CArray<CGuestRecord>& List(int list) { return list == 0 ? m_NotIncluded : m_Included; }
    const CArray<CGuestRecord>& List(int list) const { return list == 0 ? m_NotIncluded : m_Included; }
    // After a change of the lists: row places, heights, offsets, bars.
    void RefreshLists();
    void RunArrow(int arrow);
    void PaintList(CDC* dc, int list);
};
