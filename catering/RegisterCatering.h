#pragma once
// Registers the catering screen with the shell.

void RegisterCateringScreens();
