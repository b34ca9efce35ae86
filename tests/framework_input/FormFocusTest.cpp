// Keyboard focus of the form base: the initial focus, Tab and Shift+Tab by
// tab index with wrap-around, and the keys the focused element takes.

#include "frmInputTestForm.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Tab indexes follow the order of adding: Name 0, Agree 1, Kind 2,
// Hidden 3 (a hidden check box), Count 4, Off 5 (a disabled text box).
void AddInputs(frmInputTestForm& f)
{
    f.AddTextBox("Name", 40, 80, 150, 20);
    f.AddCheckBox("Agree", 40, 110, 14, 14);
    f.AddDropDown("Kind", 40, 130, 150, 19, CStringArray());
    f.AddCheckBox("Hidden", 40, 160, 14, 14);
    f.m_CheckBoxes[1].m_Visible = false;
    f.AddSpinBox("Count", 40, 190, 60, 20);
    f.AddTextBox("Off", 40, 220, 150, 20);
    f.m_TextBoxes[1].m_Enabled = 0;
}

// The keys of the focused elements, in tab order; one expected.
std::vector<CString> Focused(frmInputTestForm& f)
{
    std::vector<std::pair<int, CString>> marked;
    for (CTextBox& e : f.m_TextBoxes)
        if (e.m_Focused)
            marked.emplace_back(e.m_TabIndex, e.m_Key);
    for (CDropDownBox& e : f.m_DropDowns)
        if (e.m_Focused)
            marked.emplace_back(e.m_TabIndex, e.m_Key);
    for (CCheckBox& e : f.m_CheckBoxes)
        if (e.m_Focused)
            marked.emplace_back(e.m_TabIndex, e.m_Key);
    for (CSpinBox& e : f.m_SpinBoxes)
        if (e.m_Focused)
            marked.emplace_back(e.m_TabIndex, e.m_Key);
    std::sort(marked.begin(), marked.end());
    std::vector<CString> keys;
    for (auto& m : marked)
        keys.push_back(m.second);
    return keys;
}

class FormFocusTest : public ::testing::Test {
protected:
    void SetUp() override { CWndDriver::EnsureApp(); }
    CFormDriver m_Driver;
};

} // namespace

TEST_F(FormFocusTest, TabWalksShownElementsAndWrapsShiftTabWalksAll)
{
    frmInputTestForm form(false);
    form.m_Elements = AddInputs;
    m_Driver.Open(form);
    form.SetInitialFocus();
    ASSERT_EQ(Focused(form), std::vector<CString>{"Name"});
    EXPECT_TRUE(form.m_TextBoxes[0].m_SelectAllRequest);

    // Tab skips the hidden check box and the disabled text box.
    std::vector<CString> forward;
    for (int i = 0; i < 5; ++i) {
        m_Driver.PressKey(VK_TAB);
        ASSERT_EQ(Focused(form).size(), 1u);
        forward.push_back(Focused(form)[0]);
    }
    EXPECT_EQ(forward, (std::vector<CString>{"Agree", "Kind", "Count", "Name", "Agree"}));
    EXPECT_TRUE(form.m_KeyUsed);

    // Shift+Tab goes back through every element, shown or not, wrapping
    // from the lowest index to the highest.
    std::vector<CString> backward;
    for (int i = 0; i < 7; ++i) {
        m_Driver.PressKey(VK_TAB, "", MK_SHIFT);
        ASSERT_EQ(Focused(form).size(), 1u);
        backward.push_back(Focused(form)[0]);
    }
    EXPECT_EQ(backward, (std::vector<CString>{"Name", "Off", "Count", "Hidden", "Kind", "Agree", "Name"}));

    // A text box reached by Tab shows all its text selected.
    form.m_TextBoxes[0].m_SelectAllRequest = 0;
    m_Driver.PressKey(VK_TAB, "", MK_SHIFT); // to Off
    m_Driver.PressKey(VK_TAB);               // wraps to Name
    EXPECT_EQ(Focused(form), std::vector<CString>{"Name"});
    EXPECT_TRUE(form.m_TextBoxes[0].m_SelectAllRequest);
    form.DestroyWindow();
}

