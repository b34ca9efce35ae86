#pragma once
// The way a user walks from the title screen to the reception menu: the
// big events disc, then the reception; from there to the catering screen.
// Each step's popups are closed.

#include "tests/support/CDesktop.h"

#include <string>

// The reception menu's window, or "" with the step that failed in failure.
inline std::string OpenReceptionMenu(const CDesktop& desktop, std::string& failure)
{
    std::string title = desktop.OpenTitleScreen();
    if (title.empty())
        return failure = "the title screen did not show", "";
    desktop.Click(title, 100, 200); // the big events disc
    std::string hub = desktop.WaitForWindow("Orvanta: Venues");
    if (hub.empty())
        return failure = "the big events hub did not show", "";
    desktop.ClosePopupsOver(hub);
    desktop.Click(hub, 96, 257); // the reception
    std::string menu = desktop.WaitForWindow("Orvanta: Reception Menu");
    if (menu.empty())
        return failure = "the reception menu did not show", "";
    desktop.ClosePopupsOver(menu);
    return menu;
}

// The catering screen's window, or "" with the step that failed in failure.
inline std::string OpenCateringScreen(const CDesktop& desktop, std::string& failure)
{
    std::string menu = OpenReceptionMenu(desktop, failure);
    if (menu.empty())
        return "";
    desktop.Click(menu, 41 + 100, 134 + 15); // "Catering"
    std::string catering = desktop.WaitForWindow("Orvanta: Catering Details");
    if (catering.empty())
        return failure = "the catering screen did not show", "";
    desktop.ClosePopupsOver(catering);
    return catering;
}
