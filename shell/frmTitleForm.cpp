// The title screen's set-up, tiles, tool buttons, clicks and banner blink.

#include "shell/frmTitleForm.h"

#include "framework/CNavigationState.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "framework/ProductSite.h"
#include "framework/SharedCountry.h"
#include "framework/LinkOpening.h"
#include "shell/SupportAddress.h"
#include "data/CDateUtil.h"
#include "data/CSettingsTable.h"
#include "data/CStartupSettings.h"
#include "shell/ScreenRoutines.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"
#include "data/UsageCounters.h"
#include "shell/frmHyperHelp.h"
#include "shell/CPopupTable.h"
#include "shell/frmLoadSave.h"
#include "shell/frmSettings.h"

#include <cstdlib>

namespace {

// The key this screen gives the screen history as the screen that a request comes from.
constexpr const char* SCREEN_KEY = "TITLESCREEN";
// Settings text that means a choice has not yet been made. It is compared as text with Value1, so
// a missing row (empty text) does not match it.
constexpr const char* NOT_YET_CHOSEN = "9999";
// As a number: a TitleScreenEntered of this value means the title screen was never entered, and a
// Feedback of it means the question is still to be asked.
constexpr int FIRST_VISIT = 9999;
// The number of title visits counted before this one that must be reached before the feedback
// question may be asked.
constexpr int FEEDBACK_AFTER_VISITS = 26;
// The number of pixels to the right of its place where the first-run banner starts; each paint
// moves it back one pixel.
constexpr int BANNER_SLIDE = 140;

// The first five are discs on the left-hand picture, each with its caption
// block; the last four are rows of the link panel on the right.
const CTitleTile TILES[TITLE_TILES] = {
    {{BoxAt(38, 50, 80, 86), BoxAt(100, 87, 278, 59)}, 941, 38, 50, 342, 96, "SUMMARY"},
    {{BoxAt(68, 161, 80, 86), BoxAt(136, 195, 278, 48)}, 940, 68, 161, 344, 86, "VENUESSCREEN"},
    {{BoxAt(138, 262, 80, 86), BoxAt(207, 306, 152, 28)}, 757, 138, 262, 221, 93, "GUESTLIST"},
    {{BoxAt(245, 351, 80, 86), BoxAt(318, 390, 152, 28)}, 756, 245, 351, 225, 86, "CHECKLIST"},
    {{BoxAt(358, 433, 80, 86), BoxAt(255, 479, 122, 28)}, 759, 255, 433, 205, 102, "COSTS"},
    {{BoxAt(530, 133, 236, 47), CRect()}, 942, 530, 124, 233, 47, nullptr},
    {{BoxAt(530, 187, 236, 47), CRect()}, 944, 530, 177, 233, 47, nullptr},
    {{BoxAt(530, 241, 236, 47), CRect()}, 943, 530, 230, 233, 47, nullptr},
    {{BoxAt(530, 295, 236, 47), CRect()}, 967, 530, 283, 233, 47, "ADVERTISERS"},
};

// The question and answer pairs that the Help tool button opens in the help window.
const CHelpText TITLE_HELP[] = {
    {"What should I know before I start?",
     "When using Orvanta the most important thing to remember is that you can receive help for a particular form by "
     "clicking the yellow question mark at the top of that form.\r\n\r\nClicking the yellow question mark on the "
     "Guest List form, for instance, will tell you all about the guest and family structure of a Orvanta guest list, "
     "and how you can adjust your guest list to your requirements.\r\n\r\nIf ever in doubt, click the 'help' icon."},
    {"Where should I start?",
     "For the first few days we recommend using Orvanta to build up a 'first draft' of your wedding plan. Don't be "
     "too particular about precise details for now. Get the essential elements of your plan in place, and refine it "
     "as you go.\r\n\r\nIt is usually best to begin by creating a first draft of your guest list as other parts of "
     "your Orvanta wedding plan will draw from your guest list. Click the 'Guest List' link on the home page beneath "
     "this help box.\r\n\r\nOnce you have built your guest list, we suggest setting up your check list and your "
     "budget. Both the check list and the budget planner will, if you wish, fill in some likely values for you. This "
     "can save a great deal of time getting started. You can delete and edit any of the defaults as you see "
     "fit.\r\n\r\nFinally you can plan the specifics of your service, reception and honeymoon in the 'Big Events' "
     "segment.\r\n\r\nWhen you are ready to start hiring local services, check out our suppliers directory to find "
     "services in your area.\r\n\r\nAnd don't forget to take a look at our forum online. Here, brides across the "
     "world can post messages and start conversational topics on anything related to weddings. It is a good place to "
     "look for insight, and ask questions as your wedding plan progresses."},
    {"What is the easiest way to navigate around the product?",
     "On the top left of the screen are four navigation icons. The two leftmost icons allow you to move back and "
     "forward to pages that you have previously visited, exactly the same way as you might when using the "
     "internet.\r\n\r\nThe third button takes you up in the hierarchy of forms to the parent form of the current form "
     "you are on.\r\n\r\nThe fourth icon is the 'Home' icon. Click this at any point to return to the home page of "
     "Orvanta. This is useful if you ever feel disoriented when using Orvanta."},
    {"How do I save my wedding plan after a session?",
     "Whenever you close the product your wedding plan is automatically saved in a file named 'Autosave'. Your "
     "Autosave is your current working wedding plan and will be automatically reloaded whenever you restart the "
     "product.\r\n\r\nIf, however, you wish to make a more permanent back up of your wedding plan, you can do so at "
     "any time by clicking the 'Load\\Save' option on your home page."},
    {"How do I backup my wedding plan to a CD?",
     "Click the Load/Save option on the home page and save the wedding plan to your harddrive. Your wedding plan will "
     "be saved under the name that you have specified with an extension of '.mdb'. Using Windows, browse to your "
     "chosen save location and copy the '.mdb' file to your CD."},
    {"Sometimes a pop-up window obscures the main form. How do I move it out of the way?",
     "All windows in Orvanta can be moved, including this help window. Try moving this window now. At the top of "
     "this window is the icon bar, with a close icon in the top right hand corner. Move the mouse cursor over the "
     "bar, roughly in the center, and click and hold the left mouse button. Now move the mouse to move this window. "
     "Let go of the left mouse button when you are happy with the window's new position."},
};

// Value1 of the first Settings row of the name (and type), empty when there
// is none or the read fails.
CString ReadSetting(const char* name, const char* type = "")
{
    std::vector<CSettingRow> rows;
    CSettingsTable::Read(name, rows, type);
    // Only the first row counts when several match.
    return rows.empty() ? CString() : rows.front().m_Value1;
}

// A leading decimal integer; an empty or non-numeric text gives 0.
int LeadingInt(const CString& text)
{
    // atoi stops at the first non-digit, so "9999" gives 9999, "12x" gives 12 and "x" gives 0.
    return std::atoi(text.ToUtf8().c_str());
}

} // namespace

