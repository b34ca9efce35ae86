// The services address book on an installed plan: the entry a request
// names, card heights, the note balloon, notes, the address popups, links,
// the find-a-supplier link, printing and the text export.

#include "CSuppliersFixture.h"

#include "framework/ElementLookup.h"
#include "framework/frmConfirm.h"
#include "shell/CPopupTable.h"
#include "suppliers/RegisterSuppliers.h"
#include "suppliers/frmAddAddress.h"
#include "suppliers/frmAddressBook.h"
#include "suppliers/frmEditAddress.h"
#include "suppliers/frmFindSupplier.h"

#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The table is emptied at set-up, so each test sees only the rows it adds.
class AddressBookTest : public CSuppliersFixture {
protected:
    void SetUp() override
    {
        CSuppliersFixture::SetUp();
        Execute("DELETE FROM ServicesAddresses");
    }
    // Returns the new row's ID. The values are bound as parameters, so quotes in names and notes
    // need no escaping, and every row starts with MyIndex 0.
    int AddRow(const char* name, const char* service, const char* email = "", const char* website = "",
               const char* address1 = "", const char* country = "", const char* notes = "")
    {
        return Insert("INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Address2, Address3, State, Zip, "
                      "Country, Phone, Email, Website, MyNotes, MyIndex) VALUES (?, ?, ?, '', '', '', '', ?, '', ?, ?, "
                      "?, 0)",
                      {name, service, address1, country, email, website, notes});
    }
    // The invalidate and the event pass make the screen paint, and the paint is what places the
    // email and web rectangles.
    void Open()
    {
        m_Driver.Open(m_Screen);
        m_Screen.LoadAddresses();
        m_Screen.Invalidate(FALSE);
        CWndDriver::ProcessEvents();
    }
    CAddressBookEntry& Entry(int i) { return m_Screen.m_Entries.at(static_cast<size_t>(i)); }
    bool Enabled(const char* key) { return !m_Screen.m_ToolButtons.FindButton(key)->m_Disabled; }
    // AddCompany Edit Delete AddNote EditNote DeleteNote
    std::string States()
    {
        std::string s;
        for (const char* key : {"AddCompany", "Edit", "Delete", "AddNote", "EditNote", "DeleteNote"})
            s += Enabled(key) ? '1' : '0';
        return s;
    }
    // m_HitInfo follows the pointer on mouse moves (see the balloon test), so moving first gives
    // the click an up-to-date hit.
    void ClickAt(CPoint p)
    {
        m_Driver.MouseMove(p);
        m_Driver.Click(p);
        CWndDriver::ProcessEvents();
    }
    // x 300, 10 below the card's top, falls on the heading, clear of the icon column near x 37 and
    // the note icon near x 483.
    CPoint RowPoint(int i) { return CPoint(300, Entry(i).m_Top + 10); }
    void PressTool(const char* key)
    {
        ASSERT_TRUE(m_Driver.ClickElement(key)) << key;
        CWndDriver::ProcessEvents();
    }
    // Joins the names of the highlighted entries, each followed by ";".
    std::string Selected()
    {
        std::string names;
        for (const CAddressBookEntry& entry : m_Screen.m_Entries)
            if (entry.m_Selected)
                names += entry.m_Name.ToUtf8() + ";";
        return names;
    }

    frmAddressBook m_Screen;
    CFormDriver m_Driver;
};

} // namespace

