// Start-up's checks of the plan and accounts files, before either is opened
// for writing: a damaged plan is told and left alone until the user chooses
// to restore a back up or start a new plan, and either way it is kept.

#include "shell/frmSplash.h"

#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/files/DurableRename.h"
#include "shell/frmDamagedPlan.h"
#include "shell/frmPlanBusy.h"
#include "data/CInstaller.h"
#include "data/CPlanBackup.h"
#include "data/CPlanFile.h"

#include <filesystem>

namespace {

// Puts a file moved aside back where it was.
void PutBack(const CString& moved, const CString& path)
{
    std::error_code ec;
    files::RenameDurably(moved.ToUtf8(), path.ToUtf8(), ec);
}

} // namespace

void frmSplash::ShowStartNotice(const CString& message)
{
    CreateSharedFonts();
    ShowNotice(this, message);
}

int frmSplash::AskDamagedPlan(const CString& planPath)
{
    CreateSharedFonts();
    frmDamagedPlan notice(planPath, this);
    return notice.DoModal();
}

CString frmSplash::ChooseBackUp()
{
    CFileDialog dialog(TRUE, CString(), CString(), 0, CPlanBackup::kRestoreFilter, this);
    dialog.m_ofn.lpstrTitle = CPlanBackup::kRestoreDialogTitle;
    dialog.m_ofn.lpstrInitialDir = CPlanBackup::DatabaseFolder();
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

int frmSplash::AskFileBusy(const CString& path)
{
    CreateSharedFonts();
    frmPlanBusy notice(path, this);
    return notice.DoModal();
}

// A plan that another program holds is not called damaged, nor opened: the
// user is told and chooses to try again or to quit.
bool frmSplash::MakePlanSound(const CString& planPath)
{
    for (;;) {
        CPlanFile::State state = CPlanFile::CheckPlan(planPath);
        if (state == CPlanFile::State::Sound)
            return true;
        if (state == CPlanFile::State::Damaged)
            break;
        if (AskFileBusy(planPath) != frmPlanBusy::CHOICE_TRY_AGAIN)
            return false;
    }
    for (;;) {
        int choice = AskDamagedPlan(planPath);
        if (choice == frmDamagedPlan::CHOICE_NEW_PLAN)
            return StartNewPlan(planPath);
        if (choice != frmDamagedPlan::CHOICE_RESTORE)
            return false;
        if (RestoreInPlace(planPath))
            return true;
    }
}

// False brings the user back to the choice.
bool frmSplash::RestoreInPlace(const CString& planPath)
{
    CString backUp = ChooseBackUp();
    if (backUp.IsEmpty())
        return false;
    if (CPlanFile::CheckPlan(backUp) != CPlanFile::State::Sound) {
        ShowStartNotice(CPlanBackup::kNotAPlan);
        return false;
    }
    CString moved = CPlanFile::MoveAside(planPath);
    if (moved.IsEmpty()) {
        ShowStartNotice(kPlanNotReplaced);
        return false;
    }
    if (!CPlanFile::CopyDatabase(backUp, planPath)) {
        PutBack(moved, planPath);
        ShowStartNotice(CPlanBackup::kRestoreFailed);
        return false;
    }
    m_PlanRestored = true;
    m_DatabasesShipped = false; // the back up may come from an older version
    ShowStartNotice(CPlanBackup::kRestoreSuccessful);
    return true;
}

bool frmSplash::StartNewPlan(const CString& planPath)
{
    CString moved = CPlanFile::MoveAside(planPath);
    if (moved.IsEmpty()) {
        ShowStartNotice(kPlanNotReplaced);
        return false;
    }
    if (!CInstaller::InstallInto(m_InstallPath)) {
        std::error_code ec;
        std::filesystem::remove(planPath.ToUtf8(), ec);
        PutBack(moved, planPath);
        ShowStartNotice(kPlanNotReplaced);
        return false;
    }
    ShowStartNotice(CString::Formatted(kNewPlanStarted, moved));
    return true;
}

// The accounts database holds no plan: a damaged one is kept aside and the
// shipped one takes its place, with a notice.
void frmSplash::ReplaceDamagedAccounts(const CString& accountsPath)
{
    if (CPlanFile::CheckAccounts(accountsPath) != CPlanFile::State::Damaged)
        return;
    CString moved = CPlanFile::MoveAside(accountsPath);
    if (moved.IsEmpty())
        return;
    if (!CInstaller::InstallInto(m_InstallPath)) {
        std::error_code ec;
        std::filesystem::remove(accountsPath.ToUtf8(), ec);
        PutBack(moved, accountsPath);
        return;
    }
    ShowStartNotice(CString::Formatted(kAccountsReplaced, moved));
}