frmTitleForm::frmTitleForm(CWnd* parent) : frmBase(parent, IDD_FORM)
{
    m_FormName = CString('\x01'); // screens carry code 1, popups code 3
    // Each tool command pairs a tool button key with its action, and Press in OnElementClick runs
    // the command for the hovered button. The lambdas capture this, so they must not outlive the
    // form that owns m_ToolCommands.
    m_ToolCommands.Add("Email", [this] { OpenLinkOrShowAddress(this, "mailto:" + SupportEmailAddress()); })
        .AddLast("Help", [this] { OpenHelp(); }) // this click is the help window's alone
        .Add("Settings", [] {
            // Settings runs modally inside the click, with no parent window.
            frmSettings settings(nullptr);
            settings.DoModal();
        });
}

frmTitleForm::~frmTitleForm() = default;

int frmTitleForm::TileAt(int x, int y)
{
    // Tiles are scanned from 1 to 9, each through both rectangles, so where rectangles overlap the
    // lower tile number wins; an empty rectangle never matches.
    for (int tile = 1; tile <= TITLE_TILES; ++tile)
        for (const CRect& r : TILES[tile - 1].m_Hover)
            if (!r.IsRectEmpty() && PointInRect(x, y, r.left, r.top, r.Width(), r.Height()))
                return tile;
    // 0 means no tile: the click switch ignores it and the paint draws no highlight for it.
    return 0;
}

const CTitleTile& frmTitleForm::Tile(int tile)
{
    // There is no range check, so callers must pass 1 to 9, as OnPaintContent does after testing
    // m_HoverTile.
    return TILES[tile - 1];
}