TEST_F(AddressBookTest, TheRequestedEntryOpensExpandedAndHighlightedAndCardsFollowTheirDetails)
{
    AddRow("Zed Cars", "Cars", "", "", "1 Road");
    const int wanted = AddRow("Bloom", "Florist", "info@bloom.test", "www.bloom.test", "2 Lane", "Ireland");
    AddRow("Plain", "Bakery");
    // The sub key carries the entry's ID in decimal.
    g_RequestedSubKey = CString::Formatted("%i", wanted);
    Open();
    ASSERT_EQ(m_Screen.EntryCount(), 3);
    EXPECT_EQ(Entry(0).m_Name, CString("Plain")) << "in service-type order";
    // Sorted by service type, Bakery, Cars, Florist, Bloom comes third.
    EXPECT_TRUE(!Entry(1).m_Expanded && Entry(2).m_Expanded && Entry(2).m_Selected);
    // The selected entry has no note, so AddNote is on while EditNote and DeleteNote are off.
    EXPECT_EQ(States(), "111100");
    EXPECT_EQ(Entry(0).m_Top, 100);
    EXPECT_EQ(Entry(0).m_Bottom - Entry(0).m_Top, 22);
    EXPECT_FALSE(Entry(0).m_HasDetails);
    EXPECT_TRUE(Entry(1).m_HasDetails);
    // Each collapsed card is 22 high with 4 between cards: 100 + 2 * 26 = 152.
    EXPECT_EQ(Entry(2).m_Top, 152);
    // Bloom has four details filled in, its address, country, email and website, each adding a
    // 15-pixel line.
    EXPECT_EQ(Entry(2).m_Bottom - Entry(2).m_Top, 22 + 4 * 15 + 6);
    EXPECT_FALSE(Entry(2).m_EmailRect.IsRectEmpty()) << "the paint placed the links";
    EXPECT_TRUE(Entry(1).m_EmailRect.IsRectEmpty());

    m_Screen.LoadAddresses(); // every load marks it again
    EXPECT_TRUE(Entry(2).m_Selected && Entry(2).m_Expanded);
    // Two presses of Up move the highlight from Bloom, in row 2, to Plain, in row 0.
    m_Driver.PressKey(VK_UP);
    m_Driver.PressKey(VK_UP);
    m_Driver.PressKey(VK_RIGHT); // "Plain" has no details: it stays collapsed
    EXPECT_EQ(Selected(), "Plain;");
    EXPECT_FALSE(Entry(0).m_Expanded);
}

TEST_F(AddressBookTest, PressesFollowTheStateTableAndLinksOpenOnlyWhenSafe)
{
    AddRow("Bloom", "Florist", "ann@bloom.test", "www.bloom.test", "2 Lane", "", "Ring on Friday");
    AddRow("Bad", "Hacks", "x@y.test?cc=all@z.test", "file:///etc/passwd");
    AddRow("Cakes", "Bakery", "", "https://cakes.test/a?b=1&c=2");
    Open();
    ClickAt(RowPoint(1)); // Bloom, with a note
    EXPECT_EQ(Selected(), "Bloom;");
    // Bloom has a note, which turns AddNote off and EditNote and DeleteNote on.
    EXPECT_EQ(States(), "111011");
    ClickAt(RowPoint(0)); // Cakes, no note
    EXPECT_EQ(States(), "111100");
    // y 530 is below every card.
    ClickAt(CPoint(200, 530)); // below the entries: cleared
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(States(), "100000");
    ClickAt(RowPoint(0));
    // A click in the icon column, even below the cards, leaves the highlight where it is.
    ClickAt(CPoint(30, 530)); // the icon column keeps the highlight
    EXPECT_EQ(Selected(), "Cakes;");

    for (int i = 0; i < 3; ++i) {
        ClickAt(CPoint(37, Entry(i).m_Top + 12)); // expand through the detail icon
        EXPECT_TRUE(Entry(i).m_Expanded) << i;
    }
    CWndDriver::ProcessEvents();
    // The press lands 95 pixels into the link, halfway down its height.
    auto pressLink = [&](const CRect& r) { ClickAt(CPoint(r.left + 95, (r.top + r.bottom) / 2)); };
    pressLink(Entry(0).m_WebRect);
    pressLink(Entry(1).m_EmailRect);
    pressLink(Entry(1).m_WebRect);
    EXPECT_EQ(m_Opened, (std::vector<std::string>{"https://cakes.test/a?b=1&c=2", "mailto:ann@bloom.test",
                                                  "http://www.bloom.test"}));
    pressLink(Entry(2).m_EmailRect);
    pressLink(Entry(2).m_WebRect);
    EXPECT_EQ(m_Opened.size(), 3u) << "a mail address with a query and a file link are refused";
    // Each refused link raises one notice, and pressing a link also highlights its row.
    EXPECT_EQ(m_Notices.size(), 2u);
    EXPECT_EQ(Selected(), "Bad;");

    ClickAt(CPoint(37, Entry(2).m_Top + 12)); // collapse keeps the highlight
    EXPECT_FALSE(Entry(2).m_Expanded);
    EXPECT_EQ(Selected(), "Bad;");
}

