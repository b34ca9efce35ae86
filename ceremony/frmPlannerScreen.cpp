/*
 * Gives the ceremony planner screens their shared frame set-up, caption commands and help window.
 * The frame set-up sizes the window to the screen area and sets the values the base class's init
 * uses. The caption commands add UpTo and Home to m_ToolCommands, and the help window is built
 * from question and answer pairs.
 */
#include "ceremony/frmPlannerScreen.h"

#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "shell/frmHyperHelp.h"

frmPlannerScreen::frmPlannerScreen(CWnd* parent, const char* screenKey, const char* upToKey)
    : frmBase(parent, IDD_FORM), m_ScreenKey(screenKey)
{
    m_UpToKey = upToKey;
}

void frmPlannerScreen::PositionWindow(BOOL show, UINT status)
{
    // Turned on before the base class positions the window.
    g_TrackScreenMoves = true;
    frmBase::PositionWindow(show, status);
}

void frmPlannerScreen::InitPlannerFrame(const CString& heading)
{
    CRect window;
    GetWindowRect(&window);
    // The top-left corner is kept, and FALSE moves the window without repainting it.
    MoveWindow(window.left, window.top, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading = heading;
}

void frmPlannerScreen::AddCaptionCommands()
{
    m_ToolCommands.Add("UpTo", [this] { CScreenHistory::RequestScreen(m_ScreenKey, "VENUESMENU", m_UpToKey); })
        .Add("Home", [this] { CScreenHistory::RequestScreen(m_ScreenKey, "TITLESCREEN"); });
}

void frmPlannerScreen::OpenHelp(const CPlannerHelpPair* pairs, int count)
{
    // Each call replaces m_HelpWindow with a new window. The earlier one is not closed here.
    m_HelpWindow = new frmHyperHelp(nullptr);
    for (int i = 0; i < count; ++i)
        m_HelpWindow->AddQuestion(pairs[i].m_Question, pairs[i].m_Answer);
    m_HelpWindow->Open();
}