BOOL frmTitleForm::OnInitDialog()
{
    // Defaults come first, so a failed registry read leaves Updated at "0" and the what's-new
    // notes do not show.
    m_Updated = "0";
    m_SlideOffset = 0;
    CString updated;
    if (RegReadString(kProgramKey, "Updated", &updated) == kRegOk)
        m_Updated = updated;
    CString installPath = GetInstallPath();
    // The global install path changes only when a path is found.
    if (!installPath.IsEmpty())
        g_InstallPath = installPath;
    m_BlinkActive = false;
    m_BlinkPhase = false;
    m_BlinkTicks = 0;

    // This must run before the slide-offset test below, which reads m_TitleScreenEntered.
    ReadVisitSettings();
    m_CaptionDividers[0] = 58;
    m_CaptionDividers[1] = 91;
    m_CaptionDividers[2] = 146;
    m_CaptionDividerCount = 3;
    // On the first visit the banner starts BANNER_SLIDE pixels to the right, and each paint moves
    // it back one pixel while it blinks.
    if (m_TitleScreenEntered == FIRST_VISIT)
        m_SlideOffset = BANNER_SLIDE;
    MarkPlanStartDate();

    m_FirstPaint = true;
    SetWindowText("Orvanta: Welcome");
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 551;
    m_RightBand = 52;
    m_BottomBand = 51;
    m_TopBand = 106;
    m_Heading.Empty();
    // The buttons are added only on the first set-up, so running it again adds no duplicates. They
    // exist before the UpTo and Home lookups below.
    if (!m_ElementsCreated)
        AddToolButtons();
    frmBase::OnInitDialog();
    // Up and Home are disabled on this screen; a key that FindButton does not find is skipped.
    for (const char* key : {"UpTo", "Home"})
        if (CToolButton* button = m_ToolButtons.FindButton(key))
            button->SetDisabled(true);
    m_ElementsCreated = true;

    // This visit is counted after ReadVisitSettings has read the counters, so the feedback test
    // sees earlier visits only.
    RecordHit("Title");
    // Ends at y 546 like every other screen's panel, inside the window.
    LoadSponsoredLinks("TITLE", 518, 338, 546 - 338);
    return TRUE;
}

// Reads the first-visit mark and the country, and decides the feedback
// question from the visits counted before this one.
void frmTitleForm::ReadVisitSettings()
{
    m_TitleScreenEntered = LeadingInt(ReadSetting("TitleScreenEntered"));
    g_Country = ReadSetting("Country");

    // A missing Feedback row asks nothing, so the question never repeats.
    CString feedback = ReadSetting("Feedback");
    std::vector<CUsageCounterRow> hits;
    ReadUsageCounterRows(hits);
    // Only the first counter row is read, and no rows means 0 visits.
    const int titleVisits = hits.empty() ? 0 : hits.front().Value("Title");
    // All four conditions must hold, for example 26 earlier visits and a Feedback reading 9999.
    // With 25 visits, or a Feedback of 0, nothing is asked. MarkFeedbackAsked runs last and only
    // when the others hold, and a false result from it also asks nothing.
    if (titleVisits >= FEEDBACK_AFTER_VISITS && !feedback.IsEmpty() && LeadingInt(feedback) == FIRST_VISIT &&
        CStartupSettings::MarkFeedbackAsked())
        m_AskFeedback = true;
}

void frmTitleForm::MarkPlanStartDate()
{
    // Only a stored "9999" counts as not yet chosen; an empty or other value leaves the start date
    // alone.
    if (ReadSetting("WeddingPlanStartDate") != NOT_YET_CHOSEN)
        return;
    // Today is taken in UTC and stored as day, month and year.
    CDate today = CDateUtil::TodayUtc();
    CStartupSettings::StorePlanStartDate(today.day, today.month, today.year);
}

void frmTitleForm::AddToolButtons()
{
    // The Settings, Help and Email keys here must match the keys that the constructor gives
    // m_ToolCommands.
    m_ToolButtons.AddButton("UpTo", 997, 996, 995, 5, 4, 18, 18, TIP_COLOUR, "Up", this, 0);
    m_ToolButtons.AddButton("Settings", 1107, 1106, 1107, 64, 4, 24, 18, TIP_COLOUR, "Settings", this, 0);
    m_ToolButtons.AddButton("Help", 960, 961, 960, 99, 3, 14, 20, TIP_COLOUR, "Help", this, 0);
    m_ToolButtons.AddButton("Email", 168, 169, 196, 166, 167, 197, 118, 4, 21, 19, TIP_COLOUR,
                            "Need help? Email us...", this, 0);
}

// Nothing attaches an automation proxy, so the dialog's own handling runs.
void frmTitleForm::OnOK()
{
    // With a proxy attached, the window is only hidden instead of closed.
    if (m_AutoProxy) {
        ShowWindow(SW_HIDE);
        return;
    }
    frmBase::OnOK();
}

void frmTitleForm::OnCancel()
{
    if (m_AutoProxy) {
        ShowWindow(SW_HIDE);
        return;
    }
    frmBase::OnCancel();
}

