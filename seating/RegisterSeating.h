#pragma once
// Registers the seating plan screen with the shell.

void RegisterSeatingScreens();