TEST_F(AddressBookTest, TheNoteIconShowsTheNoteInTheBalloonAndTheRowHidesIt)
{
    AddRow("Bloom", "Florist", "", "", "", "", "Ring on Friday");
    Open();
    const int top = Entry(0).m_Top;
    // Hovering the note icon loads the balloon with the note and the "COMPANY" tag, but it shows
    // only once its timer fires.
    m_Driver.MouseMove(CPoint(483, top + 8));
    EXPECT_EQ(m_Screen.m_BalloonTip.m_Text, CString("Ring on Friday"));
    EXPECT_EQ(m_Screen.m_BalloonTip.m_Tag, CString("COMPANY"));
    m_Driver.FireTimer(IDT_BALLOONTIP);
    EXPECT_TRUE(m_Screen.m_BalloonTip.m_Shown);
    EXPECT_EQ(m_Screen.m_HitInfo.m_HitCode, 0) << "the icon is no press target";
    m_Driver.MouseMove(CPoint(300, top + 8));
    EXPECT_FALSE(m_Screen.m_BalloonTip.m_Shown);
    // Moving onto the row hides the balloon and makes the hit a row hit.
    EXPECT_EQ(m_Screen.m_HitInfo.m_HitCode, static_cast<int>(frmAddressBook::HIT_ROW));
}

TEST_F(AddressBookTest, NotesAreStoredAsTypedAndAFailedWriteLeavesTheOldNote)
{
    const int id = AddRow("Bloom", "Florist");
    Open();
    ClickAt(RowPoint(0));
    // The handler is queued before the press, because the press opens the note dialog modally.
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        CFormDriver driver(static_cast<frmBase*>(&dialog));
        driver.TypeInto("Note", "Ann's 'big' day");
        driver.ClickElement("Accept");
    });
    PressTool("AddNote");
    const CString byID = CString::Formatted("SELECT * FROM ServicesAddresses WHERE ID=%i", id);
    // The apostrophes are stored exactly as typed.
    EXPECT_EQ(Rows(byID, {"MyNotes"}), (std::vector<std::string>{"Ann's 'big' day"}));
    EXPECT_EQ(Entry(0).m_MyNotes, CString("Ann's 'big' day"));
    EXPECT_EQ(States(), "111011");

    // The refusal comes from an update trigger, which is dropped by name further down.
    RefuseWritesTo("ServicesAddresses");
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        CFormDriver driver(static_cast<frmBase*>(&dialog));
        driver.TypeInto("Note", " then Sunday");
        driver.ClickElement("Accept");
    });
    PressTool("EditNote");
    // The failed update leaves the entry's note as it was and raises one notice.
    EXPECT_EQ(Entry(0).m_MyNotes, CString("Ann's 'big' day"));
    EXPECT_EQ(m_Notices.size(), 1u);
    // The trigger is dropped so the delete that follows can write.
    Execute("DROP TRIGGER refuse_ServicesAddresses_UPDATE");

    CWndDriver::WhenModalShown([](CDialog& dialog) { CFormDriver(static_cast<frmBase*>(&dialog)).ClickElement("Yes"); });
    PressTool("DeleteNote");
    EXPECT_EQ(Rows(byID, {"MyNotes"}), (std::vector<std::string>{""}));
    EXPECT_TRUE(Entry(0).m_MyNotes.IsEmpty());
    EXPECT_EQ(States(), "111100");
}

TEST_F(AddressBookTest, AddingAndEditingKeepTheRowsOtherColumns)
{
    AddRow("Bloom", "Florist", "", "", "", "Ireland", "Call first");
    const int last = AddRow("Zed", "Zoo");
    Execute("UPDATE ServicesAddresses SET MyIndex=6 WHERE ID=?", {last});
    Open();

    frmAddAddress add;
    // An empty form and then one holding only the service are both turned away with the same
    // Company Name notice, and the third Accept succeeds.
    int result = CWndDriver::RunModal(add, [&](CDialog&) {
        CFormDriver driver(&add);
        driver.ClickElement("Accept");
        driver.TypeInto("ServiceOffered", "Bakery");
        driver.ClickElement("Accept");
        driver.TypeInto("CompanyName", "O'Brien's Cakes");
        driver.TypeInto("WebAddress", "obrien.test");
        driver.ClickElement("Accept");
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(m_Notices, (std::vector<std::string>{"Please complete the 'Company Name' field.",
                                                   "Please complete the 'Company Name' field."}));
    EXPECT_EQ(Rows(CString::Formatted("SELECT * FROM ServicesAddresses WHERE ID=%i", add.m_NewID),
                   {"Name", "ServiceType", "Website", "Country", "MyIndex"}),
              (std::vector<std::string>{"O'Brien's Cakes|Bakery|obrien.test||7"}));
    m_Screen.LoadAddresses();

    // After the reload the order is Bakery, Florist, Zoo, so Bloom is row 1.
    ClickAt(RowPoint(1)); // Bloom
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        auto& popup = static_cast<frmEditAddress&>(dialog);
        EXPECT_EQ(FindElementByKey(popup.m_TextBoxes, "CompanyName")->m_Text, CString("Bloom"));
        CFormDriver driver(&popup);
        driver.TypeInto("Phone", "555");
        driver.ClickElement("Accept");
    });
    PressTool("Edit");
    EXPECT_EQ(Rows("SELECT * FROM ServicesAddresses WHERE Name='Bloom'", {"Phone", "Country", "MyNotes", "MyIndex"}),
              (std::vector<std::string>{"555|Ireland|Call first|0"}));
    EXPECT_EQ(Selected(), "Bloom;") << "the highlight stays at its position";
    EXPECT_EQ(Entry(1).m_Phone, CString("555"));
}

