// The list screens' shared keys: which action each key runs, with and
// without Ctrl, and with the Edit and Delete buttons on or off.

#include "framework/CListKeys.h"

#include "platform/ui/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CKeyCase {
    UINT key;
    bool ctrl;
    bool buttonsOn;
    bool handled;
    const char* ran;
};

} // namespace

TEST(ListKeysTest, EachKeyRunsItsActionOnce)
{
    const CKeyCase cases[] = {
        {VK_DOWN, false, true, true, "next"},     {VK_UP, false, true, true, "previous"},
        {VK_DELETE, false, false, true, "delete"}, {VK_DOWN, true, true, true, "next"},
        {'E', true, true, true, "edit"},           {'X', true, true, true, "delete"},
        {'D', true, true, true, "delete"},
        {'E', true, false, true, ""},              {'D', true, false, true, ""},
        {'Q', true, true, true, ""},               {'E', false, true, false, ""},
        {VK_RETURN, false, true, false, ""},
    };
    for (const CKeyCase& c : cases) {
        CToolButtonBar bar;
        for (const char* key : {"Edit", "Delete"}) {
            bar.AddButton(key, 1, 2, 3, 100, 4, 20, 19, 0, "", nullptr, 0);
            bar.SetButtonDisabled(key, !c.buttonsOn);
        }
        std::string ran;
        CListKeyActions actions;
        actions.m_Next = [&ran] { ran += "next"; };
        actions.m_Previous = [&ran] { ran += "previous"; };
        actions.m_Delete = [&ran] { ran += "delete"; };
        actions.m_Edit = [&ran] { ran += "edit"; };
        EXPECT_EQ(CListKeys::Run(c.key, c.ctrl, bar, actions), c.handled) << c.key << " ctrl " << c.ctrl;
        EXPECT_EQ(ran, c.ran) << c.key << " ctrl " << c.ctrl;
    }
}

// A screen without an action for a key, or without Ctrl keys, leaves the
// key to the form.
TEST(ListKeysTest, KeysWithoutAnActionPassOn)
{
    CToolButtonBar bar;
    bar.AddButton("Delete", 1, 2, 3, 100, 4, 20, 19, 0, "", nullptr, 0);
    bool deleted = false;
    CListKeyActions deleteOnly;
    deleteOnly.m_Delete = [&deleted] { deleted = true; };
    EXPECT_FALSE(CListKeys::Run(VK_DOWN, false, bar, deleteOnly));
    EXPECT_FALSE(CListKeys::Run('D', true, bar, deleteOnly));
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(CListKeys::Run(VK_DELETE, false, bar, deleteOnly));
    EXPECT_TRUE(deleted);
}
