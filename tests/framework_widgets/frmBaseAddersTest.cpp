// The element adders: tab indexes in the order of adding, where a drop-down
// list opens, the accept-cancel row for popups of several sizes, clearing
// the focus, and the small text helpers.

#include "frmWidgetTestForm.h"

#include "framework/CSharedFonts.h"
#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

namespace {

// Each Open builds a new frmWidgetTestForm whose adder lambda runs once during its dialog setup.
// TearDown destroys the window the last Open left.
class AddersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
    }
    void TearDown() override
    {
        if (m_Form && m_Form->GetSafeHwnd())
            m_Form->DestroyWindow();
    }
    frmWidgetTestForm& Open(int width, int height, std::function<void(frmBase&)> add)
    {
        // A new Open replaces m_Form, which is why the looped test destroys each window before it
        // opens the next form.
        m_Form = std::make_unique<frmWidgetTestForm>(width, height);
        m_Form->m_AddElements = std::move(add);
        m_Driver.Open(*m_Form);
        return *m_Form;
    }

    std::unique_ptr<frmWidgetTestForm> m_Form;
    CFormDriver m_Driver;
};

TEST_F(AddersTest, InputElementsTakeTabIndexesInTheOrderOfAdding)
{
    // Only the text box, drop-down, check box, spin box and icon dropper take tab indexes,
    // numbered 0 to 4 in the order they were added. The label, separator and push button take
    // none, so m_NextElementId ends at 5.
    frmBase& form = Open(400, 300, [](frmBase& f) {
        f.AddTextBox("Name", 20, 80, 200, 19);
        f.AddLabel("Name", 20, 60, 0);
        f.AddDropDown("Title", 20, 110, 100, 19, CStringArray());
        f.AddSeparator("HORIZONTAL", 14, 140, 300);
        f.AddCheckBox("Invited", 20, 150, 15, 15);
        f.AddSpinBox("Width", 20, 180, 40, 23);
        f.AddPushButton("OK", 300, 250, 66, 22);
        f.AddIconDropper("Icon", 200, 180, 30, 30);
    });
    EXPECT_EQ(form.m_TextBoxes[0].m_TabIndex, 0);
    EXPECT_EQ(form.m_DropDowns[0].m_TabIndex, 1);
    EXPECT_EQ(form.m_CheckBoxes[0].m_TabIndex, 2);
    EXPECT_EQ(form.m_SpinBoxes[0].m_TabIndex, 3);
    EXPECT_EQ(form.m_IconDroppers[0].m_TabIndex, 4);
    EXPECT_EQ(form.m_NextElementId, 5);
    EXPECT_EQ(form.m_Labels.GetCount(), 1);
    EXPECT_EQ(form.m_Separators[0].m_HorizontalLength, 300);
    // The 66 x 22 button at (300, 250) spans to (366, 272). The text box at (20, 80), 200 x 19,
    // gets a text area inset 3 from its left and top, 8 short of its right edge at 220 and 1 short
    // of its bottom at 99.
    EXPECT_EQ(form.m_PushButtons[0].GetRect(), CRect(300, 250, 366, 272));
    EXPECT_EQ(form.m_TextBoxes[0].m_TextRect, CRect(23, 83, 212, 98));
}

TEST_F(AddersTest, DropDownListOpensUnderTheBoxOnTheDesktop)
{
    CStringArray items;
    items.Add("Mr");
    items.Add("Mrs");
    frmBase& form = Open(400, 300, [&](frmBase& f) { f.AddDropDown("Title", 30, 100, 120, 19, items); });
    CDropDownBox* box = form.m_DropDowns.FindDropDown("Title");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_List->m_Count, 2);
    EXPECT_EQ(box->m_Owner, &form);
    CPoint origin(0, 0);
    form.ClientToScreen(&origin);
    // The list opens at the box's left edge and at its bottom edge (100 + 19), both converted to
    // screen coordinates.
    EXPECT_EQ(box->m_ListX, origin.x + 30);
    EXPECT_EQ(box->m_ListY, origin.y + 119);
}

