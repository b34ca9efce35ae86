/*
 * Backs the plan up, then downloads the update while a band picture widens with the download's
 * percentage, and ends the dialog with OK only if the download succeeded. The first paint queues
 * the backup and the start of the download. A 100 ms timer then repaints until the download
 * reports done, and the paint that sees this queues Finish once.
 */
#include "online/frmUpdateAvailable.h"

#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "online/CSetupDownload.h"
#include "platform/files/CPaths.h"
#include "shell/CStartupState.h"
#include "data/CPlanBackup.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

#include <algorithm>

namespace {

constexpr int WIDTH = 360;
constexpr int HEIGHT = 256;
constexpr int BAND_X = 2;
constexpr int BAND_Y = 44;
constexpr int BAND_WIDTH = 356;
constexpr int BAND_HEIGHT = 123;

} // namespace

frmUpdateAvailable::frmUpdateAvailable(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

int frmUpdateAvailable::BarWidth(int percent)
{
    // At 50 percent the band is 50 * 356 / 100 = 178 pixels wide; results below 0 are held to 0
    // and results above 356 are held to 356.
    return std::clamp(percent * BAND_WIDTH / 100, 0, BAND_WIDTH);
}

BOOL frmUpdateAvailable::OnInitDialog()
{
    // The shared done flag and percentage are reset before the first paint, so an earlier finished
    // download is not taken for this one.
    g_DownloadDone = false;
    m_StartPending = true;
    InitFramedPopup("Update Available", WIDTH, HEIGHT, CString(), 0, m_RightBand);
    m_Downloading = false;
    g_DownloadPercent = 0;
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = RGB(255, 255, 200);
    return TRUE;
}

void frmUpdateAvailable::OnPaintContent(CDC* dc)
{
    DrawBitmap(dc, IDB_UPDATEFACE, 0, 0, WIDTH, HEIGHT, 0, 0);
    if (!g_DownloadDone && m_Downloading)
        DrawBitmap(dc, IDB_UPDATEBAND, BAND_X, BAND_Y, BarWidth(g_DownloadPercent), BAND_HEIGHT, 0, 0);
    // The work runs right after the paint, never inside it.
    if (m_StartPending) {
        m_StartPending = false;
        RunAfterPaint([this] {
            if (AutosavePlan())
                StartDownload();
        });
    }
    if (g_DownloadDone && m_Downloading && !m_Finishing) {
        m_Finishing = true;
        RunAfterPaint([this] { Finish(); });
    }
}

// A consistent copy through the open connection; the notice follows every
// copy that succeeded. Without the copy the notice promises, no update.
bool frmUpdateAvailable::AutosavePlan()
{
    const CString backup = paths::Join(paths::Join(GetInstallPath(), "Database"), "Autosave.mdb");
    CPlanBackup planBackup;
    // The backup is tried a second time before the update is given up.
    if (!planBackup.BackUp(backup) && !planBackup.BackUp(backup)) {
        ShowNotice(this, kBackUpFailed);
        EndDialog(0);
        return false;
    }
    ShowNotice(this, kAutosaveNotice);
    return true;
}

void frmUpdateAvailable::StartDownload()
{
    RegWriteString(kProgramKey, "Updated", "1");
    m_Downloading = true;
    SetTimer(IDT_UPDATEDOWNLOAD, 100, nullptr);
    CSetupDownload::Instance().Start();
}

void frmUpdateAvailable::OnTimer(UINT_PTR id)
{
    if (id != IDT_UPDATEDOWNLOAD)
        return;
    // The last tick kills the timer but still repaints, so that paint sees the download done and
    // queues Finish.
    if (g_DownloadDone)
        KillTimer(IDT_UPDATEDOWNLOAD);
    Invalidate(FALSE);
}

void frmUpdateAvailable::Finish()
{
    m_Downloading = false;
    if (CSetupDownload::Instance().Succeeded()) {
        EndDialog(IDOK);
        return;
    }
    ShowNotice(this, kDownloadFailed);
    EndDialog(0);
}
