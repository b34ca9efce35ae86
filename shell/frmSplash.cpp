// The main window's initialisation: databases, the run's decisions, the
// shared fonts and the companion.

#include "shell/frmSplash.h"

#include "framework/CNotice.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "framework/SharedClipboard.h"
#include "framework/frmBase.h"
#include "platform/files/CPaths.h"
#include "platform/gdi/CBitmap.h"
#include "platform/net/CInternetSession.h"
#include "platform/registry/CRegistryStore.h"
#include "shell/CCompanionStarter.h"
#include "shell/CStartupState.h"
#include "shell/frmPlanBusy.h"
#include "data/BirthdayRollOver.h"
#include "data/CAccountsSettings.h"
#include "data/CFolderWriteCheck.h"
#include "data/CInstaller.h"
#include "data/CStartupSettings.h"
#include "data/CUpdateCheck.h"
#include "data/CVersionUpgrade.h"
#include "data/CSettingsTable.h"
#include "data/CrashLog.h"
#include "data/DatabaseRoutines.h"
#include "data/LoggedSqlText.h"
#include "data/OnceADay.h"
#include "data/RegistryRoutines.h"
#include "data/SchemaUpgrade.h"
#include "data/UsageCounters.h"

#include <filesystem>

frmSplash::frmSplash(CWnd* parent) : CDialog(IDD_FORM, parent), m_Switcher(*this)
{
    CScreenHistory::ResetHistory();
}

// What the splash began beside its steps ends with it, even when the start
// is cut short: the bitmaps' decoding reads the application's resources,
// and the network library's loading and the font configuration read the
// environment, which nothing may change meanwhile (a test's tear-down, for
// one).
frmSplash::~frmSplash()
{
    CBitmap::FinishPreloads();
    CInternetSession::FinishPreparing();
    FinishPreparingSharedFonts();
}

BOOL frmSplash::OnInitDialog()
{
    try {
        // Beside the steps: the pictures the first windows draw, the
        // network library the online update opens, and the shared fonts.
        PreloadBitmaps();
        CInternetSession::Prepare();
        PrepareSharedFonts();
        OpenDatabases();
        if (m_PlanUnavailable || !g_MainConnection.IsOpen() || !g_AccountsConnection.IsOpen()) {
            m_PlanUnavailable = true;
            EndDialog(0);
            return TRUE;
        }
        RunGuarded(&frmSplash::UpgradeToThisVersion);
        RollBirthdays();
        DecideOnlineUpdate();
        SetUpWindowAndFonts();
        RunGuarded(&frmSplash::DetectFirstRun);
        if (m_PlanUnavailable) {
            EndDialog(0);
            return TRUE;
        }
        RunGuarded(&frmSplash::ReadUpdatedValue);
        RunGuarded(&frmSplash::UpgradeDatabases);
        RunGuarded(&frmSplash::TellUpgradeFailure);
        RunGuarded(&frmSplash::CountLaunch);
        ReadLastDownloadDate();
        StartCompanion();
        RepairCheckList();
    } catch (...) {
        WriteCrashLog("Splash", CString());
        // Nothing runs on without the plan.
        if (!g_MainConnection.IsOpen() || !g_AccountsConnection.IsOpen()) {
            m_PlanUnavailable = true;
            EndDialog(0);
        }
    }
    return TRUE;
}

void frmSplash::RunGuarded(void (frmSplash::*step)())
{
    try {
        (this->*step)();
    } catch (const CDbError& e) {
        // The database's own words say what went wrong.
        WriteCrashLog("Splash", BlankSqlLiterals(CString(std::string(e.what()))));
    } catch (...) {
        WriteCrashLog("Splash", CString());
    }
}

