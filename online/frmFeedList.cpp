// The feed lists' set-up, loading and fetching, the drop-down poll and the
// clicks.

#include "online/frmFeedList.h"

#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "plan/online/CFeedStore.h"
#include "data/UsageCounters.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "online/CFeedFetch.h"
#include "online/frmSubmitArticle.h"
#include "framework/LinkOpening.h"
#include "shell/frmHyperHelp.h"

// Written only by a View click on an articles list, right before the article screen is requested.
int g_CurrentArticleID = 0;

namespace {

// Colour of the tool-button tips and of the expand box's tip; only the Help button uses
// HELP_TIP_COLOUR.
constexpr COLORREF TOOL_TIP_COLOUR = 0xC8FFFF;
constexpr COLORREF HELP_TIP_COLOUR = 0xFFC8C8;
// Becomes m_ScrollVisible, the visible height that scrolling works against.
constexpr int VIEW_HEIGHT = 423;

// The question and answer pairs that the Help tool button hands to frmHyperHelp::OpenWith.
const CHelpText FEED_HELP[] = {
    {"How do I add a check list item?",
     "Click the 'Add a check list item' icon at the top of the screen, and fill in the details of the pop up form "
     "that appears."},
    {"A horizontal bar has appeared next to my check list item. What is this?",
     "The bar is a timeline bar. The left edge of the bar represents the first day that you started planning your "
     "wedding in Orvanta. The right edge represents your wedding day. The coloured portion of the bar shows how much "
     "time you have before the task is due for completion. Hover the mouse over the bar to display the number of "
     "days until the item is due."},
    {"How do I check off an item on my check list?",
     "To the right of the timeline bar is a diamond with a cross inside it, indicating that the task is not yet "
     "complete. Click the check mark to check off the item."},
    {"How does the filter at the top of the screen work?",
     "At the right side of the filter is a three-quarter circle with an arrow point on the end. Click this icon to "
     "filter between All Items, Checked Items, and Unchecked Items."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears choose "
     "a location to save the text file."},
};

// Copies the texts into a CStringArray in the given order, so the first text becomes the
// drop-down's first item.
CStringArray Items(std::initializer_list<const char*> texts)
{
    CStringArray items;
    for (const char* text : texts)
        items.Add(text);
    return items;
}

} // namespace

// m_Kind and m_Look are stored as references, so the objects passed in must outlive the screen.
frmFeedList::frmFeedList(CWnd* parent, const CFeedKind& kind, const CFeedScreenLook& look)
    : frmBase(parent, IDD_FORM), m_Kind(kind), m_Look(look), m_List(kind)
{
    m_UpToKey = "HOME";
    m_ScrollVisible = VIEW_HEIGHT;
    m_WheelScrollsList = true;
    // UpTo and Home both leave for the title screen through the same request.
    auto leave = [this] { CScreenHistory::RequestScreen(m_Look.m_ScreenKey, "TITLESCREEN"); };
    m_ToolCommands.AddLast("UpTo", leave)
        .AddLast("Home", leave)
        .AddLast("SubmitArticle",
                 [this] {
                     // Each press builds a new popup; assigning it to the unique_ptr frees the one
                     // from the previous press.
                     m_SubmitPopup = std::make_unique<frmSubmitArticle>(nullptr);
                     m_SubmitPopup->DoModal();
                 })
        .AddLast("Help", [this] { m_HelpWindow = frmHyperHelp::OpenWith(FEED_HELP); });
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    // The list region clips the rows while painting, and the window region restores drawing to the
    // whole screen area afterwards.
    m_ListRegion.CreateRectRgnIndirect(&m_ListRect);
    m_WindowRegion.CreateRectRgn(0, 0, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT);
}

frmFeedList::~frmFeedList() = default;

