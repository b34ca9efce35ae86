#pragma once
// Offered by the title screen when the web site knows a newer version and
// a signing key is configured: backs the plan up as "Autosave", downloads
// the setup program with its signature while the band picture fills in,
// and ends with OK once both arrived whole. The title screen then hands
// the setup over only if its signature verifies.

#include "framework/frmBase.h"

constexpr UINT_PTR IDT_UPDATEDOWNLOAD = 51;
constexpr UINT IDB_UPDATEFACE = 927;
constexpr UINT IDB_UPDATEBAND = 926;

class frmUpdateAvailable : public frmBase {
public:
    static constexpr const char* kAutosaveNotice =
        "Your working wedding plan has been backed up under the name 'Autosave'.\r\n\r\nIn the unlikely event that "
        "this update causes any issues with your current wedding plan, click on the 'Load/Save' menu item on the "
        "right of your homepage and restore the back up named 'Autosave'.";
    static constexpr const char* kBackUpFailed =
        "Your working wedding plan could not be backed up, so the update has not been downloaded.";
    static constexpr const char* kDownloadFailed = "The update could not be downloaded. Please try again later.";

    explicit frmUpdateAvailable(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;

    // The width of the band uncovered: at most 356 pixels.
    static int BarWidth(int percent);

    bool m_StartPending = false;
    bool m_Downloading = false;

private:
    bool AutosavePlan();
    void StartDownload();
    void Finish();
    bool m_Finishing = false;
};