// Without "InstallPath" the planner installs itself first, so the databases
// are never looked for at the root of the file system. A missing plan is
// installed again and said so; a damaged one is told before anything opens
// it for writing. Start-up never goes on without both databases: whatever
// keeps one from opening is told, and the program ends unless the user
// tries again.
void frmSplash::OpenDatabases()
{
    m_ChooserOpen = false;
    m_PlanUnavailable = false;
    m_PlanRestored = false;
    m_DatabasesShipped = false;
    m_UpgradeFailed = false;
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    if (!CheckFoldersWritable()) {
        m_PlanUnavailable = true;
        return;
    }
    bool planReinstalled = false;
    m_InstallPath = CInstaller::EnsureInstalled(&planReinstalled, &m_DatabasesShipped);
    if (m_InstallPath.IsEmpty()) {
        CString folder = paths::Join(CInstaller::InstallFolder(), "Database");
        ShowStartNotice(CString::Formatted(kFolderNotWritable, folder,
                                           CFolderWriteCheck::ReasonText(CFolderWriteCheck::Result::Unusable)));
        m_PlanUnavailable = true;
        return;
    }
    CString database = paths::Join(m_InstallPath, "Database");
    CString plan = paths::Join(database, "Corvelle.mdb");
    CString accounts = paths::Join(database, "Accounts.mdb");
    if (!MakePlanSound(plan)) {
        m_PlanUnavailable = true;
        return;
    }
    ReplaceDamagedAccounts(accounts);
    if (planReinstalled)
        ShowStartNotice(CString::Formatted(kPlanReinstalled, plan));
    if (!OpenBothDatabases(plan, accounts)) {
        m_PlanUnavailable = true;
        return;
    }
    // A back up from an older version gains what this one reads.
    if (m_PlanRestored && !ApplySchemaFile())
        m_UpgradeFailed = true;
}

// Checked before anything is installed, so a folder that cannot be written
// leaves no half-made plan behind.
bool frmSplash::CheckFoldersWritable()
{
    CString settingsFile = registry::StoreFile();
    CString settingsFolder(std::filesystem::path(settingsFile.ToUtf8()).parent_path().string());
    CString planFolder = paths::Join(CInstaller::InstallFolder(), "Database");
    struct CWanted {
        CString folder;
        CFolderWriteCheck::Result result;
    } wanted[] = {
        {settingsFolder, CFolderWriteCheck::CheckWithFile(settingsFolder, settingsFile, 0)},
        {planFolder, CFolderWriteCheck::Check(planFolder, kRoomNeeded)},
    };
    for (const CWanted& w : wanted) {
        if (w.result != CFolderWriteCheck::Result::Writable) {
            ShowStartNotice(
                CString::Formatted(kFolderNotWritable, w.folder, CFolderWriteCheck::ReasonText(w.result)));
            return false;
        }
    }
    return true;
}

bool frmSplash::OpenBothDatabases(const CString& planPath, const CString& accountsPath)
{
    for (;;) {
        CString opening = planPath;
        try {
            g_MainConnection.Open(planPath.ToUtf8());
            opening = accountsPath;
            g_AccountsConnection.Open(accountsPath.ToUtf8());
            return true;
        } catch (const CDbError& e) {
            ReportDatabaseError(e);
            g_MainConnection.Close();
            g_AccountsConnection.Close();
            if (!e.IsBusy()) {
                ShowStartNotice(CString::Formatted(kNotOpened, opening, LastDatabaseError()));
                return false;
            }
            if (AskFileBusy(opening) != frmPlanBusy::CHOICE_TRY_AGAIN)
                return false;
        }
    }
}

bool frmSplash::ReadWhileBusy(const CString& path, const std::function<void()>& read)
{
    for (;;) {
        try {
            read();
            return true;
        } catch (const CDbError& e) {
            if (!e.IsBusy())
                throw;
            ReportDatabaseError(e);
            if (AskFileBusy(path) != frmPlanBusy::CHOICE_TRY_AGAIN)
                return false;
        }
    }
}

// A new version's definition files reach both databases before anything
// reads them.
void frmSplash::UpgradeToThisVersion()
{
    if (m_InstallPath.IsEmpty() || !g_MainConnection.IsOpen())
        return;
    if (CVersionUpgrade::Run(m_InstallPath) == CVersionUpgrade::Result::Failed)
        m_UpgradeFailed = true;
}

