// The tool-button command table: which commands one press runs, in what
// order, and where the press ends.

#include "framework/CToolCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CPressCase {
    const char* hovered;  // buttons under the pointer, one letter each
    const char* disabled; // greyed-out buttons
    bool guard;           // what the condition of "D" says
    const char* ran;
    bool ended;
};

void AddButtons(CToolButtonBar& bar, const char* keys)
{
    int x = 100;
    for (const char* key = keys; *key; ++key, x += 30)
        bar.AddButton(CString(*key), 1, 2, 3, x, 4, 20, 19, 0, "", nullptr, 0);
}

} // namespace

TEST(ToolCommandsTest, APressRunsTheHoveredCommandsInOrderUntilOneEndsIt)
{
    const CPressCase cases[] = {
        {"", "", true, "", false},
        {"A", "", true, "a", false},
        {"AC", "", true, "ac", false},      // two going on: both, in table order
        {"AB", "", true, "ab", true},       // "B" ends the press before "C"
        {"BC", "", true, "b", true},
        {"AC", "A", true, "c", false},      // a greyed-out button is never pressed
        {"D", "", false, "", false},        // its condition does not hold: not tried
        {"DC", "", true, "d", true},
        {"E", "", true, "e", false},        // says it did nothing: the press goes on
        {"EF", "", true, "ef", true},       // says it acted
    };
    for (const CPressCase& c : cases) {
        CToolButtonBar bar;
        AddButtons(bar, "ABCDEF");
        for (const char* key = c.hovered; *key; ++key)
            bar.FindButton(CString(*key))->m_Hover = true;
        for (const char* key = c.disabled; *key; ++key)
            bar.SetButtonDisabled(CString(*key), true);
        std::string ran;
        CToolCommands commands;
        commands.Add("A", [&] { ran += "a"; })
            .AddLast("B", [&] { ran += "b"; })
            .AddLast("D", [&] { return c.guard; }, [&] { ran += "d"; })
            .Add("C", [&] { ran += "c"; })
            .AddLastIfDone("E", [&] { ran += "e"; return false; })
            .AddLastIfDone("F", [&] { ran += "f"; return true; });
        EXPECT_EQ(commands.Press(bar), c.ended) << c.hovered << " / " << c.disabled;
        EXPECT_EQ(ran, c.ran) << c.hovered << " / " << c.disabled;
    }
}

// A button is asked at its turn, after the commands before it have run, as
// a chain of tests would: a command that greys a later button out keeps
// that button's command from running in the same press.
TEST(ToolCommandsTest, EachButtonIsAskedWhenItsTurnComes)
{
    CToolButtonBar bar;
    AddButtons(bar, "AB");
    bar.FindButton("A")->m_Hover = true;
    bar.FindButton("B")->m_Hover = true;
    std::string ran;
    CToolCommands commands;
    commands.Add("A", [&] {
                ran += "a";
                bar.SetButtonDisabled("B", true);
            })
        .Add("B", [&] { ran += "b"; });
    EXPECT_FALSE(commands.Press(bar));
    EXPECT_EQ(ran, "a");
}

// A list's move buttons run only while the selected row has a neighbour
// that way, and move it by one.
TEST(ToolCommandsTest, ListMovesGoOnlyWhereTheSelectedRowHasANeighbour)
{
    struct CMoveCase {
        const char* key;
        int selected;
        const char* moved; // "" when nothing moved
    };
    const CMoveCase cases[] = {
        {"MoveUp", -1, ""},     {"MoveDown", -1, ""},   // nothing selected
        {"MoveUp", 0, ""},      {"MoveDown", 0, "0+1"}, // the first row
        {"MoveUp", 2, "2-1"},   {"MoveDown", 2, ""},    // the last of three
        {"MoveUp", 1, "1-1"},   {"MoveDown", 1, "1+1"},
    };
    for (const CMoveCase& c : cases) {
        CToolButtonBar bar;
        bar.AddButton("MoveUp", 1, 2, 3, 100, 4, 20, 19, 0, "", nullptr, 0);
        bar.AddButton("MoveDown", 1, 2, 3, 130, 4, 20, 19, 0, "", nullptr, 0);
        bar.FindButton(c.key)->m_Hover = true;
        std::string moved;
        CToolCommands commands;
        commands.AddListMoves([&] { return c.selected; }, [] { return 3; },
                              [&](int index, int step) { moved = std::to_string(index) + (step > 0 ? "+1" : "-1"); });
        EXPECT_EQ(commands.Press(bar), *c.moved != '\0') << c.key << " at " << c.selected;
        EXPECT_EQ(moved, c.moved) << c.key << " at " << c.selected;
    }
}
