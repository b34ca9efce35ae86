// A drop-down box on a form: the list opens under the box from a press on
// the arrow or from Down, a choice comes back into the box through the
// form's paint, Tab moves on to the next element, and the keys go back to
// the form once the list is closed.

#include "frmWidgetTestForm.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

namespace {

class FormDropDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
        m_Form.m_AddElements = [](frmBase& f) {
            CStringArray titles;
            for (const char* t : {"Mr", "Mrs", "Miss", "Dr"})
                titles.Add(t);
            f.AddDropDown("Title", 40, 80, 120, 19, titles);
            f.AddCheckBox("Invited", 40, 120, 15, 15);
        };
        m_Driver.Open(m_Form);
    }
    void TearDown() override
    {
        if (m_Form.GetSafeHwnd())
            m_Form.DestroyWindow();
    }

    CDropDownBox& Box() { return m_Form.m_DropDowns[0]; }
    CDropDownPopup& List() { return *Box().m_List; }
    bool ListShown() { return Box().m_ListCreated && List().IsWindowVisible(); }
    void PressArrow()
    {
        CPoint arrow(40 + 120 - 5, 80 + 9);
        m_Driver.MouseMove(arrow);
        m_Driver.Click(arrow);
        CWndDriver::RunUntil([&] { return ListShown(); });
    }

    frmWidgetTestForm m_Form{400, 300, false};
    CFormDriver m_Driver;
};

TEST_F(FormDropDownTest, APressOnTheArrowOpensTheListUnderTheBox)
{
    PressArrow();
    ASSERT_TRUE(ListShown());
    CRect list;
    List().GetWindowRect(&list);
    CPoint origin(40, 99);
    m_Form.ClientToScreen(&origin);
    EXPECT_EQ(CPoint(list.left, list.top), origin);
    EXPECT_EQ(list.Width(), 120);
    EXPECT_EQ(list.Height(), 4 * 17 + 6);
}

TEST_F(FormDropDownTest, AChosenRowComesBackIntoTheBox)
{
    PressArrow();
    CWndDriver list(&List());
    list.MouseMove(CPoint(30, 3 + 17 * 2 + 8));
    list.Click(CPoint(30, 3 + 17 * 2 + 8));
    CWndDriver::RunUntil([&] { return Box().m_Text == "Miss"; });
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Box().m_Text, CString("Miss"));
    EXPECT_EQ(List().m_Chosen, 0); // the form took the report
}

TEST_F(FormDropDownTest, TabClosesTheListAndTheFocusMovesOnWithTheKeysBackOnTheForm)
{
    Box().m_Focused = true;
    m_Driver.PressKey(VK_DOWN);
    CWndDriver::RunUntil([&] { return ListShown(); });
    ASSERT_TRUE(ListShown());
    CWndDriver list(&List());
    list.PressKey(VK_DOWN);
    list.PressKey(VK_TAB);
    CWndDriver::RunUntil([&] { return m_Form.m_CheckBoxes[0].m_Focused; });
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Box().m_Text, CString("Mrs"));
    EXPECT_FALSE(Box().m_Focused);
    ASSERT_TRUE(m_Form.m_CheckBoxes[0].m_Focused);
    m_Driver.PressKey(VK_SPACE, " ");
    EXPECT_TRUE(m_Form.m_CheckBoxes[0].m_Checked);
}

// The list holds the mouse while shown, so a press on the form arrives at
// the list, outside its own area.
TEST_F(FormDropDownTest, APressOutsideTheListClosesItWithoutAChoice)
{
    PressArrow();
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(CWnd::GetCapture(), &List());
    CPoint onForm(300, 250);
    m_Form.ClientToScreen(&onForm);
    List().ScreenToClient(&onForm);
    CWndDriver list(&List());
    list.MouseDown(onForm);
    list.MouseUp(onForm);
    CWndDriver::ProcessEvents();
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(List().m_Chosen, 0);
    EXPECT_TRUE(Box().m_Text.IsEmpty());
    EXPECT_NE(CWnd::GetCapture(), &List());
}

// Most drop-downs are on popups: the list works over a modal form too.
TEST(PopupDropDown, AChoiceWorksWhileThePopupRunsModally)
{
    CWndDriver::EnsureApp();
    CreateSharedFonts();
    frmWidgetTestForm popup(400, 300, true);
    popup.m_AddElements = [](frmBase& f) {
        CStringArray statuses;
        for (const char* s : {"Invited", "Accepted", "Declined"})
            statuses.Add(s);
        f.AddDropDown("InvitationStatus", 40, 80, 120, 19, statuses);
        f.AddAcceptCancelRow();
    };
    CString chosen;
    CWndDriver::RunModal(popup, [&](CDialog&) {
        CFormDriver form(&popup);
        CPoint arrow(40 + 120 - 5, 80 + 9);
        form.MouseMove(arrow);
        form.Click(arrow);
        CDropDownBox& box = popup.m_DropDowns[0];
        ASSERT_TRUE(CWndDriver::RunUntil([&] { return box.m_ListCreated && box.m_List->IsWindowVisible(); }));
        CWndDriver list(box.m_List.get());
        list.PressKey(VK_DOWN);
        list.PressKey(VK_RETURN);
        CWndDriver::RunUntil([&] { return !box.m_Text.IsEmpty(); });
        chosen = box.m_Text;
        form.ClickElement("Cancel");
    });
    EXPECT_EQ(chosen, CString("Accepted"));
}

} // namespace
