#pragma once
// The wedding summary and check list screens reach the switcher, and the
// country chooser the splash, through this one routine, which the planner
// calls before its main window runs.

void RegisterSummaryScreens();
