#pragma once
// The main window: the splash picture while start-up runs, then hidden for
// the rest of the program run as the owner of every screen. Its
// initialisation opens the databases and prepares the run, one guarded step
// after another; its paints drive the start-up online update and the
// country chooser; timer 1 moves the progress dots on and asks for the
// title screen; timer 13 is the screen switcher. The program ends when its
// modal loop ends.

#include "platform/ui/CDialog.h"
#include "shell/CScreenSwitcher.h"
#include "data/CProgramLauncher.h"

#include <functional>
#include <memory>

class frmBase;

constexpr UINT_PTR IDT_SPLASHPROGRESS = 1;
constexpr UINT_PTR IDT_SCREENSWITCH = 13;
constexpr int SPLASH_WIDTH = 560;
constexpr int SPLASH_HEIGHT = 360;
constexpr int FIRST_RUN = 9999; // TitleScreenEntered before the title screen was ever shown
constexpr int PROGRESS_DONE = 10;

class frmSplash : public CDialog {
public:
    // Start-up's notices of the plan and accounts files.
    static constexpr const char* kPlanReinstalled =
        "Your wedding plan could not be found:\r\n\r\n%s\r\n\r\nOrvanta has put a new, empty plan in its "
        "place. If you have a back up of your plan, you can restore it from the Load and Save screen.";
    static constexpr const char* kNewPlanStarted =
        "A new, empty wedding plan has been started. The damaged plan has been kept as:\r\n\r\n%s";
    static constexpr const char* kPlanNotReplaced =
        "Orvanta could not put a new plan in place of the damaged one, so the damaged plan has been left as it "
        "was. Please make sure the folder "
        "of the plan can be written to, and start Orvanta again.";
    static constexpr const char* kNotOpened =
        "Orvanta could not open this file, so it cannot start:\r\n\r\n%s\r\n\r\n%s\r\n\r\nNothing has been "
        "changed.";
    static constexpr const char* kFolderNotWritable =
        "Orvanta cannot write to this folder, so it cannot keep your wedding plan or its settings:\r\n\r\n%s"
        "\r\n\r\n%s Please make room or allow the folder to be written to, and start Orvanta again.";
    // Room a start needs in the plan's folder: the shipped files and a
    // journal beside the plan.
    static constexpr unsigned long long kRoomNeeded = 8ull * 1024 * 1024;
    static constexpr const char* kAccountsReplaced =
        "Orvanta could not read its accounts file, which may be damaged. It has been kept as:\r\n\r\n%s\r\n\r\n"
        "and a new one has been put in its place. Your wedding plan is not affected.";

    explicit frmSplash(CWnd* parent = nullptr);
    ~frmSplash() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    // The window manager cannot close the main window, and clicks do nothing.
    void OnClose() override {}
    void OnLButtonDown(UINT, CPoint) override {}

    // --- start-up progress
    void AdvanceProgress();
    void OnProgressTick(); // timer 1
    // The online step named by m_UpdateStep; leaves the window invalidated.
    void RunOnlineUpdateStep();
    void GenerateUniqueName();

    // --- members, in the order the rest of the system knows them
    int m_Progress = 1;
    int m_TitleScreenEntered = FIRST_RUN;
    bool m_ChooserOpen = false;
    std::unique_ptr<frmBase> m_Welcome; // the country chooser while it is open
    bool m_StepRunning = false;
    bool m_OnlineUpdate = false;
    int m_UpdateStep = 1;
    int m_ProgressTicks = 0;
    int m_AdRecordsRead = 0;
    int m_ServerDay = 0;
    int m_ServerMonth = 0;
    int m_ServerYear = 0;
    int m_AdRecordsPerDot = 1;
    bool m_AdDownloadActive = false;
    int m_AdsExpected = 0;       // the supplier-advert reply's count
    CString m_FeatureAdsReply;   // the feature-advert records not yet stored
    // Which downloads of this start were read to their end: only those move
    // their download dates on.
    bool m_GeographyRead = false;
    bool m_SupplierAdsRead = false;
    bool m_FeatureAdsRead = false;
    int m_TimersStarted = 0;
    CString m_InstallPath;
    CString m_Updated; // the registry value "Updated" read at start-up
    bool m_UpgradeFailed = false;
    // The plan could not be read or opened (damaged, held by another
    // program, its folder not writable) and the user chose no way on: the
    // program ends at once and leaves the files as they are.
    bool m_PlanUnavailable = false;
    bool m_PlanRestored = false; // a back up took the damaged plan's place
    // This start installed both databases as this version ships them.
    bool m_DatabasesShipped = false;
    CScreenSwitcher m_Switcher;
    // Starts the companion; tests put a fake here.
    IProgramLauncher* m_Launcher = &m_ProgramLauncher;

protected:
    // The initialisation steps, in order. Those run through RunGuarded
    // record their failure in the crash log and the next step runs; any
    // other failure ends the initialisation there.
    virtual void OpenDatabases();
    virtual void UpgradeToThisVersion();
    virtual void RollBirthdays();
    virtual void DecideOnlineUpdate();
    virtual void SetUpWindowAndFonts();
    virtual void DetectFirstRun();
    virtual void ReadUpdatedValue();
    virtual void UpgradeDatabases();
    // One notice when either upgrade left a database as it was.
    virtual void TellUpgradeFailure();
    virtual void CountLaunch();
    virtual void ReadLastDownloadDate();
    virtual void StartCompanion();
    virtual void RepairCheckList();

    // The user's answer to a damaged plan (frmDamagedPlan::Choice) and the
    // back up chosen to restore (empty when none); tests answer here.
    virtual int AskDamagedPlan(const CString& planPath);
    virtual CString ChooseBackUp();
    // The user's answer to a file another program holds
    // (frmPlanBusy::Choice); tests answer here.
    virtual int AskFileBusy(const CString& path);

private:
    void RunGuarded(void (frmSplash::*step)());
    // The splash picture and the frame strips of the first window after it
    // are decoded beside the start-up steps.
    void PreloadBitmaps();
    void PaintSplash(CDC& target);
    void RunCountryStep();
    void RunCountryChooser();
    void RaiseProgress(int progress);
    // Start-up's checks of the two files before they are opened
    // (frmSplashPlanCheck.cpp). False when the plan stays unreadable.
    bool MakePlanSound(const CString& planPath);
    bool RestoreInPlace(const CString& planPath);
    bool StartNewPlan(const CString& planPath);
    void ReplaceDamagedAccounts(const CString& accountsPath);
    // Both databases open, or false when the user quit (a file held by
    // another program) or was told that one cannot be opened.
    bool OpenBothDatabases(const CString& planPath, const CString& accountsPath);
    // False when the settings folder or the plan's folder cannot be written
    // (the user has been told why).
    bool CheckFoldersWritable();
    // Runs a read of start-up until it succeeds; while another program
    // holds the file the user chooses to try again or to quit (false).
    bool ReadWhileBusy(const CString& path, const std::function<void()>& read);
    // A notice of start-up, shown before the splash has its fonts.
    void ShowStartNotice(const CString& message);

    CProgramLauncher m_ProgramLauncher;
};
