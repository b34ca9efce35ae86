#pragma once
// What the address book and the external documents screen share: the list
// panel with the three tabs above it (the summary, the address book, the
// external documents), the tab under a point, tool-button switches and the
// notice for a change that could not be stored.

#include "framework/frmBase.h"

// Empties the type-ahead text 500 ms after the last key.
constexpr UINT_PTR IDT_LIST_TYPEAHEAD = 11;

enum class ESiblingTab { None = -1, Summary = 0, AddressBook = 1, Documents = 2 };

// The panel (20,94)-(501,536) and the tabs, the current one in the panel's
// colour and two pixels taller.
void DrawSiblingTabs(CDC* dc, ESiblingTab current);
// The tab whose rectangle (edges included) holds the point.
ESiblingTab SiblingTabAt(CPoint point);
// Asks the switcher for the tab's screen; the address book gets "0" (no
// entry named).
void RequestSiblingScreen(const char* fromKey, ESiblingTab tab);

void EnableToolButton(frmBase& form, const char* key, bool enabled);

extern const char CHANGE_NOT_SAVED[];
