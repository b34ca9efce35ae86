#pragma once
// The keys every list screen shares, read in one place: Down and Up move
// the selection, Delete removes the selected row; with Ctrl held, E edits
// the selected row and X or D remove it, each only while its tool button
// ("Edit", "Delete") is enabled, whatever the letter's case. Any other key
// with Ctrl does nothing, so it never reaches the type-ahead search.

#include "framework/CToolButtonBar.h"
#include "platform/types/WinTypes.h"

#include <functional>

struct CListKeyActions {
    std::function<void()> m_Next;     // Down
    std::function<void()> m_Previous; // Up
    std::function<void()> m_Delete;   // Delete, and Ctrl+X or Ctrl+D
    std::function<void()> m_Edit;     // Ctrl+E; empty: the screen has no Ctrl keys
};

class CListKeys {
public:
    // Runs the key's action; false when the key is none of these (or its
    // action is empty), so the screen goes on with it.
    static bool Run(UINT key, bool ctrlDown, CToolButtonBar& buttons, const CListKeyActions& actions);
    // A letter key's code ('A' to 'Z') as its small letter; others as they are.
    static UINT LowerLetter(UINT key);
};