BOOL frmFeedList::OnInitDialog()
{
    // Every 100 ms the poll compares the drop-down texts with the list's choices; see OnTimer.
    SetTimer(FEED_POLL_TIMER, 100);
    m_List.PrepareRememberedChoices();
    m_List.m_FilterIndex = 0;
    m_List.m_Category.Empty();
    m_List.m_SortBy.Empty();
    m_List.m_Filter.Empty();
    RecordHit(m_Look.m_HitCounter);

    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 35;
    m_RightBand = 272;
    m_BottomBand = 12;
    m_TopBand = 45;
    m_Heading = m_Look.m_Heading;
    m_CaptionDividers[0] = 54;
    m_CaptionDividers[1] = 87;
    m_CaptionDividerCount = 2;
    // On a second OnInitDialog for the same object, the buttons and drop-downs already exist, so
    // only the first call adds them.
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButton("SubmitArticle", 1037, 1038, 1037, 60, 4, 24, 18, TOOL_TIP_COLOUR,
                                "Submit an Article to our Editorial Team", this, 0);
        m_ToolButtons.AddButton("Help", 960, 961, 960, 95, 3, 14, 20, HELP_TIP_COLOUR, "Help", this, 0);
    }
    frmBase::OnInitDialog();
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;

    m_ScrollBar.m_X = 486;
    m_ScrollBar.m_Y = 120;
    m_ScrollBar.m_Width = 20;
    m_ScrollBar.m_TrackLength = 420;
    if (!m_ElementsCreated) {
        m_DropDowns.NewDropDownArray(3);
        AddDropDown("Category", 121, 68, 183, 19, Items({"All Categories", "Beauty", "Best Man Speeches"}));
        AddDropDown("SortBy", 371, 68, 130, 19, Items({"Most Popular", "Most Recent"}));
        AddDropDown("Read", 100, 90, 204, 19,
                    Items({"Show All", "Show Read", "Show Unread", "Show Favorites", "Show Star Rated"}));
    }
    m_ElementsCreated = true;

    // These lookups are not checked for null, so the three names must match the drop-downs added
    // above.
    CDropDownBox* category = m_DropDowns.FindDropDown("Category");
    CDropDownBox* sortBy = m_DropDowns.FindDropDown("SortBy");
    CDropDownBox* filter = m_DropDowns.FindDropDown("Read");
    // The drop-downs' current texts go in and the returned choices replace them, so the first Load
    // already uses the remembered category, order and filter.
    const CFeedChoices restored =
        m_List.RestoreRememberedChoices({category->m_Text, sortBy->m_Text, filter->m_Text});
    category->m_Text = restored.m_Category;
    sortBy->m_Text = restored.m_SortBy;
    filter->m_Text = restored.m_Filter;
    // Load reads the drop-down texts, so it must follow the restore above.
    Load();
    LoadSponsoredLinks(m_Look.m_ScreenKey, 518, 39, 507);
    return TRUE;
}

void frmFeedList::Load()
{
    // All three drop-downs must exist; their texts are passed in category, sort, filter order.
    m_List.Load({m_DropDowns.FindDropDown("Category")->m_Text, m_DropDowns.FindDropDown("SortBy")->m_Text,
                 m_DropDowns.FindDropDown("Read")->m_Text});
    // A reload always shows the list from its top and drops the expand-tip entry, whose index may
    // no longer fit the new list.
    m_ScrollOffset = 0;
    m_ExpandTipEntry = -1;
    Invalidate(FALSE);
}

// The notice stays up while the fetch runs; the list is reloaded only when
// the reply was read to its end.
bool frmFeedList::Fetch()
{
    // While set, this flag stops OnPaintContent from queueing another fetch and keeps the notice
    // painted.
    m_Fetching = true;
    const bool fetched = FetchLatestFeed(m_Kind);
    m_Fetching = false;
    if (fetched)
        Load();
    // Repaints whether or not the fetch worked, so the next paint sees the cleared flag.
    Invalidate(FALSE);
    return fetched;
}

void frmFeedList::OnDestroy()
{
    // Both timers stop before the entries are dropped, so neither works on the cleared list.
    KillTimer(FEED_POLL_TIMER);
    KillTimer(FEED_MEASURE_TIMER);
    m_List.m_Entries.clear();
    m_List.m_EntryCount = 0;
    frmBase::OnDestroy();
}

void frmFeedList::OnTimer(UINT_PTR id)
{
    // MeasureMoreEntries measures at most MEASURE_BATCH entries per tick and returns true only
    // once none is left unmeasured.
    if (id == FEED_MEASURE_TIMER && MeasureMoreEntries()) {
        // every entry measured: the next paint places them all and sets the scroll range
        KillTimer(FEED_MEASURE_TIMER);
        m_List.m_LayoutChanged = true;
        Invalidate(FALSE);
    }
    // The poll does nothing until OnInitDialog has created the drop-downs. Choosing "Most Recent",
    // for example, makes SortBy differ from the list's sort, and a reload follows.
    if (id == FEED_POLL_TIMER && m_ElementsCreated) {
        if (!(m_DropDowns.FindDropDown("Category")->m_Text == m_List.m_Category) ||
            !(m_DropDowns.FindDropDown("SortBy")->m_Text == m_List.m_SortBy) ||
            !(m_DropDowns.FindDropDown("Read")->m_Text == m_List.m_Filter))
            Load();
    }
    frmBase::OnTimer(id);
}