TEST_F(FormFocusTest, TheFocusedElementTakesOtherKeys)
{
    frmInputTestForm form(false);
    form.m_Elements = AddInputs;
    m_Driver.Open(form);

    // No element focused: the key is not used.
    m_Driver.PressKey(VK_SPACE, " ");
    EXPECT_FALSE(form.m_KeyUsed);

    ASSERT_TRUE(m_Driver.ClickElement("Agree")); // ticks and takes the focus
    ASSERT_EQ(Focused(form), std::vector<CString>{"Agree"});
    ASSERT_TRUE(form.m_CheckBoxes[0].m_Checked);
    m_Driver.PressKey(VK_SPACE, " ");
    EXPECT_TRUE(form.m_KeyUsed);
    EXPECT_FALSE(form.m_CheckBoxes[0].m_Checked);

    // Typing reaches the text box the press focused, and only it.
    ASSERT_TRUE(m_Driver.TypeInto("Name", "Ann"));
    EXPECT_EQ(Focused(form), std::vector<CString>{"Name"});
    EXPECT_EQ(form.m_TextBoxes[0].m_Text, "Ann");
    EXPECT_TRUE(form.m_TextBoxes[1].m_Text.IsEmpty());
    EXPECT_FALSE(form.m_CheckBoxes[0].m_Checked); // the space before went to the box

    // A press elsewhere clears the focus.
    m_Driver.MouseMove(CPoint(300, 250));
    m_Driver.Click(CPoint(300, 250));
    EXPECT_TRUE(Focused(form).empty());
    form.DestroyWindow();
}

TEST_F(FormFocusTest, InitialFocusGoesToTheLowestIndexBelow999)
{
    struct Case {
        std::vector<int> indexes; // Name, Agree, Kind, Hidden, Count, Off
        std::vector<CString> focused;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, {"Name"}},
        {{7, 6, 5, 3, 4, 9}, {"Hidden"}},    // hidden elements count here
        {{999, 1000, 5000, 999, 9999, 999}, {}},
        {{4, 3, 3, 8, 3, 9}, {"Kind"}},       // a tie goes to the kind met first
        {{4, 3, 8, 8, 3, 3}, {"Off"}},        // text boxes come first
    };
    for (const Case& c : cases) {
        frmInputTestForm form(false);
        form.m_Elements = [&](frmInputTestForm& f) {
            AddInputs(f);
            f.m_TextBoxes[0].m_TabIndex = c.indexes[0];
            f.m_CheckBoxes[0].m_TabIndex = c.indexes[1];
            f.m_DropDowns[0].m_TabIndex = c.indexes[2];
            f.m_CheckBoxes[1].m_TabIndex = c.indexes[3];
            f.m_SpinBoxes[0].m_TabIndex = c.indexes[4];
            f.m_TextBoxes[1].m_TabIndex = c.indexes[5];
        };
        m_Driver.Open(form);
        form.SetInitialFocus();
        EXPECT_EQ(Focused(form), c.focused) << c.indexes[0] << " " << c.indexes[1];
        form.DestroyWindow();
    }
}

TEST_F(FormFocusTest, TabNeverMovesTo9999AndAboveAndADropDownMovesOnByRequest)
{
    frmInputTestForm form(false);
    form.m_Elements = [](frmInputTestForm& f) {
        AddInputs(f);
        f.m_SpinBoxes[0].m_TabIndex = 9999;
    };
    m_Driver.Open(form);
    form.SetInitialFocus();
    m_Driver.PressKey(VK_TAB);
    m_Driver.PressKey(VK_TAB);
    ASSERT_EQ(Focused(form), std::vector<CString>{"Kind"});
    form.OnFocusNext(); // as the drop-down list does when closed by Tab
    EXPECT_EQ(Focused(form), std::vector<CString>{"Name"});
    form.OnFocusNext(); // no drop-down has the focus: nothing moves
    EXPECT_EQ(Focused(form), std::vector<CString>{"Name"});
    form.DestroyWindow();
}