void frmSplash::TellUpgradeFailure()
{
    if (m_UpgradeFailed)
        ShowNotice(this, CVersionUpgrade::kFailed);
    m_UpgradeFailed = false;
}

void frmSplash::RollBirthdays()
{
    RollBirthdaysForward(g_MainConnection);
}

void frmSplash::DecideOnlineUpdate()
{
    m_OnlineUpdate = true;
    if (HasRunToday(g_MainConnection))
        m_OnlineUpdate = false;
    else
        g_FirstStartToday = true;
    m_StepRunning = false;
    m_Switcher.m_SwitchTicks = 0;
}

void frmSplash::SetUpWindowAndFonts()
{
    g_ClipboardText.Empty();
    m_UpdateStep = 1;
    SetWindowText("Orvanta: The Tressaline");
    CDialog::OnInitDialog();
    m_ProgressTicks = 0;
    g_DownloadDone = false;
    CreateSharedFonts();
    g_UpdateOffered = false;
    // Centred on the screen, and never off it.
    const CPoint place = CScreenArea::KeepOnScreen(CPoint(GetSystemMetrics(SM_CXSCREEN) / 2 - SPLASH_WIDTH / 2,
                                                          GetSystemMetrics(SM_CYSCREEN) / 2 - SPLASH_HEIGHT / 2),
                                                   CSize(SPLASH_WIDTH, SPLASH_HEIGHT));
    SetWindowPos(nullptr, place.x, place.y, SPLASH_WIDTH, SPLASH_HEIGHT, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A plan whose setting cannot be read is not taken for a new one: a busy
// plan is told, and any other failure ends the step before the first-start
// steps could run.
void frmSplash::DetectFirstRun()
{
    m_TitleScreenEntered = FIRST_RUN;
    int entered = FIRST_RUN;
    CString plan(g_MainConnection.Path());
    try {
        bool read = ReadWhileBusy(plan, [&entered] {
            entered = FIRST_RUN;
            for (const CSettingRow& row : CSettingsTable::Rows(g_MainConnection, "TitleScreenEntered"))
                entered = row.m_Value1.ToInt();
        });
        if (!read) {
            m_PlanUnavailable = true;
            return;
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        ShowStartNotice(CString::Formatted(kNotOpened, plan, LastDatabaseError()));
        m_PlanUnavailable = true;
        return;
    }
    m_TitleScreenEntered = entered;
}

void frmSplash::ReadUpdatedValue()
{
    m_Updated.Empty();
    RegReadString(kProgramKey, "Updated", &m_Updated);
}

// After an update, and on the first run, both databases are brought up to
// their definition files, and the online update runs whatever the day.
// Databases this start installed were built by this version's own upgrade
// from the same files, so they are current already.
void frmSplash::UpgradeDatabases()
{
    if (m_Updated != "1" && m_TitleScreenEntered != FIRST_RUN)
        return;
    m_OnlineUpdate = true;
    if (m_DatabasesShipped)
        return;
    bool main = UpgradeMainDatabase();
    bool accounts = UpgradeAccountsDatabase();
    if (g_MainConnection.IsOpen() && g_AccountsConnection.IsOpen() && !(main && accounts))
        m_UpgradeFailed = true;
}

void frmSplash::CountLaunch()
{
    RecordHit("Splash");
}

void frmSplash::ReadLastDownloadDate()
{
    CAccountsSettings accounts;
    CAccountsSettings::Read(accounts);
    g_LastUpdateYear = accounts.m_LastUpdatedYear;
    g_LastUpdateMonth = accounts.m_LastUpdatedMonth;
    g_LastUpdateDay = accounts.m_LastUpdatedDay;
    g_EyeFetched = false;
    g_ArticlesFetched = false;
}

void frmSplash::StartCompanion()
{
    CCompanionStarter::StartIfNotRunning(*m_Launcher, paths::ExecutableFolder());
}

// Items whose first reminder was never set remind on their due day.
void frmSplash::RepairCheckList()
{
    CStartupSettings::RepairUnsetReminders();
}
