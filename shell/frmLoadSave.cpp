/*
 * Builds the Load and Save popup and runs its two commands. Initialisation frames the popup and
 * adds its Back Up and Restore buttons, and the paint draws the back-up note with a two-tone rule
 * above those buttons. Each command asks for a file, gives a CPlanBackup a frmCopyProgress runner
 * owned by this window, and shows one notice for each result the copy returns.
 */
#include "shell/frmLoadSave.h"

#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/frmConfirm.h"
#include "platform/dialogs/CFileDialog.h"
#include "data/CPlanBackup.h"
#include "data/UsageCounters.h"
#include "shell/frmCopyProgress.h"

namespace {

// The dark line is drawn at row 163 and the light one at row 164, so together they form a
// two-pixel etched rule.
constexpr COLORREF RULE_DARK = RGB(149, 173, 206);
constexpr COLORREF RULE_LIGHT = RGB(200, 225, 255);

} // namespace

frmLoadSave::frmLoadSave(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmLoadSave::OnInitDialog()
{
    RecordHit("LoadSave");
    InitFramedPopup("Load And Save", WIDTH, HEIGHT, "LOAD & SAVE", 13, 13);
    // The flag keeps a repeated initialisation from adding the two buttons a second time.
    if (!m_ElementsCreated) {
        // The buttons sit just under the rule. The second starts at 353 + 72 + 4 = 429 and ends at
        // 501, inside the width of 521.
        AddPushButton("Back Up", 353, 169, 72, 22);
        AddPushButton("Restore", 429, 169, 72, 22);
        m_ElementsCreated = true;
    }
    return TRUE;
}

void frmLoadSave::OnTimer(UINT_PTR) {}

void frmLoadSave::OnPaintContent(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    // The note wraps within x 27 to 500 and ends at y 157, above the rule at 163.
    CRect note(27, 79, 500, 157);
    dc->DrawText(CPlanBackup::kNote, &note, DT_LEFT | DT_WORDBREAK);
    dc->SelectObject(oldFont);
    dc->FillSolidRect(13, 163, 494, 1, RULE_DARK);
    dc->FillSolidRect(13, 164, 494, 1, RULE_LIGHT);
}

// Both dialogs start in the folder of the working plan; the program's own
// working folder is left alone. The copies run off the window's thread
// while their wait shows (frmCopyProgress).
void frmLoadSave::OnBackUp()
{
    // FALSE makes this a save dialog. Replacing an existing file is confirmed first, and the
    // default extension is added when the name has none.
    CFileDialog dialog(FALSE, CPlanBackup::kDefaultExtension, CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       CPlanBackup::kBackUpFilter, this);
    dialog.m_ofn.lpstrInitialDir = CPlanBackup::DatabaseFolder();
    // On cancel, nothing is copied and no notice is shown.
    if (dialog.DoModal() != IDOK)
        return;
    CPlanBackup backup;
    backup.SetCopyRunner(frmCopyProgress::Runner("Back Up", frmCopyProgress::kBackingUp, this));
    // Each of the four results has its own notice, so a refused or failed back-up is told rather
    // than passed over.
    switch (backup.BackUpTo(dialog.GetPathName())) {
    case CPlanBackup::BackUpResult::Copied:
        ShowNotice(this, CPlanBackup::kBackUpSuccessful);
        break;
    case CPlanBackup::BackUpResult::OntoWorkingPlan:
        ShowNotice(this, CPlanBackup::kBackUpOntoPlan);
        break;
    case CPlanBackup::BackUpResult::OntoOwnFile:
        ShowNotice(this, CPlanBackup::kBackUpOntoOwnFile);
        break;
    case CPlanBackup::BackUpResult::Failed:
        ShowNotice(this, CPlanBackup::kBackUpFailed);
        break;
    }
}

void frmLoadSave::OnRestore()
{
    // TRUE makes this an open dialog, with no default extension and no flags.
    CFileDialog dialog(TRUE, CString(), CString(), 0, CPlanBackup::kRestoreFilter, this);
    dialog.m_ofn.lpstrTitle = CPlanBackup::kRestoreDialogTitle;
    dialog.m_ofn.lpstrInitialDir = CPlanBackup::DatabaseFolder();
    if (dialog.DoModal() != IDOK)
        return;

    // The question comes after the file is chosen, so declining it leaves the working plan
    // untouched.
    frmConfirm confirm(nullptr);
    confirm.m_Message = CPlanBackup::kRestoreQuestion;
    if (confirm.DoModal() != IDOK)
        return;

    CPlanBackup backup;
    backup.SetCopyRunner(frmCopyProgress::Runner("Restore", frmCopyProgress::kRestoring, this));
    // Each of the four restore results maps to exactly one notice.
    switch (backup.Restore(dialog.GetPathName())) {
    case CPlanBackup::RestoreResult::Restored:
        ShowNotice(this, CPlanBackup::kRestoreSuccessful);
        break;
    case CPlanBackup::RestoreResult::NotAPlan:
        ShowNotice(this, CPlanBackup::kNotAPlan);
        break;
    case CPlanBackup::RestoreResult::NotUpgraded:
        ShowNotice(this, CPlanBackup::kNotUpgraded);
        break;
    case CPlanBackup::RestoreResult::Failed:
        ShowNotice(this, CPlanBackup::kRestoreFailed);
        break;
    }
}