TEST_F(AddressBookTest, AnAddedAddressIsHighlightedAndExpandedWhileTheOthersKeepTheirPlaces)
{
    for (int i = 0; i < 30; ++i)
        AddRow(CString::Formatted("Firm %02i", i).ToUtf8().c_str(), "Photographer", "", "", "1 Road");
    Open();
    ClickAt(CPoint(37, Entry(0).m_Top + 12)); // expand the first
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        CFormDriver driver(static_cast<frmBase*>(&dialog));
        driver.TypeInto("CompanyName", "Last");
        // The service "Zoo" sorts after the thirty Photographer rows, so the new entry becomes row
        // 30.
        driver.TypeInto("ServiceOffered", "Zoo");
        driver.ClickElement("Accept");
    });
    PressTool("AddCompany");
    CWndDriver::ProcessEvents();
    EXPECT_EQ(Selected(), "Last;");
    EXPECT_TRUE(Entry(30).m_Expanded);
    EXPECT_TRUE(Entry(0).m_Expanded);
    EXPECT_GT(m_Screen.m_ScrollOffset, 0);
    // The list scrolled so that the new card's bottom sits no lower than y 531.
    EXPECT_LE(Entry(30).m_Bottom, 531) << "scrolled into view";
}

TEST_F(AddressBookTest, TheFindLinkPressedAndReleasedElsewhereOpensTheChooser)
{
    CPopupTable::ResetForTests();
    // The chooser is registered along with a function that reads its chosen supplier key back out.
    CPopupTable::Register({POPUP_FINDSUPPLIER, [](CWnd*) -> frmBase* { return new frmFindSupplier(nullptr); },
                           [](frmBase& popup) { return static_cast<frmFindSupplier&>(popup).m_SupplierKey; }});
    Open();
    bool opened = false;
    CWndDriver::WhenModalShown([&](CDialog& dialog) {
        opened = true;
        auto& chooser = static_cast<frmFindSupplier&>(dialog);
        FindElementByKey(chooser.m_DropDowns, "SupplierType")->m_Text = "Cake Maker";
        CFormDriver(&chooser).ClickElement("Go");
    });
    m_Driver.MouseMove(CPoint(400, 55));
    // The press starts on the find link and is released far from it, and the chooser still opens.
    m_Driver.MouseDown(CPoint(400, 55));
    m_Driver.MouseMove(CPoint(300, 300));
    m_Driver.MouseUp(CPoint(300, 300));
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return opened && !g_RequestedScreen.IsEmpty(); }));
    // The current screen stays put; the chosen type becomes a request for another screen.
    EXPECT_EQ(g_CurrentScreen, CString("SERVICEADDRESSBOOK"));
    EXPECT_EQ(g_RequestedScreen, CString("ADVERTISERS"));
    EXPECT_EQ(g_RequestedSubKey, CString("WEDDINGCAKE"));
    // The popup table is reset here as well, so this registration does not reach later tests.
    CPopupTable::ResetForTests();
}

