#pragma once
// Registers the online subsystem with the shell: the start-up online
// update behind the splash, and the popups and screens of this folder.

void RegisterOnline();
