#pragma once
// The last pointer position seen by a form's mouse-move handling (client
// pixels); a text box under the pointer stores it relative to itself.

extern int g_MouseX;
extern int g_MouseY;
