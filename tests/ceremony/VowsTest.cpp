// The vows: the first visit's sample rows, the switch and its memory, Apply
// for a person without a row, and print and export of the person shown.

#include "CCeremonyFixture.h"

#include "ceremony/frmVows.h"
#include "framework/ElementLookup.h"
#include "tests/support/CRecordingPrinter.h"

namespace {

// Helpers that read one column from the screen's tables through the fixture's Column, and press
// the person switch.
class VowsTest : public CCeremonyFixture {
protected:
    // Gives the Vow of the person's row; a person with no row gives an empty string, as the Apply
    // test expects for Hers.
    static CString Vows(const char* person)
    {
        return Column(CString::Formatted("SELECT Vow FROM Vows WHERE WhoseVow='%s'", person), "Vow");
    }
    static CString Setting(const char* name)
    {
        return Column(CString::Formatted("SELECT Value1 FROM Settings WHERE Name='%s'", name), "Value1");
    }
    // Clicks where the switch lies, then runs pending events so the screen and the Settings row
    // are updated before the test reads them.
    void Switch()
    {
        m_Driver.Click(CPoint(400, 50));
        CWndDriver::ProcessEvents();
    }
};

TEST_F(VowsTest, TheFirstVisitSeedsTwoRowsAndTheSecondNone)
{
    Execute("DELETE FROM Vows");
    // With the flag at '9999' instead of '1', opening the screen counts as a first visit and seeds
    // the sample rows.
    Execute("UPDATE Settings SET Value1='9999' WHERE Name='VowsBeenInBefore'");
    frmVows& screen = OpenScreen<frmVows>();
    EXPECT_EQ(Column("SELECT WhoseVow FROM Vows ORDER BY ID", "WhoseVow"), CString("Hers,His"));
    EXPECT_EQ(Setting("VowsBeenInBefore"), CString("1"));
    // Left(22) takes exactly the opening sentence, so the rest of the sample text is not pinned
    // down.
    EXPECT_EQ(screen.m_VowText.Left(22), CString("This is you first vow."));
    // Find gives -1 when absent, so this checks that the seeded text for Hers keeps the word edit
    // inside single quotes.
    EXPECT_NE(Vows("Hers").Find("'edit'"), -1);
    CloseScreen();
    OpenScreen<frmVows>();
    EXPECT_EQ(Column("SELECT COUNT(*) AS N FROM Vows", "N"), CString("2"));
}

TEST_F(VowsTest, TheSwitchShowsTheOtherPersonAndIsRememberedWhenPressedAndReleasedOnIt)
{
    Execute("DELETE FROM Vows");
    Execute("UPDATE Settings SET Value1='1' WHERE Name='VowsBeenInBefore'");
    Execute("INSERT INTO Vows (WhoseVow, VowIndex, Vow) VALUES ('Hers', 1, 'Her words')");
    Execute("INSERT INTO Vows (WhoseVow, VowIndex, Vow) VALUES ('His', 1, 'His words')");
    Execute("UPDATE Settings SET Value1='Hers' WHERE Name='VowsSelected'");
    frmVows& screen = OpenScreen<frmVows>();
    EXPECT_EQ(screen.m_VowText, CString("Her words"));
    Switch();
    EXPECT_EQ(screen.m_WhoseVow, CString("His"));
    EXPECT_EQ(screen.m_VowText, CString("His words"));
    // The choice is written when the switch is clicked, not when the screen closes.
    EXPECT_EQ(Setting("VowsSelected"), CString("His"));

    // Pressed on it, released elsewhere: it stays pressed until the next press.
    m_Driver.MouseDown(CPoint(400, 50));
    // Released off the switch: m_SwitchPressed stays true and the person shown does not change.
    m_Driver.MouseUp(CPoint(300, 300));
    EXPECT_TRUE(screen.m_SwitchPressed);
    EXPECT_EQ(screen.m_WhoseVow, CString("His"));
    m_Driver.Click(CPoint(300, 300));
    EXPECT_FALSE(screen.m_SwitchPressed);

    CloseScreen();
    EXPECT_EQ(OpenScreen<frmVows>().m_VowText, CString("His words"));
}

TEST_F(VowsTest, ApplyForAPersonWithoutARowStoresTheirVows)
{
    Execute("DELETE FROM Vows");
    Execute("UPDATE Settings SET Value1='1' WHERE Name='VowsBeenInBefore'");
    Execute("UPDATE Settings SET Value1='His' WHERE Name='VowsSelected'");
    frmVows& screen = OpenScreen<frmVows>();
    // Set before Press so it runs when the Edit dialog opens; a dialog that is not a frmBase makes
    // the reference dynamic_cast throw std::bad_cast.
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        auto& composer = dynamic_cast<frmBase&>(dialog);
        FindElementByKey(composer.m_TextBoxes, "Edit")->m_Text = "I'll always <b>love</b> you";
        CFormDriver(&composer).ClickElement("Apply Changes");
    });
    Press("Edit");
    EXPECT_EQ(Vows("His"), CString("I'll always <b>love</b> you"));
    EXPECT_EQ(Vows("Hers"), CString(""));
    EXPECT_EQ(screen.m_VowText, CString("I'll always <b>love</b> you"));

    CRecordingPrinter printer;
    Press("Print");
    ASSERT_EQ(printer.JobCount(), 1);
    // The page is the heading Vows, a line of one space, then the vow split at each tag with the
    // tags left out: 'I'll always ', 'love', ' you'.
    EXPECT_EQ(printer.LastJob().pages[0].Text(), CString("Vows\n \nI'll always \nlove\n you\n"));
}

} // namespace
