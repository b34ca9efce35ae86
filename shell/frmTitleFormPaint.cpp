// The title screen's paint and the work its paints do once: what is new
// after an update, the first-run banner, the feedback question, the tip of
// the day and the update offer. Popups decided during a paint open right
// after it, in the order decided.

#include "shell/frmTitleForm.h"

#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "data/CDateUtil.h"
#include "data/CProgramLauncher.h"
#include "data/CSetupHandOver.h"
#include "data/CStartupSettings.h"
#include "data/CSignedSetupVerifier.h"
#include "data/CUpdateCheck.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"
#include "framework/CNavigationState.h"
#include "shell/CStartupState.h"
#include "shell/frmHyperHelp.h"
#include "shell/CPopupTable.h"

namespace {

constexpr COLORREF PAINT_PEN = 0xFBDDB7;
constexpr int BANNER_WIDTH = 347;
constexpr int BANNER_HEIGHT = 25;
constexpr int BANNER_X = 156;
constexpr int BANNER_Y = 21;
constexpr UINT BANNER_BITMAP = 991;

std::uint32_t SecondsSince1970()
{
    CDateTime now = CDateUtil::NowUtc();
    std::int64_t days = CDateUtil::DayNumber(now.day, now.month, now.year) - CDateUtil::DayNumber(1, 1, 1970);
    return static_cast<std::uint32_t>(days * 86400 + now.hour * 3600 + now.minute * 60 + now.second);
}

} // namespace

// The C library's linear congruential generator: one draw from the seed.
int frmTitleForm::TipNumber(std::uint32_t seed)
{
    std::uint32_t state = seed * 214013u + 2531011u;
    int value = static_cast<int>((state >> 16) & 0x7FFF);
    return value % TIPS_OF_THE_DAY;
}

CString frmTitleForm::TipText(int tip)
{
    return TIPS_OF_THE_DAY_TEXT[tip];
}

void frmTitleForm::OnPaintContent(CDC* dc)
{
    CPen pen(PS_SOLID, 1, PAINT_PEN);
    CPen* oldPen = dc->SelectObject(&pen);
    DrawBitmap(dc, 939, 38, 50, 432, 485, 0, 0);
    DrawBitmap(dc, 938, 530, 124, 233, 206, 0, 0);
    if (m_HoverTile >= 1 && m_HoverTile <= TITLE_TILES) {
        const CTitleTile& tile = Tile(m_HoverTile);
        DrawBitmap(dc, tile.m_Highlight, tile.m_X, tile.m_Y, tile.m_Width, tile.m_Height, 0, 0);
    }
    if (m_BlinkActive) {
        DrawBitmap(dc, BANNER_BITMAP, BANNER_X + m_SlideOffset, BANNER_Y, BANNER_WIDTH, BANNER_HEIGHT, 0,
                   m_BlinkPhase ? 0 : BANNER_HEIGHT);
        if (m_SlideOffset > 0)
            --m_SlideOffset;
    }
    DrawBitmap(dc, 1011, 556, 37, 191, 83, 0, 0);
    dc->SelectObject(&g_FontTahoma85);
    dc->SelectObject(oldPen);
}

void frmTitleForm::OnPaint()
{
    frmBase::OnPaint();
    if (m_FirstPaint) {
        m_FirstPaint = false;
        if (m_Updated == "1") {
            ShowWhatsNew();
            return; // the rest waits for a later paint
        }
        if (m_TitleScreenEntered == 9999) {
            CStartupSettings::MarkTitleScreenEntered();
            m_BlinkActive = true;
            SetTimer(IDT_TITLEBLINK, 500);
        }
    }
    RunVisitRequests();
    if (m_BlinkActive && m_SlideOffset > 0)
        Invalidate(FALSE); // the banner slides one pixel a paint
}

// Once per update: the notes open beside the title screen, and "Updated"
// goes back to "0" so the next visit does not show them again.
void frmTitleForm::ShowWhatsNew()
{
    RegWriteString(kProgramKey, "Updated", "0");
    m_HelpWindow = new frmHyperHelp(nullptr);
    m_HelpWindow->m_UpdateNotes = true;
    for (const CWhatsNew& note : WHATS_NEW)
        m_HelpWindow->AddQuestion(note.m_Title, note.m_Description);
    m_HelpWindow->Open();
}

// Each flag is cleared before its popup is queued, so a paint inside a
// popup's loop never queues the same popup again.
void frmTitleForm::RunVisitRequests()
{
    bool askedFeedback = false;
    if (m_AskFeedback) {
        m_AskFeedback = false;
        askedFeedback = true;
        RunAfterPaint([] {
            std::unique_ptr<frmBase> feedback = CPopupTable::Create(POPUP_FEEDBACK, nullptr);
            if (feedback)
                feedback->DoModal();
        });
    } else if (g_FirstStartToday) {
        g_FirstStartToday = false;
        RunAfterPaint([this] { PickTipOfTheDay(); });
    }
    g_FirstStartToday = false;
    if (!askedFeedback && !g_UpdateOffered) {
        g_UpdateOffered = true;
        RunAfterPaint([this] { CheckForUpdate(); });
    }
}

void frmTitleForm::PickTipOfTheDay()
{
    CNoticeRequest notice;
    notice.m_Message = TipText(TipNumber(SecondsSince1970()));
    notice.m_Title = "TIP OF THE DAY";
    ShowNotice(this, notice);
}

// A newer version on the web site is offered once per run. The downloaded
// setup program is handed over only once its signature verifies against the
// configured key; without a key the user is told where to get it.
void frmTitleForm::CheckForUpdate()
{
    if (!CUpdateCheck::UpdateAvailable())
        return;
    if (!CSignedSetupVerifier::HasKey()) {
        ShowNotice(this, CSetupHandOver::kNewerVersionOnSite);
        return;
    }
    std::unique_ptr<frmBase> popup = CPopupTable::Create(POPUP_UPDATEAVAILABLE, nullptr);
    if (!popup || popup->DoModal() != IDOK)
        return;
    CProgramLauncher launcher;
    CSignedSetupVerifier verifier;
    CSetupHandOver handOver(launcher, &verifier);
    if (handOver.Run(g_LatestVersion) == CSetupHandOver::Result::Started)
        g_QuitRequested = true;
    else
        ShowNotice(this, CSetupHandOver::kNewerVersionOnSite);
}
