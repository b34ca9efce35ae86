#pragma once
// The reminder companion's program file, window title and the name of the
// lock it holds while it runs; the planner looks for all three.

inline const char* const kCompanionName = "OrvantaCheckList";