// Returns the first entry with the ID, or -1 when no entry has it.
int frmFeedList::IndexOfID(int id) const
{
    for (size_t i = 0; i < m_List.m_Entries.size(); ++i)
        if (m_List.m_Entries[i].m_ID == id)
            return static_cast<int>(i);
    return -1;
}

void frmFeedList::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
    HitTest(point);
    // When m_ClickHandled is set, the flag is reset so the next click starts clear, and nothing
    // below acts on this click.
    if (m_ClickHandled) {
        m_ClickHandled = false;
        return;
    }
    // A pressed tool button ends the click before the list is looked at.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // Entries may share an ID only by accident of the table; all of them act.
    for (size_t i = 0; i < m_List.m_Entries.size(); ++i)
        if (m_List.m_Entries[i].m_ID == m_HitInfo.m_HitRowID && m_HitInfo.m_HitCode != FEED_HIT_NOTHING)
            ActOnHit(static_cast<int>(i));
}

// Runs the hit test and then the whole single-click handling, so a double click acts as one more
// click; for example, it toggles an expand box again.
void frmFeedList::OnElementDoubleClick(UINT flags, CPoint point)
{
    HitTest(point);
    OnElementClick(flags, point);
}

void frmFeedList::ActOnHit(int index)
{
    // The index comes from the click loop, so it always lies inside the list.
    CArticleListEntry& entry = m_List.m_Entries[static_cast<size_t>(index)];
    switch (m_HitInfo.m_HitCode) {
    case FEED_HIT_EXPAND_BOX:
        // Opening scrolls the entry into view. Either way the layout is marked changed, so the
        // next paint recomputes the scroll range.
        entry.m_Expanded = !entry.m_Expanded;
        if (entry.m_Expanded)
            ScrollEntryIntoView(index);
        m_List.m_LayoutChanged = true;
        Invalidate(FALSE);
        return;
    case FEED_HIT_VIEW:
        // On an articles list, View opens the article screen for this entry; on other lists it
        // opens the entry's link, as a title click does.
        if (m_Kind.m_IsArticles) {
            g_CurrentArticleID = entry.m_ID;
            CScreenHistory::RequestScreen(m_Look.m_ScreenKey, "ARTICLE");
            Invalidate(FALSE);
            return;
        }
        OpenEntryLink(index);
        return;
    case FEED_HIT_TITLE:
        OpenEntryLink(index);
        return;
    case FEED_HIT_FAVOURITE:
        // Marking only stores the mark, while unmarking also makes this entry the only selected
        // one.
        if (!entry.m_Favourite) {
            SetMark(index, "Favourites", true);
        } else {
            SetMark(index, "Favourites", false);
            ClearSelection();
            entry.m_Selected = true;
        }
        Invalidate(FALSE);
        return;
    default:
        return;
    }
}

// Links from the site open only as web links; the entry is selected and
// marked read whether or not the link opened.
void frmFeedList::OpenEntryLink(int index)
{
    CArticleListEntry& entry = m_List.m_Entries[static_cast<size_t>(index)];
    OpenLinkOrShowAddress(this, entry.m_LandingPage);
    ClearSelection();
    entry.m_Selected = true;
    // The store is written only when the entry is not read yet.
    if (!entry.m_Read)
        SetMark(index, "ReadYet", true);
    Invalidate(FALSE);
}

void frmFeedList::SetMark(int index, const char* column, bool on)
{
    CArticleListEntry& entry = m_List.m_Entries[static_cast<size_t>(index)];
    // The store is written first, and the entry's field then mirrors the new value; any column
    // other than "ReadYet" is mirrored into m_Favourite.
    CFeedStore::SetMark(m_Kind.Table(), entry.m_ID, column, on);
    if (CString(column) == "ReadYet")
        entry.m_Read = on;
    else
        entry.m_Favourite = on;
}

void frmFeedList::ClearSelection()
{
    for (CArticleListEntry& entry : m_List.m_Entries)
        entry.m_Selected = false;
}

void frmFeedList::ExpandEntry(int index)
{
    // Out-of-range indexes are ignored, and the layout is not marked changed here.
    if (index >= 0 && index < static_cast<int>(m_List.m_Entries.size()))
        m_List.m_Entries[static_cast<size_t>(index)].m_Expanded = true;
}

int frmFeedList::CountDaysTo(int day, int month, int year)
{
    // A zero year means the date is unset. Once filled, the same date stays for later calls, even
    // past midnight.
    if (m_CountYear == 0) {
        const CDate today = CDateUtil::TodayUtc();
        m_CountDay = today.day;
        m_CountMonth = today.month;
        m_CountYear = today.year;
    }
    return CDateUtil::DaysUntil(CDate{m_CountDay, m_CountMonth, m_CountYear}, CDate{day, month, year});
}
