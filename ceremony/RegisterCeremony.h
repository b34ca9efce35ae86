#pragma once
// The ceremony planners' screens, registered with the shell's screen table
// by the planner's composition before the main window runs.

void RegisterCeremonyScreens();