void frmTitleForm::PositionWindow(BOOL show, UINT status)
{
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}

void frmTitleForm::OnMouseMove(UINT flags, CPoint point)
{
    // FollowPointer receives m_HoverTile together with the tile now under the pointer.
    // OnElementClick and OnPaintContent both act on m_HoverTile.
    FollowPointer(*this, m_HoverTile, TileAt(point.x, point.y));
    frmBase::OnMouseMove(flags, point);
}

void frmTitleForm::OnElementClick(UINT flags, CPoint point)
{
    // A tool command takes the whole click, so neither the tile switch nor the base handling runs
    // for it.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // The click acts on the tile that OnMouseMove last recorded, not on the click point itself.
    switch (m_HoverTile) {
    case 1:
    case 2:
    case 3:
    case 4:
        // Tiles 1 to 4 go straight to their screen; tile 5's budget screen may first need the view
        // choice.
        CScreenHistory::RequestScreen(SCREEN_KEY, TILES[m_HoverTile - 1].m_Screen);
        break;
    case 5:
        OpenBudget();
        break;
    case 6:
        // The forum and the web site are paths under the product site address, and each counts a
        // hit under its own name.
        OpenSite("/phpBB2/", "Forum");
        break;
    case 7:
        OpenSite(CString(), "Website");
        break;
    case 8: {
        // Tile 8 has no screen: Load and Save is a modal popup with no parent.
        frmLoadSave loadSave(nullptr);
        loadSave.DoModal();
        break;
    }
    case 9:
        OpenFindSupplier();
        break;
    default:
        break;
    }
    // The base click handling runs after any tile action, including ones that opened and closed a
    // modal window.
    frmBase::OnElementClick(flags, point);
}

void frmTitleForm::OpenHelp()
{
    // The pointer is replaced by the newest help window; an earlier one is not closed here.
    m_HelpWindow = frmHyperHelp::OpenWith(TITLE_HELP);
}

// The budget view is chosen once, before the budget first opens.
void frmTitleForm::OpenBudget()
{
    // This reads the ViewMode row of type COSTS. A missing row is not "9999", so the budget opens
    // without asking.
    if (ReadSetting("ViewMode", "COSTS") == NOT_YET_CHOSEN) {
        std::unique_ptr<frmBase> choice = CPopupTable::Create(POPUP_BUDGETVIEWCHOICE, this);
        // If the table creates no popup, or it ends with anything but IDOK, the budget stays
        // closed and the choice comes up again on the next click.
        if (!choice || choice->DoModal() != IDOK)
            return;
    }
    CScreenHistory::RequestScreen(SCREEN_KEY, "COSTS");
}

void frmTitleForm::OpenSite(const CString& path, const char* counter)
{
    // The hit is counted before the link opens.
    RecordHit(counter);
    OpenLinkOrShowAddress(this, ProductSiteAddress() + path);
}

void frmTitleForm::OpenFindSupplier()
{
    RecordHit("TitleFindSupplier");
    std::unique_ptr<frmBase> chooser = CPopupTable::Create(POPUP_FINDSUPPLIER, nullptr);
    // Any result other than 0 opens the supplier screen, passing the choice that the table reads
    // from the chooser.
    if (chooser && chooser->DoModal() != 0)
        CScreenHistory::RequestScreen(SCREEN_KEY, "ADVERTISERS", CPopupTable::Choice(POPUP_FINDSUPPLIER, *chooser));
}

// The first-run banner: alternates its frames for ten ticks, then keeps the
// upper one until the twenty-first tick removes it.
void frmTitleForm::OnTimer(UINT_PTR id)
{
    if (id == IDT_TITLEBLINK) {
        // The phase turns true on ticks 0, 2, and so on up to 10, and false on ticks 1 to 9 that
        // are odd. From tick 11 it stays true, which shows the upper frame.
        if (!m_BlinkPhase)
            m_BlinkPhase = true;
        else if (m_BlinkTicks < 10)
            m_BlinkPhase = false;
        // With the 500 ms timer that OnPaint sets, tick 20 comes about ten seconds in; it stops
        // the timer and the banner is no longer drawn.
        if (m_BlinkTicks == 20) {
            KillTimer(IDT_TITLEBLINK);
            m_BlinkActive = false;
        }
        // The window is redrawn without erasing, and the tick is counted after the checks above,
        // so the first tick is numbered 0.
        Invalidate(FALSE);
        ++m_BlinkTicks;
    }
    // Every timer id, this one included, also reaches the base class.
    frmBase::OnTimer(id);
}
