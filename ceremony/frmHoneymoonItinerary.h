#pragma once
// The honeymoon itinerary ("HONEYMOONITINERARY"): the events of the
// honeymoon under one heading per day, with their times and descriptions;
// day moves, add, edit, delete, print and text export. While the start
// date, the duration or the location is unset, the details popup opens by
// itself after the paint.

#include "ceremony/CHoneymoonItineraryItem.h"
#include "ceremony/frmPlannerScreen.h"
#include "platform/gdi/CRgn.h"

#include <vector>

constexpr int HONEYMOON_VIEW_HEIGHT = 449;
constexpr int NO_NEW_ROW = 9999;

class frmHoneymoonItinerary : public frmPlannerScreen {
public:
    explicit frmHoneymoonItinerary(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    void LoadItinerary();
    void Reload();
    void ReloadAndSelect(int newID);
    // Positions in list coordinates from the measured description heights.
    void LayoutRows();
    void UpdateScrollRange();
    void HitTestRows(int x, int y);
    void ClearSelection();
    void SelectRow(int index);
    void SelectNextRow();
    void SelectPreviousRow();
    void BringRowIntoView(int index);
    void BringSelectedIntoView();
    void EditHoneymoonDetails(bool cancelAllowed);
    int SelectedIndex() const;

    // --- commands
    void MoveSelectedBack();
    void MoveSelectedForward();
    void MoveAllBack();
    void MoveAllForward();
    void AddEvent();
    void EditSelected();
    void DeleteSelected();
    void PrintItinerary();
    void PrintItineraryToFile();

    std::vector<CHoneymoonItineraryItem> m_Items;
    int m_ItemCount = 0;
    int m_StartDay = 12;
    int m_StartMonth = 6;
    int m_StartYear = 2005;
    int m_Duration = 9999;
    CString m_Location;
    CRect m_ListRect{19, 84, 507, 533};
    CRgn m_ListRegion;
    CRgn m_WindowRegion;
    bool m_RowHit = false; // the pointer is on the row of m_HitRowID
    int m_HitRowID = 0;
    bool m_RecheckOnPaint = true;
    bool m_ScrollToSelected = false;
    bool m_ScrollToNewRow = false;
    int m_NewRowIndex = NO_NEW_ROW;

private:
    void AddToolCommands();
    // The buttons that act on the selected event follow it: greyed while
    // none is selected.
    void FollowSelection();
    // Moves the selected event one day; false when nothing was selected.
    bool MoveSelected(int step);
    // Every event that can move one day moves, in one change.
    void MoveAll(int step);
    bool m_DetailsPending = false;
    bool m_Loaded = false; // the settings have been read: only then can they be unset
    bool m_TutorialShown = false;
};
