#pragma once
// What the two feed-list screens share: three drop-downs choosing the
// category, order and filter, an outline list of entries that open to show
// their details, marks for unread, favourite and star-rated entries, and
// the fetch of new entries on the first paint of a run.

#include "framework/CListHitInfo.h"
#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "online/CFeedList.h"
#include "platform/gdi/CRgn.h"

#include <memory>

class frmHyperHelp;
class frmSubmitArticle;

extern int g_CurrentArticleID; // the article the viewer shows

// What the two screens show differently.
struct CFeedScreenLook {
    const char* m_ScreenKey;
    const char* m_HitCounter;
    const char* m_Heading;
    UINT m_HeadingBitmap;
    int m_HeadingWidth;
    int m_StatusLeft;
    bool m_CategoryRegular; // category in the regular font before a bold title
};

// What lies under the pointer.
constexpr int FEED_HIT_NOTHING = 0;
constexpr int FEED_HIT_EXPAND_BOX = 3;
constexpr int FEED_HIT_VIEW = 8;
constexpr int FEED_HIT_TITLE = 9;
constexpr int FEED_HIT_FAVOURITE = 10;
constexpr int FEED_HIT_BODY = 11;

constexpr UINT FEED_POLL_TIMER = 576;
constexpr UINT FEED_MEASURE_TIMER = 577; // measures the entries below the view

class frmFeedList : public frmBase {
public:
    frmFeedList(CWnd* parent, const CFeedKind& kind, const CFeedScreenLook& look);
    ~frmFeedList() override;

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnDestroy() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementDoubleClick(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

    // Reloads the list for the drop-downs' texts and shows it from its top.
    void Load();
    // The fetch of new entries; false when it failed (the list then stays).
    bool Fetch();

    // --- layout and hit zones, from the positions of the last layout
    void LayoutRows(CDC* dc);
    // One batch of the entries not measured yet; true when none is left.
    bool MeasureMoreEntries();
    void UpdateScrollRange();
    void HitTest(CPoint point);
    void ScrollEntryIntoView(int index);
    void ExpandEntry(int index);
    // Days from the stored date (today, UTC, when unset) to the given one.
    int CountDaysTo(int day, int month, int year);
    int BarWidth() const { return m_ScrollBar.m_Visible ? m_ScrollBar.m_Width : 0; }
    CString StatusText() const;

    const CFeedKind& m_Kind;
    const CFeedScreenLook& m_Look;
    CFeedList m_List;
    CRect m_ListRect{19, 120, 507, 540};
    CRgn m_ListRegion;
    CRgn m_WindowRegion;
    CListHitInfo m_HitInfo;
    std::unique_ptr<frmSubmitArticle> m_SubmitPopup; // the last one opened
    frmHyperHelp* m_HelpWindow = nullptr;
    int m_ExpandTipEntry = -1;
    bool m_Fetching = false;
    int m_CountDay = 0;
    int m_CountMonth = 0;
    int m_CountYear = 0;

private:
    CToolCommands m_ToolCommands;
    static constexpr int MEASURE_BATCH = 100;

    void MeasureEntry(CDC* dc, CArticleListEntry& entry, int measureWidth);
    static bool IsMeasured(const CArticleListEntry& entry, int measureWidth);
    void ActOnHit(int index);
    void OpenEntryLink(int index);
    void ClearSelection();
    void SetMark(int index, const char* column, bool on);
    void PaintEntry(CDC* dc, CArticleListEntry& entry, int runningPosition);
    void PaintFetchNotice(CDC* dc);
    void TrackHover(int code, bool CArticleListEntry::*hover);
    int IndexOfID(int id) const;
};
