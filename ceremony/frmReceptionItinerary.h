#pragma once
// The reception itinerary ("RECEPTIONITINERARY"): the events of the
// reception in time order, each a box with its time and description, added,
// edited and deleted through popups, printed and written to a text file.

#include "ceremony/CReceptionItineraryItem.h"
#include "ceremony/frmPlannerScreen.h"
#include "framework/CListHitInfo.h"
#include "framework/CTypeAhead.h"
#include "platform/gdi/CRgn.h"

constexpr int ITINERARY_HIT_EVENT = 8;
constexpr int ITINERARY_LIST_TOP = 84;
constexpr int ITINERARY_LIST_BOTTOM = 533;
constexpr int ITINERARY_VIEW_HEIGHT = 449;
constexpr int NO_SAVED_SELECTION = 9999;

class frmReceptionItinerary : public frmPlannerScreen {
public:
    explicit frmReceptionItinerary(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;

    void LoadItinerary();
    void RecalcLayout();
    void HitTest(int x, int y);
    void ReloadAndSelect(int eventID);
    void SaveViewState();
    void RestoreViewState();
    void ClearSelection();
    void SelectEvent(int index);
    void SelectNext();
    void SelectPrevious();
    void ScrollEventIntoView(int index);
    void AddEvent();
    void EditSelection();
    void DeleteSelection();
    void PrintItinerary();
    void PrintItineraryToFile();
    int SelectedIndex() const;

    std::vector<CReceptionItineraryItem> m_Events;
    int m_EventCount = 0;
    CRect m_ListRect{19, 84, 507, 533};
    CRgn m_ListRegion;
    CRgn m_WindowRegion;
    CListHitInfo m_HitInfo;
    CTypeAhead m_TypeAhead;
    int m_SavedSelection = NO_SAVED_SELECTION;
    bool m_RelayoutPending = true;
    bool m_ScrollToEvent = false;

private:
    void AddToolCommands();
    // The buttons that act on the selected event follow it: greyed while
    // none is selected.
    void FollowSelection();
    int ScrollBarWidth() const;
    void TypeAhead(const CString& typed);
    bool m_TutorialShown = false;
};
