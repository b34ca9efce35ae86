// The order of service: its row made by the composer on a new plan, quotes
// through Apply, Enter and leaving, Cancel, the printout as a PDF and the
// text export.

#include "CCeremonyFixture.h"

#include "ceremony/frmComposeOrderOfService.h"
#include "ceremony/frmOrderOfService.h"
#include "framework/ElementLookup.h"
#include "tests/support/CPdfJobs.h"
#include "tests/support/CTempFolder.h"

#include <fstream>
#include <sstream>

namespace {

// Adds helpers that read the stored text for plan 0 and that drive the composer the screen opens.
class OrderOfServiceTest : public CCeremonyFixture {
protected:
    void SetUp() override
    {
        CCeremonyFixture::SetUp();
        // Emptying the table makes each test start as a new plan with no row.
        Execute("DELETE FROM OrderOfService");
    }
    static CString Stored()
    {
        return Column("SELECT OrderOfServiceText FROM OrderOfService WHERE WeddingPlanID=0", "OrderOfServiceText");
    }
    // The count comes from the length of the comma-joined IDs, which are all 0. One row gives "0",
    // length 1, and two rows give "0,0", length 3. So Rows() == 1 means exactly one row.
    static int Rows() { return Column("SELECT WeddingPlanID FROM OrderOfService", "WeddingPlanID").GetLength(); }
    // The composer the screen opens next gets the text and the button.
    void Compose(const CString& text, const char* button)
    {
        // This is registered before Press("Edit") opens the composer. It types the text, clicks
        // the named button and closes the composer if that button left it open.
        CWndDriver::WhenModalShown([text, button](CDialog& dialog) {
            auto& composer = dynamic_cast<frmBase&>(dialog);
            FindElementByKey(composer.m_TextBoxes, "Edit")->m_Text = text;
            CFormDriver(&composer).ClickElement(button);
            CWndDriver::ProcessEvents();
            if (composer.IsWindowVisible())
                composer.EndDialog(0);
        });
        Press("Edit");
    }
    CTempFolder m_Temp;
};

// With no row stored, Apply must insert one. Enter and leaving the screen must not add a second
// row, and the apostrophe must survive every path, including a reopen.
TEST_F(OrderOfServiceTest, ApplyOnANewPlanMakesTheRowAndQuotesSurviveEveryWayOut)
{
    frmOrderOfService& screen = OpenScreen<frmOrderOfService>();
    EXPECT_EQ(screen.m_OrderOfServiceText, CString(""));
    Compose("<b>Welcome</b><r>The couple's vows", "Apply Changes");
    EXPECT_EQ(Stored(), CString("<b>Welcome</b><r>The couple's vows"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(screen.m_OrderOfServiceText, CString("<b>Welcome</b><r>The couple's vows"));

    m_Driver.PressKey(VK_RETURN);
    CloseScreen();
    EXPECT_EQ(Stored(), CString("<b>Welcome</b><r>The couple's vows"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(OpenScreen<frmOrderOfService>().m_OrderOfServiceText, CString("<b>Welcome</b><r>The couple's vows"));
}

TEST_F(OrderOfServiceTest, CancelChangesNothingAndAFailedApplyKeepsTheComposerOpen)
{
    Execute("INSERT INTO OrderOfService (WeddingPlanID, OrderOfServiceText) VALUES (0, 'Hymn')");
    frmOrderOfService& screen = OpenScreen<frmOrderOfService>();
    Compose("Something else", "Cancel");
    EXPECT_EQ(screen.m_OrderOfServiceText, CString("Hymn"));
    EXPECT_EQ(Stored(), CString("Hymn"));

    // The trigger refuses every update. Apply then fails, and the composer must stay open with
    // "Lost?" still in its box. One notice is shown and the screen keeps "Hymn".
    Execute("CREATE TRIGGER NoChange BEFORE UPDATE ON OrderOfService BEGIN SELECT RAISE(ABORT, 'refused'); END");
    bool stayedOpen = false;
    CWndDriver::WhenModalShown([&stayedOpen](CDialog& dialog) {
        auto& composer = dynamic_cast<frmBase&>(dialog);
        FindElementByKey(composer.m_TextBoxes, "Edit")->m_Text = "Lost?";
        CFormDriver(&composer).ClickElement("Apply Changes");
        CWndDriver::ProcessEvents();
        stayedOpen = composer.IsWindowVisible()
                     && FindElementByKey(composer.m_TextBoxes, "Edit")->m_Text == CString("Lost?");
        composer.EndDialog(0);
    });
    Press("Edit");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(screen.m_OrderOfServiceText, CString("Hymn"));
}

TEST_F(OrderOfServiceTest, WithoutAPrinterThePrintoutIsAPdfOfTheHeadingAndTheLines)
{
    // The title lines, Processional, 70 readings and Recessional are more than one page holds.
    // This checks the page break in the PDF.
    CString text = "<c><b>Our Wedding</b></c><r>Processional<r>";
    for (int i = 0; i < 70; ++i)
        text += CString::Formatted("Reading %i<r>", i);
    text += "Recessional";
    Execute("INSERT INTO OrderOfService (WeddingPlanID, OrderOfServiceText) VALUES (0, '" + EscapeQuotes(text) + "')");
    OpenScreen<frmOrderOfService>();
    CPdfJobs pdf;
    Press("Print");
    const std::string file = m_Temp.Path() + "/Documents/Orvanta - Order Of Service.pdf";
    const std::string printed = CPdfJobs::Text(file);
    const size_t heading = printed.find("Order of Service");
    ASSERT_NE(heading, std::string::npos) << file;
    EXPECT_LT(heading, printed.find("Our Wedding"));
    EXPECT_LT(printed.find("Our Wedding"), printed.find("Processional"));
    EXPECT_LT(printed.find("Processional"), printed.find("Reading 0"));
    // A form feed marks the end of the first page. Recessional must come after it, and the heading
    // must appear only once.
    const size_t pageEnd = printed.find('\f');
    ASSERT_NE(pageEnd, std::string::npos) << "one page only";
    EXPECT_GT(printed.find("Recessional"), pageEnd);
    EXPECT_EQ(printed.find("Order of Service", heading + 1), std::string::npos) << "a second heading";
}

TEST_F(OrderOfServiceTest, TheExportHoldsThePlainLines)
{
    Execute("INSERT INTO OrderOfService (WeddingPlanID, OrderOfServiceText) "
            "VALUES (0, '<c><b>Welcome</b></c><r>Hymn')");
    OpenScreen<frmOrderOfService>();
    const CString path = CString(m_Temp.Path() + "/order.txt");
    // The queued answer makes the save dialog return this path without showing it.
    CFileDialog::QueueTestAnswer(IDOK, path);
    Press("PrintToFile");
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The markup tags are dropped and each line ends in CRLF.
    EXPECT_EQ(bytes.str(), "Welcome\r\nHymn\r\n");

    CloseScreen(); // leaving stores the shown text
    // This blanks the text that closing stored, so the reopened screen exports an empty text. That
    // export must be a single CRLF.
    Execute("UPDATE OrderOfService SET OrderOfServiceText=''");
    OpenScreen<frmOrderOfService>();
    CFileDialog::QueueTestAnswer(IDOK, path);
    Press("PrintToFile");
    std::ifstream empty(path.ToUtf8(), std::ios::binary);
    std::stringstream emptyBytes;
    emptyBytes << empty.rdbuf();
    EXPECT_EQ(emptyBytes.str(), "\r\n");
}

} // namespace
