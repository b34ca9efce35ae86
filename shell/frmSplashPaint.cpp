// The splash picture, its progress dots, and the start-up progress that
// its paints and timer 1 drive.

#include "shell/frmSplash.h"

#include "framework/BitmapRoutines.h"
#include "framework/CNavigationState.h"
#include "framework/CSharedFonts.h"
#include "framework/CSkinStrips.h"
#include "platform/ui/CPaintDC.h"
#include "shell/CStartupState.h"
#include "data/CSettingsTable.h"
#include "shell/CPopupTable.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr UINT SPLASH_BITMAP = 804;
constexpr UINT PROGRESS_DOT_BITMAP = 435;
constexpr int DOT_SIZE = 6;
constexpr int MAX_DOTS = 9;
constexpr int FIRST_DOT_X = 488;
constexpr int DOT_STEP = 7;
constexpr int DOT_Y = 244;
constexpr int LAST_PROGRESS_TICK = 40; // after about 20 s of ticks start-up ends anyway

// Progress by time: at these ticks of timer 1, at least this much progress.
struct CTimedProgress {
    int m_Tick;
    int m_Progress;
};
constexpr CTimedProgress TIMED_PROGRESS[] = {{1, 4}, {8, 5}, {12, 6}, {18, 7}, {25, 8}, {33, 9}};

} // namespace

void frmSplash::PreloadBitmaps()
{
    std::vector<UINT> ids = {SPLASH_BITMAP, PROGRESS_DOT_BITMAP};
    ids.insert(ids.end(), std::begin(CSkinStrips::SlotBitmaps), std::end(CSkinStrips::SlotBitmaps));
    CBitmap::Preload(std::move(ids));
}

void frmSplash::OnPaint()
{
    CPaintDC dc(this);
    if (!m_TimersStarted) {
        m_TimersStarted = 1;
        SetTimer(IDT_SPLASHPROGRESS, 500, nullptr);
        SetTimer(IDT_SCREENSWITCH, 25, nullptr);
    }
    PaintSplash(dc);

    // The steps may open popups, so they run right after this paint.
    if (m_UpdateStep < 6 && !m_StepRunning) {
        m_StepRunning = true;
        RunAfterPaint([this] {
            RunOnlineUpdateStep();
            m_StepRunning = false;
        });
    } else if (m_UpdateStep == 6 && !m_StepRunning) {
        m_StepRunning = true;
        RunAfterPaint([this] { RunCountryStep(); });
    }
}

void frmSplash::PaintSplash(CDC& target)
{
    CDC memory;
    memory.CreateCompatibleDC(&target);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&target, SPLASH_WIDTH, SPLASH_HEIGHT);
    CBitmap* oldBitmap = memory.SelectObject(&canvas);

    DrawBitmap(&memory, SPLASH_BITMAP, 0, 0, SPLASH_WIDTH, SPLASH_HEIGHT, 0, 0);
    for (int i = 0; i < m_Progress && i < MAX_DOTS; ++i)
        DrawBitmap(&memory, PROGRESS_DOT_BITMAP, FIRST_DOT_X + DOT_STEP * i, DOT_Y, DOT_SIZE, DOT_SIZE, 0, 0);

    if (m_TitleScreenEntered == FIRST_RUN) {
        CBrush fill(RGB(170, 170, 192));
        CPen edge(PS_SOLID, 1, RGB(130, 130, 152));
        CBrush* oldBrush = memory.SelectObject(&fill);
        CPen* oldPen = memory.SelectObject(&edge);
        memory.Rectangle(9, 9, 291, 59);
        memory.SelectObject(oldPen);
        memory.SelectObject(oldBrush);
        CFont* oldFont = memory.SelectObject(&g_FontTahoma85Bold);
        memory.SetTextColor(0);
        memory.SetBkMode(TRANSPARENT);
        CRect note(20, 13, 291, 59);
        memory.DrawText("This is the first time you have launched Orvanta. This first update may take a few minutes. "
                        "Subsequent launches will be much quicker.",
                        &note, DT_LEFT | DT_WORDBREAK);
        memory.SelectObject(oldFont);
    }

    CRect client;
    GetClientRect(&client);
    target.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

// The last start-up step: the country, when none is known, then the end
// of the online update.
void frmSplash::RunCountryStep()
{
    if (m_TitleScreenEntered == FIRST_RUN) {
        GenerateUniqueName();
        RunCountryChooser();
    } else {
        g_Country = CSettingsTable::LastValue("Country", g_Country);
        if (g_Country == "9999")
            RunCountryChooser();
    }
    m_UpdateStep = 7;
    RunOnlineUpdateStep();
    m_StepRunning = false;
}

// Whatever the chooser answers, start-up goes on.
void frmSplash::RunCountryChooser()
{
    m_Welcome = CPopupTable::Create(POPUP_COUNTRYCHOOSER, nullptr);
    m_TitleScreenEntered = 1;
    m_ChooserOpen = true;
    if (m_Welcome)
        m_Welcome->DoModal();
    m_ChooserOpen = false;
}

void frmSplash::OnTimer(UINT_PTR id)
{
    SetWindowText("splash");
    if (id == IDT_SPLASHPROGRESS)
        OnProgressTick();
    if (id == IDT_SCREENSWITCH)
        m_Switcher.OnTick();
}

void frmSplash::AdvanceProgress()
{
    ++m_Progress;
    Invalidate(FALSE);
}

void frmSplash::RaiseProgress(int progress)
{
    m_Progress = std::max(m_Progress, progress);
}

// Ticks wait while the chooser is open or a step runs (a download keeps
// the window painting), so the title screen never comes before the end.
void frmSplash::OnProgressTick()
{
    if (m_ChooserOpen || m_StepRunning)
        return;
    ++m_ProgressTicks;
    for (const CTimedProgress& step : TIMED_PROGRESS) {
        if (m_ProgressTicks == step.m_Tick && m_Progress < step.m_Progress) {
            m_Progress = step.m_Progress;
            Invalidate(FALSE);
        }
    }
    if (m_ProgressTicks > LAST_PROGRESS_TICK)
        m_Progress = PROGRESS_DONE;

    // Progress by the supplier adverts read: one dot per fifth of them.
    if (m_AdDownloadActive && m_Progress < 5)
        AdvanceProgress();
    if (m_AdDownloadActive) {
        for (int fifths = 1; fifths <= 5; ++fifths) {
            if (m_AdRecordsRead >= fifths * m_AdRecordsPerDot && m_Progress < 5 + fifths) {
                AdvanceProgress();
                break;
            }
        }
    }

    if (m_Progress == PROGRESS_DONE) {
        KillTimer(IDT_SPLASHPROGRESS);
        g_RequestedScreen = "TITLESCREEN";
    }
}