TEST_F(AddersTest, AcceptCancelRowStandsAtTheBottomRightOfThePopup)
{
    struct Case {
        int width, height, border, rightBand, bottomBand, topBand;
        CPoint separator;
        int length;
        CPoint accept, cancel;
        int rightBandAfter;
    };
    // These numbers follow one rule. A zero right band becomes the border width and stays so
    // afterwards, while a zero bottom band counts as the border only for the row. The separator
    // starts at the border and runs to width - right band. Cancel ends 8 short of the right band,
    // Accept stands 68 to its left, and the buttons' top is height - bottom band - 26, with the
    // rule 5 above them. For example, 400 x 280 with border 14 gives cancel 400 - 14 - 8 - 66 =
    // 312 and top 280 - 14 - 26 = 240.
    const Case cases[] = {
        {400, 280, 14, 0, 0, 0, {14, 235}, 372, {244, 240}, {312, 240}, 14},
        {378, 300, 20, 20, 0, 0, {20, 249}, 338, {216, 254}, {284, 254}, 20},
        {500, 400, 13, 272, 30, 40, {13, 339}, 215, {86, 344}, {154, 344}, 272},
        {300, 200, 14, 0, 25, 0, {14, 144}, 272, {144, 149}, {212, 149}, 14},
    };
    for (const Case& c : cases) {
        frmBase& form = Open(c.width, c.height, [&](frmBase& f) {
            f.m_BorderWidth = c.border;
            f.m_RightBand = c.rightBand;
            f.m_BottomBand = c.bottomBand;
            f.m_TopBand = c.topBand;
            f.AddAcceptCancelRow();
        });
        ASSERT_EQ(form.m_Separators.GetCount(), 1);
        const CSeparator& rule = form.m_Separators[0];
        EXPECT_TRUE(rule.IsHorizontal());
        EXPECT_EQ(CPoint(rule.m_X, rule.m_Y), c.separator) << c.width << "x" << c.height;
        EXPECT_EQ(rule.m_HorizontalLength, c.length) << c.width << "x" << c.height;
        ASSERT_EQ(form.m_PushButtons.GetCount(), 2);
        EXPECT_EQ(form.m_PushButtons[0].m_Caption, CString("Accept"));
        EXPECT_EQ(form.m_PushButtons[0].GetRect(), CRect(c.accept.x, c.accept.y, c.accept.x + 66, c.accept.y + 22));
        EXPECT_EQ(form.m_PushButtons[1].m_Caption, CString("Cancel"));
        EXPECT_EQ(form.m_PushButtons[1].GetRect(), CRect(c.cancel.x, c.cancel.y, c.cancel.x + 66, c.cancel.y + 22));
        EXPECT_EQ(form.m_RightBand, c.rightBandAfter);
        EXPECT_EQ(form.m_BottomBand, c.bottomBand); // the row borrows the border only for itself
        form.DestroyWindow();
    }
}

TEST_F(AddersTest, ClearFocusRepaintsOnlyWhenAnElementHadTheFocus)
{
    frmWidgetTestForm& form = Open(400, 300, [](frmBase& f) {
        f.AddCheckBox("A", 20, 60, 15, 15);
        f.AddDropDown("B", 20, 90, 100, 19, CStringArray());
    });
    // The form's first focus went to the check box. Clearing the flag by hand leaves no element
    // focused, so ClearFocus must not repaint. ProcessEvents flushes pending paints before they
    // are counted.
    form.m_CheckBoxes[0].m_Focused = false; // the initial focus went to the box
    CWndDriver::ProcessEvents();
    const int paints = form.m_Paints;
    form.ClearFocus();
    CWndDriver::ProcessEvents();
    EXPECT_EQ(form.m_Paints, paints);

    form.m_DropDowns[0].m_Focused = true;
    form.ClearFocus();
    CWndDriver::ProcessEvents();
    EXPECT_FALSE(form.m_DropDowns[0].m_Focused);
    EXPECT_GT(form.m_Paints, paints);
}

TEST(FormHelpers, IsAllDigits)
{
    // An empty string counts as all digits. A sign, a decimal point, a space and a non-ASCII digit
    // each make it false.
    const std::pair<const char*, bool> cases[] = {
        {"0123", true}, {"", true}, {"12a", false}, {"-5", false}, {"1.5", false}, {" 7", false}, {"٣", false},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(frmBase::IsAllDigits(CString(text)), want) << text;
}

TEST(FormHelpers, MonthNamesAndNumbers)
{
    // Only full English names and three-letter forms with a capital first letter are matched.
    // Lower case, all capitals, "Sept", an empty string or a leading space give 0, and MonthName
    // gives an empty string outside 1 to 12.
    const std::pair<const char*, int> cases[] = {
        {"January", 1}, {"Jan", 1},   {"May", 5},       {"Sep", 9}, {"September", 9}, {"December", 12},
        {"Dec", 12},    {"sep", 0},   {"SEPTEMBER", 0}, {"Sept", 0}, {"", 0},           {" May", 0},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(frmBase::MonthNumber(CString(text)), want) << text;
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(frmBase::MonthNumber(frmBase::MonthName(month)), month);
    EXPECT_EQ(frmBase::MonthName(0), CString());
    EXPECT_EQ(frmBase::MonthName(13), CString());
}

} // namespace
