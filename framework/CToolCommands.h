#pragma once
// A screen's tool-button commands by button key, in the order the screen
// tries them on a press. Each press walks the table once: the command of a
// button that is usable and under the pointer runs, and a command marked
// last ends the press there, so what follows it is not tried. A button is
// asked whether it is pressed only when its turn comes, after the commands
// before it have run.

#include "framework/CToolButtonBar.h"

#include <functional>
#include <vector>

class CToolCommands {
public:
    using Command = std::function<void()>;
    using Condition = std::function<bool()>;

    // The command runs and the press goes on.
    CToolCommands& Add(const char* key, Command command);
    // Tried only while the condition holds.
    CToolCommands& Add(const char* key, Condition when, Command command);
    // The command runs and the press ends.
    CToolCommands& AddLast(const char* key, Command command);
    CToolCommands& AddLast(const char* key, Condition when, Command command);
    // The command runs; the press ends when it says it acted.
    CToolCommands& AddLastIfDone(const char* key, Condition command);
    // A list's "MoveUp" and "MoveDown": each moves the selected row one
    // place (move(index, -1 or +1)) and ends the press, tried only while the
    // row has a neighbour that way.
    CToolCommands& AddListMoves(std::function<int()> selected, std::function<int()> count,
                                std::function<void(int index, int step)> move);

    // One press; true when a command ended it.
    bool Press(CToolButtonBar& buttons) const;

private:
    struct CEntry {
        CString m_Key;
        Condition m_When;  // empty: always tried
        Condition m_Run;   // true: the press ends
    };
    CToolCommands& Append(const char* key, Condition when, Condition run);

    std::vector<CEntry> m_Entries;
};
