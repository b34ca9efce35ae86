#pragma once
// The start-up online update behind the splash, one step per call: the
// usage report and the supplier adverts (together), geography, the latest
// version, the feature adverts with the download dates, then the end.

class frmSplash;

// The step named by the splash's m_UpdateStep. Never raises.
void RunSplashStep(frmSplash& splash);
// The usage report of step 1 (install report on a first run, then the
// counters of every Hits row).
void ReportInstallAndStats(frmSplash& splash);
// Step 4: the latest version from the version page into g_LatestVersion;
// 0 when the page cannot be read, unchanged when it holds no "#~".
void FetchLatestVersion();
// Names the installation, once, at the end of the first start.
void GenerateUniqueName();
