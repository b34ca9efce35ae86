#include "companion/frmReminder.h"
#include "data/CPlanFile.h"

#include "data/BirthdayRollOver.h"
#include "data/CSettingsSwitches.h"
#include "data/DatabaseRoutines.h"
#include "data/OnceADay.h"
#include "data/RegistryRoutines.h"

#include "platform/files/CPaths.h"

namespace {

// The companion's once-a-day keys are the planner's with this suffix.
constexpr const char* kCheckListDayKeys = "CheckList";
constexpr int kIconId = 128;

} // namespace

frmReminder::frmReminder() : CDialog(IDD)
{
    // The template's tool window and application window styles; the latter
    // goes at initialisation, so there is no task-bar entry.
    SetTemplateExStyle(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW);
    m_hIcon = LoadIcon(nullptr, kIconId);
}

frmReminder::~frmReminder() = default;

BOOL frmReminder::OnInitDialog()
{
    SetWindowText(kCompanionName);
    CDialog::OnInitDialog();
    m_MessageCount = 0;
    m_CurrentMessage = 0;
    m_PreviousArrowX = 0;
    m_NextArrowX = 0;
    m_CloseHover = m_NextHover = m_PreviousHover = false;

    // Nothing is written into a plan that did not open: a plan another
    // program holds is opened again on the next tick.
    if (OpenConnection()) {
        CreateMissingSettings();
        RollBirthdaysForward(m_Connection);
    }

    m_FontTahoma85Bold.CreatePointFont(85, "Tahoma Bold");
    m_FontTahoma85.CreatePointFont(85, "Tahoma");
    ModifyStyleEx(WS_EX_APPWINDOW, 0);
    PlaceWindow();
    BuildReminderList();

    // Shown only with messages due and the day not yet recorded; with
    // nothing due the day stays unrecorded, so a later tick can still show.
    bool show = m_MessageCount > 0 && !HasRunToday(m_Connection, kCheckListDayKeys);
    if (!show)
        ShowWindow(SW_HIDE);
    SetStartHidden(!show);

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    SetTimer(IDT_REMINDER, kReminderPeriodMs);
    return TRUE;
}

bool frmReminder::OpenConnection()
{
    // Without the value nothing opens (no plan is looked for elsewhere) and
    // the window runs on idle: every later statement fails quietly.
    CString installPath;
    RegReadString(kProgramKey, "InstallPath", &installPath);
    if (installPath.IsEmpty())
        return false;
    // A plan that cannot be read is left to the planner, which tells the
    // user and offers its remedies; the companion writes nothing into it.
    const CString plan = paths::Join(paths::Join(installPath, "Database"), "Corvelle.mdb");
    if (CPlanFile::CheckPlan(plan) != CPlanFile::State::Sound)
        return false;
    try {
        m_Connection.Open(plan.ToUtf8());
        return true;
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return false;
    }
}

void frmReminder::CreateMissingSettings()
{
    CSettingsSwitches::CreateMissingRows(m_Connection);
}

void frmReminder::PlaceWindow()
{
    RECT workArea{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    SetWindowPos(&wndTopMost, workArea.right - 320, workArea.bottom - kHeight, kWidth, kHeight, 0);
}

void frmReminder::OnShowWindow(BOOL, UINT) {}

void frmReminder::OnTimer(UINT_PTR id)
{
    if (id != IDT_REMINDER)
        return;
    if (!m_Connection.IsOpen()) {
        if (!OpenConnection())
            return;
        CreateMissingSettings();
    }
    if (HasRunToday(m_Connection, kCheckListDayKeys))
        return;
    RollBirthdaysForward(m_Connection);
    BuildReminderList();
    if (m_MessageCount > 0) {
        ShowWindow(SW_SHOWNORMAL);
        PlaceWindow();
    }
}

void frmReminder::OnClose()
{
    KillTimer(IDT_REMINDER);
    EndDialog(IDOK);
}
