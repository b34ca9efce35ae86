#pragma once
// The budget's screens and popups, registered with the shell's tables.

void RegisterBudgetScreens();
