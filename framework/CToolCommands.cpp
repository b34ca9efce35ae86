/*
 * Builds and runs a screen's ordered table of tool commands. Every adder ends in Append, which
 * stores the key, an optional condition, and a run function whose result says whether the press
 * ends. Add wraps its command to return false, AddLast wraps it to return true, and AddLastIfDone
 * stores the caller's function as it is.
 */
#include "framework/CToolCommands.h"

#include <utility>

CToolCommands& CToolCommands::Append(const char* key, Condition when, Condition run)
{
    m_Entries.push_back({key, std::move(when), std::move(run)});
    return *this;
}

CToolCommands& CToolCommands::Add(const char* key, Command command)
{
    return Add(key, Condition(), std::move(command));
}

CToolCommands& CToolCommands::Add(const char* key, Condition when, Command command)
{
    return Append(key, std::move(when), [command = std::move(command)] {
        command();
        return false;
    });
}

CToolCommands& CToolCommands::AddLast(const char* key, Command command)
{
    return AddLast(key, Condition(), std::move(command));
}

CToolCommands& CToolCommands::AddLast(const char* key, Condition when, Command command)
{
    return Append(key, std::move(when), [command = std::move(command)] {
        command();
        return true;
    });
}

CToolCommands& CToolCommands::AddLastIfDone(const char* key, Condition command)
{
    return Append(key, Condition(), std::move(command));
}

CToolCommands& CToolCommands::AddListMoves(std::function<int()> selected, std::function<int()> count,
                                          std::function<void(int index, int step)> move)
{
    // MoveUp needs a row above, which means index 1 or more. MoveDown needs a selected row with a
    // row below it; with a count of 5, only indexes 0 to 3 qualify. selected() is called again
    // when the command runs.
    AddLast("MoveUp", [selected] { return selected() > 0; }, [selected, move] { move(selected(), -1); });
    return AddLast(
        "MoveDown",
        [selected, count] {
            const int index = selected();
            return index >= 0 && index < count() - 1;
        },
        [selected, move] { move(selected(), +1); });
}

bool CToolCommands::Press(CToolButtonBar& buttons) const
{
    for (const CEntry& entry : m_Entries) {
        // The hover test comes first, so a condition is evaluated only for a button that is usable
        // and under the pointer.
        if (!buttons.IsHovered(entry.m_Key) || (entry.m_When && !entry.m_When()))
            continue;
        if (entry.m_Run())
            return true;
    }
    return false;
}