TEST_F(AddressBookTest, PrintAndExportLeaveOutTheCountryAndTheNote)
{
    AddRow("Bloom", "Florist", "ann@bloom.test", "www.bloom.test", "2 Lane", "Ireland", "secret note");
    AddRow("Plain", "Bakery");
    Open();
    CTempFolder folder;
    const std::string file = folder.File("book.txt");
    CFileDialog::QueueTestAnswer(IDOK, CString(file.c_str()));
    m_Screen.PrintAddressBookToFile();
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Each entry gets a "Service - Name" line, then its address, email and website, each indented
    // by 4. A " " line follows the title and separates the entries, and every line ends with CRLF.
    EXPECT_EQ(bytes.str(), "Address Book\r\n \r\nBakery - Plain\r\n \r\nFlorist - Bloom\r\n    2 Lane\r\n"
                           "    Email: ann@bloom.test\r\n    Website: www.bloom.test\r\n");

    CRecordingPrinter printer;
    m_Screen.PrintAddressBook();
    ASSERT_EQ(printer.JobCount(), 1);
    const CString text = printer.LastJob().pages.at(0).Text();
    EXPECT_GE(text.Find("Florist - Bloom"), 0);
    EXPECT_GE(text.Find("    Email: ann@bloom.test"), 0);
    // Neither the country nor the note reaches the printed page.
    EXPECT_LT(text.Find("Ireland"), 0);
    EXPECT_LT(text.Find("secret"), 0);
}

TEST_F(AddressBookTest, DeletingAsksAndReloadsWhatIsStored)
{
    AddRow("Bloom", "Florist");
    AddRow("Plain", "Bakery");
    Open();
    ClickAt(RowPoint(1));
    CWndDriver::WhenModalShown([](CDialog& dialog) {
        EXPECT_EQ(static_cast<frmConfirm&>(dialog).m_Message, CString("Do you wish to remove the company 'Bloom'?"));
        CFormDriver(static_cast<frmBase*>(&dialog)).ClickElement("Yes");
    });
    // Delete, pressed with Bloom highlighted, asks first, and the answer Yes goes ahead.
    m_Driver.PressKey(VK_DELETE);
    EXPECT_EQ(Rows("SELECT * FROM ServicesAddresses", {"Name"}), (std::vector<std::string>{"Plain"}));
    // The screen reloads from the table, so only the stored row remains.
    EXPECT_EQ(m_Screen.EntryCount(), 1);
    EXPECT_EQ(States(), "100000") << "the deleted company was the selection";
}

TEST_F(AddressBookTest, TheFirstVisitExpandsTheOnlyEntryAndShowsItsHelpOnce)
{
    AddRow("Sample", "Florist", "", "", "1 Road");
    Open();
    m_Screen.m_HelpStage = 1; // as read at set-up on a first visit; the switcher loads before the first paint
    m_Screen.Invalidate(FALSE);
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return !m_Notices.empty(); }));
    // rfind from 0 returning 0 checks that the notice begins with this text.
    EXPECT_EQ(m_Notices[0].rfind("Welcome to the services address book.", 0), 0u);
    EXPECT_TRUE(Entry(0).m_Expanded);
    // A second paint leaves the notice count at one, since the stored '2' stops it.
    m_Screen.Invalidate(FALSE);
    CWndDriver::RunFor(50);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Rows("SELECT * FROM Help WHERE FormName='AddressBook'", {"ShowHelp"}), (std::vector<std::string>{"2"}));
}

TEST_F(AddressBookTest, ThePictureOfAFilledBook)
{
    AddRow("Bloom & Petal", "Florist", "ann@bloom.test", "www.bloom.test", "2 Lane", "Ireland", "Ring on Friday");
    AddRow("Plain", "Bakery");
    AddRow("Zed Cars", "Cars", "", "", "1 Road");
    Open();
    ClickAt(CPoint(37, Entry(2).m_Top + 12));
    CWndDriver::ProcessEvents();
    ASSERT_TRUE(Entry(2).m_Expanded);
    const CWndImage image = m_Driver.Grab();
    // The picture is kept as a file outside the test.
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(image.SavePng(std::string(ORVANTA_ARTIFACTS) + "/address-book.png"));

    CRect client;
    m_Screen.GetClientRect(&client);
    ASSERT_EQ(image.Width(), client.Width());
    ASSERT_EQ(image.Height(), client.Height());
    for (int i = 0; i < 3; ++i) {
        const CAddressBookEntry& entry = Entry(i);
        // Each heading, from x 54 to x 300 and 4 to 20 below the card's top, must contain more
        // than 30 white pixels.
        EXPECT_GT(image.CountColour(CRect(54, entry.m_Top + 4, 300, entry.m_Top + 20), RGB(255, 255, 255)), 30)
            << "the white heading of entry " << i;
    }
    // The opened card shows its address under the heading.
    EXPECT_GT(image.CountDark(CRect(64, Entry(2).m_Top + 24, 200, Entry(2).m_Top + 38)), 10);
}
