#pragma once
// The guest side's screens, registered with the shell's screen table.

void RegisterGuestScreens();
