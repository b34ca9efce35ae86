#pragma once
// The one place that knows every subsystem: each registers its screens and
// popups with the shell's tables before the main window runs.

void RegisterSubsystems();
