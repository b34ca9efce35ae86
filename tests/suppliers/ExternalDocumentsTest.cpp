// The external documents screen on an installed plan: loading, layout, the
// tool-button states, moves, deletes, the add popups, opening a document,
// printing and the text export.

#include "CSuppliersFixture.h"

#include "framework/ElementLookup.h"
#include "suppliers/frmAddDocument.h"
#include "suppliers/frmAddDocumentCategory.h"
#include "suppliers/frmEditDocumentCategory.h"
#include "suppliers/SiblingScreens.h"
#include "suppliers/frmExternalDocuments.h"

#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Each test writes its rows, either with WriteSample or its own inserts, and then calls Open. The
// helpers read the screen's list, buttons and selection straight from its members. The click
// points come from the layout traced in the first test: the first block at 100, a header of 24,
// documents 25 apart and 4 between blocks.
class ExternalDocumentsTest : public CSuppliersFixture {
protected:
    // Categories "Venue" (three documents, MyIndex with gaps) and "Music"
    // (none), then "Cake" (one), by MyIndex; the screen opened on them.
    void WriteSample()
    {
        // MyIndex has gaps (0, 4 and 7). A move swaps the two stored numbers rather than
        // renumbering, so after Music and Cake trade places the rows read Cake 4 and Music 7, and
        // a new category takes 8.
        m_Venue = Insert("INSERT INTO DocumentCategories (CatName, MyIndex) VALUES ('Venue', 0)");
        m_Music = Insert("INSERT INTO DocumentCategories (CatName, MyIndex) VALUES ('Music', 4)");
        m_Cake = Insert("INSERT INTO DocumentCategories (CatName, MyIndex) VALUES ('Cake', 7)");
        // DocName holds the full path that printing, export and opening use, while DocPath holds
        // the tail the list shows.
        const char* insert = "INSERT INTO Documents (DocName, DocPath, CatID, MyIndex) VALUES (?, ?, ?, ?)";
        // The tails start with "/", "\\" or nothing, covering each case of the one leading
        // separator dropped from the shown name. Venue's numbers 0, 5 and 9 leave room for a tie
        // and for new documents from 10.
        m_Doc[0] = Insert(insert, {"/home/a/quote.pdf", "/quote.pdf", m_Venue, 0});
        m_Doc[1] = Insert(insert, {"C:\\Plans\\Menu.doc", "\\Menu.doc", m_Venue, 5});
        m_Doc[2] = Insert(insert, {"/home/a/map.png", "map.png", m_Venue, 9});
        m_Doc[3] = Insert(insert, {"/home/a/cake.jpg", "/cake.jpg", m_Cake, 0});
    }
    // The window is opened before the categories are read. The invalidate and the event pump let
    // pending paint and messages run before a test looks at pixels or notices.
    void Open()
    {
        m_Driver.Open(m_Screen);
        m_Screen.LoadCategories();
        m_Screen.Invalidate(FALSE);
        CWndDriver::ProcessEvents();
    }
    // Indexes the screen's own vector without a check, so i must be below CategoryCount(). The
    // reference is good only while that vector is unchanged.
    CDocumentCategory& Category(int i) { return m_Screen.m_Categories[static_cast<size_t>(i)]; }
    // FindButton's result is dereferenced directly, so the key must name one of the screen's tool
    // buttons.
    bool Enabled(const char* key) { return !m_Screen.m_ToolButtons.FindButton(key)->m_Disabled; }
    // One character per button, in the order AddCategory, Edit, Delete, AddDocument, OpenDocument,
    // MoveUp, MoveDown. For example, "1010101" means AddCategory, Delete, OpenDocument and
    // MoveDown are enabled.
    std::string States()
    {
        std::string s;
        for (const char* key : {"AddCategory", "Edit", "Delete", "AddDocument", "OpenDocument", "MoveUp", "MoveDown"})
            s += Enabled(key) ? '1' : '0';
        return s;
    }
    // The pointer is moved onto the point before the click so the press lands where the pointer
    // already is. The queue is then drained so the click's results are in place before the caller
    // checks them.
    void ClickAt(int x, int y)
    {
        m_Driver.MouseMove(CPoint(x, y));
        m_Driver.Click(CPoint(x, y));
        CWndDriver::ProcessEvents();
    }
    // If the key is not found, the assertion ends only this helper, with the key in the failure
    // message, and the calling test carries on.
    void PressTool(const char* key)
    {
        ASSERT_TRUE(m_Driver.ClickElement(key)) << key;
        CWndDriver::ProcessEvents();
    }
    // Categories appear at the margin, with each document under its category indented two spaces,
    // using ShownName. Documents of collapsed categories are listed too, as the first test shows
    // for a sample that loads collapsed.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const CDocumentCategory& category : m_Screen.m_Categories) {
            names.push_back(category.m_CatName.ToUtf8());
            for (const CDocumentEntry& document : category.m_Documents)
                names.push_back("  " + document.ShownName().ToUtf8());
        }
        return names;
    }

    frmExternalDocuments m_Screen;
    CFormDriver m_Driver;
    int m_Venue = 0, m_Music = 0, m_Cake = 0;
    // IDs of the four sample documents in insertion order: quote.pdf, Menu.doc and map.png in
    // Venue, then cake.jpg in Cake.
    int m_Doc[4] = {};
};

} // namespace

TEST_F(ExternalDocumentsTest, CategoriesLoadCollapsedAndBlocksFollowTheirDocuments)
{
    WriteSample();
    Open();
    ASSERT_EQ(m_Screen.CategoryCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Category(i).m_Expanded) << i;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Venue", "  quote.pdf", "  Menu.doc", "  map.png", "Music", "Cake",
                                                 "  cake.jpg"}))
        << "one leading separator of either kind is dropped";
    // Collapsed, the first block at 100 is 26 high and the next starts at 130, so blocks stand 4
    // apart.
    EXPECT_EQ(Category(0).m_Top, 100);
    EXPECT_EQ(Category(0).m_Bottom - Category(0).m_Top, 26);
    EXPECT_EQ(Category(1).m_Top, 130);
    // With nothing selected, only AddCategory, MoveUp and MoveDown read as enabled.
    EXPECT_EQ(States(), "1000011");

    ClickAt(37, 112); // Venue's expand icon
    EXPECT_TRUE(Category(0).m_Expanded);
    // Expanded, the block is the 24-high header, three documents of 25 (75) and 4 more, 103 in
    // all. Music then starts 4 below, at 207, and Venue's second document sits at 100 + 24 + 25 =
    // 149.
    EXPECT_EQ(Category(0).m_Bottom - Category(0).m_Top, 24 + 75 + 4);
    EXPECT_EQ(Category(1).m_Top, 100 + 103 + 4);
    EXPECT_EQ(Category(0).m_Documents[1].m_Top, 100 + 24 + 25);
    EXPECT_TRUE(Category(0).m_Selected);
    EXPECT_EQ(States().substr(0, 5), "11110");

    // A category added while open is placed only once LayoutList runs. With no documents, its
    // expanded block is 28: the header plus the 4.
    m_Screen.AddCategoryToList("Flowers", 99);
    m_Screen.LayoutList();
    EXPECT_TRUE(Category(3).m_Expanded) << "a category added while open starts expanded";
    EXPECT_EQ(Category(3).m_Bottom - Category(3).m_Top, 28);
    EXPECT_FALSE(Category(3).m_HasDocuments);
}

// Every category's documents come from one read of the table, each in its
// MyIndex order, a tie in the order the two were added; a document of no
// category is not listed.
TEST_F(ExternalDocumentsTest, EachCategoryTakesItsOwnDocumentsInTheirOrder)
{
    WriteSample();
    const char* insert = "INSERT INTO Documents (DocName, DocPath, CatID, MyIndex) VALUES (?, ?, ?, ?)";
    // Each row tests one rule. band.mp3 fills Music. tie.pdf shares MyIndex 0 with quote.pdf and,
    // added later, follows it. lost.txt points at no category and is left out. first.png at -2
    // goes ahead of cake.jpg at 0.
    Insert(insert, {"/b/band.mp3", "/band.mp3", m_Music, 3});
    Insert(insert, {"/b/tie.pdf", "/tie.pdf", m_Venue, 0});
    Insert(insert, {"/b/lost.txt", "/lost.txt", m_Cake + 100, 0});
    Insert(insert, {"/b/first.png", "/first.png", m_Cake, -2});
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Venue", "  quote.pdf", "  tie.pdf", "  Menu.doc", "  map.png",
                                                 "Music", "  band.mp3", "Cake", "  first.png", "  cake.jpg"}));
}

TEST_F(ExternalDocumentsTest, PressesSetTheSelectionAndTheToolButtons)
{
    WriteSample();
    Open();
    ClickAt(37, 112); // expand Venue: documents at 124, 149, 174
    struct Case {
        CPoint at;
        const char* selected;
        const char* states; // AddCategory Edit Delete AddDocument OpenDocument MoveUp MoveDown
    };
    // The y values follow the expanded layout. Venue's header spans 100 to 124 and its documents
    // start at 124, 149 and 174, each 25 high. Music spans 207 to 233 and Cake starts at 237, so
    // 250 lands in Cake and 520 below every block. The cases run in order on one screen.
    const Case cases[] = {
        {CPoint(200, 110), "Venue", "1111001"},     // the first category
        {CPoint(200, 135), "quote.pdf", "1010101"}, // its first document
        {CPoint(200, 160), "Menu.doc", "1010111"},
        {CPoint(200, 185), "map.png", "1010110"},   // its last document
        {CPoint(200, 250), "Cake", "1111010"},      // the last category
        {CPoint(300, 520), "", "1000000"},          // empty list area
    };
    for (const Case& c : cases) {
        ClickAt(c.at.x, c.at.y);
        // Names are gathered from every category and document, so the string would also show more
        // than one item selected at once.
        std::string selected;
        for (const CDocumentCategory& category : m_Screen.m_Categories) {
            if (category.m_Selected)
                selected += category.m_CatName.ToUtf8();
            for (const CDocumentEntry& document : category.m_Documents)
                if (document.m_Selected)
                    selected += document.ShownName().ToUtf8();
        }
        EXPECT_EQ(selected, c.selected) << c.at.y;
        EXPECT_EQ(States(), c.states) << c.at.y;
    }
    // Menu.doc is selected again before Venue collapses, so the middle document's button states
    // must survive the collapse.
    ClickAt(200, 160);
    ClickAt(37, 112); // collapsing keeps the selection and the buttons
    EXPECT_FALSE(Category(0).m_Expanded);
    EXPECT_TRUE(Category(0).m_Documents[1].m_Selected);
    EXPECT_EQ(States(), "1010111");
}

TEST_F(ExternalDocumentsTest, MovesExchangeTheTwoStoredIndexesAndTheEndsChangeNothing)
{
    WriteSample();
    Open();
    const char* docs = "SELECT * FROM Documents WHERE CatID=%i ORDER BY MyIndex";
    // Category 0, document 1, direction -1: Menu.doc at 5 and quote.pdf at 0 swap their stored
    // numbers, while map.png keeps 9.
    ASSERT_TRUE(m_Screen.MoveDocument(0, 1, -1));
    EXPECT_EQ(Rows(CString::Formatted(docs, m_Venue), {"DocName", "MyIndex"}),
              (std::vector<std::string>{"C:\\Plans\\Menu.doc|0", "/home/a/quote.pdf|5", "/home/a/map.png|9"}));
    EXPECT_EQ(Names()[1], "  Menu.doc");

    // Moves past either end return false: the first document up, the last category down and the
    // first category up.
    EXPECT_FALSE(m_Screen.MoveDocument(0, 0, -1));
    EXPECT_FALSE(m_Screen.MoveCategory(2, 1));
    EXPECT_FALSE(m_Screen.MoveCategory(0, -1));
    // Music (4) and Cake (7) trade numbers.
    ASSERT_TRUE(m_Screen.MoveCategory(1, 1));
    EXPECT_EQ(Rows("SELECT * FROM DocumentCategories ORDER BY MyIndex", {"CatName", "MyIndex"}),
              (std::vector<std::string>{"Venue|0", "Cake|4", "Music|7"}));
    EXPECT_EQ(Category(1).m_CatName, CString("Cake"));
    EXPECT_EQ(Category(1).DocumentCount(), 1) << "a moved category keeps its documents";

    // Through the buttons: the selection moves with the item.
    ClickAt(200, 140); // Cake, now second
    PressTool("MoveUp");
    EXPECT_EQ(Category(0).m_CatName, CString("Cake"));
    EXPECT_TRUE(Category(0).m_Selected);
    EXPECT_FALSE(Enabled("MoveUp"));
    EXPECT_TRUE(Enabled("MoveDown"));

    // A row gone behind the screen's back: nothing moves, and the list
    // shows what is stored.
    Execute("DELETE FROM DocumentCategories WHERE ID=?", {m_Venue});
    // With Venue's row gone, Cake at index 0 cannot swap with it. The move returns false, one
    // change-not-saved notice is shown, and the list is read again from the table.
    EXPECT_FALSE(m_Screen.MoveCategory(0, 1));
    EXPECT_EQ(m_Notices, std::vector<std::string>{CHANGE_NOT_SAVED});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cake", "  cake.jpg", "Music"}));
}

// A move the plan refuses because the list was stale is not shown: the list
// is read again as stored, each row keeps what the screen showed of it (the
// chosen one chosen, with its buttons, the expanded ones expanded), and the
// couple is told.
TEST_F(ExternalDocumentsTest, AStaleMoveShowsWhatIsStoredAndSaysSo)
{
    WriteSample();
    Open();
    ClickAt(37, 112);  // expand Venue
    ClickAt(200, 185); // map.png, under Menu.doc
    // The stored order is now quote 0, map 9, Menu 10, while the screen still shows Menu.doc above
    // map.png. Moving map.png up against that stale neighbour is refused.
    Execute("UPDATE Documents SET MyIndex=10 WHERE ID=?", {m_Doc[1]}); // Menu.doc went last
    PressTool("MoveUp");
    EXPECT_EQ(m_Notices, std::vector<std::string>{CHANGE_NOT_SAVED});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Venue", "  quote.pdf", "  map.png", "  Menu.doc", "Music", "Cake",
                                                 "  cake.jpg"}));
    // The stored numbers 0, 9 and 10 are unchanged, so the refused move wrote nothing.
    EXPECT_EQ(Rows(CString::Formatted("SELECT * FROM Documents WHERE CatID=%i ORDER BY MyIndex", m_Venue), {"MyIndex"}),
              (std::vector<std::string>{"0", "9", "10"}));
    EXPECT_TRUE(Category(0).m_Expanded);
    // map.png sits at index 1 in the reloaded list and is still the selection, with the
    // middle-document states.
    EXPECT_TRUE(Category(0).m_Documents[1].m_Selected);
    EXPECT_EQ(States(), "1010111");

    m_Notices.clear();
    ClickAt(200, 250); // Cake, under Music
    // Music is removed from the table while the screen still shows it above Cake, so Cake's move
    // up is refused the same way.
    Execute("DELETE FROM DocumentCategories WHERE ID=?", {m_Music});
    PressTool("MoveUp");
    EXPECT_EQ(m_Notices, std::vector<std::string>{CHANGE_NOT_SAVED});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Venue", "  quote.pdf", "  map.png", "  Menu.doc", "Cake",
                                                 "  cake.jpg"}));
    // In the reloaded list Cake is second and last. It keeps its selection and shows the
    // last-category states, with MoveDown off.
    EXPECT_TRUE(Category(1).m_Selected);
    EXPECT_EQ(States(), "1111010");
}

// Two categories on one place, as plans of earlier versions hold them: the
// move the screen shows is the one stored, and it is there when the couple
// comes back.
TEST_F(ExternalDocumentsTest, AMoveBetweenCategoriesOnOnePlaceIsStoredAsShown)
{
    WriteSample();
    // Cake and Music now share MyIndex 4. The load still puts Cake third, after Music, which was
    // added first.
    Execute("UPDATE DocumentCategories SET MyIndex=4 WHERE ID=?", {m_Cake}); // beside Music, on its place
    Open();
    ASSERT_EQ(Category(2).m_CatName, CString("Cake"));
    // Venue collapsed at 100 to 126 and Music at 130 to 156 leave 170 inside Cake's block, which
    // starts at 160.
    ClickAt(200, 170); // Cake
    PressTool("MoveUp");
    EXPECT_TRUE(m_Notices.empty());
    EXPECT_EQ(Category(1).m_CatName, CString("Cake"));
    std::vector<std::string> comeBack;
    // The order is read back from the table, not the screen, so it checks what a later visit sees.
    // Swapping two equal numbers alone would leave the order as loaded.
    for (const CDocumentCategory& category : ReadDocumentCategories())
        comeBack.push_back(category.m_CatName.ToUtf8());
    EXPECT_EQ(comeBack, (std::vector<std::string>{"Venue", "Cake", "Music"}));
}

TEST_F(ExternalDocumentsTest, DeletingACategoryTakesItsDocumentsOrNothingAtAll)
{
    WriteSample();
    Open();
    // Triggers make every write to DocumentCategories abort. The deletion returns false and the
    // screen still holds all three categories.
    RefuseWritesTo("DocumentCategories");
    EXPECT_FALSE(m_Screen.DeleteCategory(0));
    EXPECT_EQ(Rows("SELECT * FROM Documents", {"ID"}).size(), 4u) << "the documents' delete was undone";
    EXPECT_EQ(m_Screen.CategoryCount(), 3);
    // Only the DELETE trigger is dropped. The INSERT and UPDATE ones stay for the rest of this
    // test, which only deletes.
    Execute("DROP TRIGGER refuse_DocumentCategories_DELETE");

    // Through the button and the question.
    ClickAt(200, 110);
    // The hook answers the confirmation by pressing Yes as soon as the dialog shows, so the
    // button's delete runs on.
    CWndDriver::WhenModalShown([](CDialog& dialog) { CFormDriver(static_cast<frmBase*>(&dialog)).ClickElement("Yes"); });
    PressTool("Delete");
    EXPECT_EQ(Rows("SELECT * FROM Documents", {"DocName"}), (std::vector<std::string>{"/home/a/cake.jpg"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Music", "Cake", "  cake.jpg"}));
    EXPECT_TRUE(m_Notices.empty()) << (m_Notices.empty() ? "" : m_Notices[0]);
    EXPECT_EQ(States(), "1000000") << "the deleted category was the selection";

    // Category 1 is now Cake and document 0 its only document.
    EXPECT_TRUE(m_Screen.DeleteDocument(1, 0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Music", "Cake"})) << "the category stays without its last document";
}

TEST_F(ExternalDocumentsTest, BrowseStoresEveryChosenFileInOrderAndTheListTakesThemOnce)
{
    WriteSample();
    // A 284-character file name, and an apostrophe in the first, must reach the rows unchanged.
    const std::string longName = std::string(280, 'l') + ".doc";
    const std::vector<CString> chosen = {"/home/a/Ann's letter.doc", CString(("/home/a/" + longName).c_str()),
                                         "/home/a/z.xls"};
    // The queued answer makes the file dialog return OK with all three files.
    CFileDialog::QueueTestAnswer(IDOK, chosen);
    frmAddDocument popup;
    popup.m_CategoryID = m_Venue;
    int result = CWndDriver::RunModal(popup, [&](CDialog&) {
        CFormDriver driver(&popup);
        driver.ClickElement("Browse");
        // The Path box holds each chosen path preceded by one space, in the order chosen.
        EXPECT_EQ(FindElementByKey(popup.m_TextBoxes, "Path")->m_Text,
                  " " + chosen[0] + " " + chosen[1] + " " + chosen[2]);
        driver.ClickElement("Accept");
    });
    ASSERT_EQ(result, IDOK);
    // The new rows take MyIndex 10, 11 and 12, counting on from Venue's highest, 9. Each DocPath
    // is "/" plus the file name.
    EXPECT_EQ(Rows(CString::Formatted("SELECT * FROM Documents WHERE CatID=%i AND MyIndex>9 ORDER BY MyIndex", m_Venue),
                   {"DocName", "DocPath", "MyIndex"}),
              (std::vector<std::string>{"/home/a/Ann's letter.doc|/Ann's letter.doc|10",
                                        "/home/a/" + longName + "|/" + longName + "|11", "/home/a/z.xls|/z.xls|12"}));

    Open();
    // After the reload Venue already holds its three sample documents and the three new ones, so
    // appending finds nothing new.
    m_Screen.AppendNewDocuments(0); // already loaded: nothing added
    EXPECT_EQ(Category(0).DocumentCount(), 6);
    Execute("INSERT INTO Documents (DocName, DocPath, CatID, MyIndex) VALUES ('/x/new.txt', '/new.txt', ?, 13)",
            {m_Venue});
    // Called twice after a new row is written, append adds new.txt only once, giving 7, at the end
    // of the list.
    m_Screen.AppendNewDocuments(0);
    m_Screen.AppendNewDocuments(0);
    ASSERT_EQ(Category(0).DocumentCount(), 7);
    EXPECT_EQ(Category(0).m_Documents[3].ShownName(), CString("Ann's letter.doc"));
    EXPECT_EQ(Category(0).m_Documents[6].ShownName(), CString("new.txt"));
}

TEST_F(ExternalDocumentsTest, ThePopupsRefuseInTheirOrderAndAFailedWriteKeepsThemOpen)
{
    WriteSample();
    frmAddDocument add;
    add.m_CategoryID = m_Music;
    int result = CWndDriver::RunModal(add, [&](CDialog&) {
        CFormDriver driver(&add);
        // An empty path is refused first. The expected notices then show the typed path refused
        // with the does-not-exist message. Cancel closes the popup with a result of 0.
        driver.ClickElement("Accept");
        driver.TypeInto("Path", "/etc/hostname"); // typed, not browsed
        driver.ClickElement("Accept");
        driver.ClickElement("Cancel");
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_Notices, (std::vector<std::string>{
                             "Please enter a pathname for this document, or click 'Cancel'",
                             "The specified path name does not exist. Try using the 'Browse' button to locate the "
                             "file."}));
    m_Notices.clear();

    frmAddDocumentCategory category;
    result = CWndDriver::RunModal(category, [&](CDialog&) {
        CFormDriver driver(&category);
        // The empty name is refused with one notice, then the typed name is stored.
        driver.ClickElement("Accept");
        driver.TypeInto("Name", "Bride's things");
        driver.ClickElement("Accept");
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(m_Notices, (std::vector<std::string>{"Please enter a name for this category, or click 'Cancel'"}));
    EXPECT_EQ(category.m_CategoryName, CString("Bride's things"));
    // The new category's MyIndex is 8, one above Cake's 7, the highest in the sample.
    EXPECT_EQ(Rows(CString::Formatted("SELECT * FROM DocumentCategories WHERE ID=%i", category.m_NewID),
                   {"CatName", "MyIndex"}),
              (std::vector<std::string>{"Bride's things|8"}));
    m_Notices.clear();

    // Fresh triggers make the edit's update fail.
    RefuseWritesTo("DocumentCategories");
    frmEditDocumentCategory edit;
    edit.m_CategoryID = m_Cake;
    edit.m_CategoryName = "Cake";
    bool stillOpen = false;
    result = CWndDriver::RunModal(edit, [&](CDialog&) {
        CFormDriver driver(&edit);
        EXPECT_EQ(FindElementByKey(edit.m_TextBoxes, "Name")->m_Text, CString("Cake"));
        // Typing "s" lengthens the shown name. A text longer than "Cake" after Accept means the
        // popup stayed open, still holding the edit.
        driver.TypeInto("Name", "s");
        driver.ClickElement("Accept");
        // Both the handle and the name length are read before Escape closes the popup.
        stillOpen = edit.GetSafeHwnd() != nullptr && FindElementByKey(edit.m_TextBoxes, "Name")->m_Text.GetLength() > 4;
        driver.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(m_Notices.size(), 1u);
    // The failed write leaves the popup's name as it was given.
    EXPECT_EQ(edit.m_CategoryName, CString("Cake"));
}

TEST_F(ExternalDocumentsTest, OpeningGivesTheDesktopAnExistingFileAndNamesAMissingOne)
{
    CTempFolder folder;
    const std::string existing = folder.File("seating.txt");
    // A real file is written so the open path meets an existing file. map.png's stored path is
    // expected not to exist.
    std::ofstream(existing) << "tables";
    WriteSample();
    Execute("UPDATE Documents SET DocName=? WHERE ID=?", {existing, m_Doc[0]});
    Open();
    ClickAt(37, 112);
    // Once Venue is expanded, y 135 lies in quote.pdf's row, which spans 124 to 149.
    m_Driver.MouseMove(CPoint(200, 135));
    m_Driver.DoubleClick(CPoint(200, 135));
    CWndDriver::ProcessEvents();
    ASSERT_EQ(m_Opened.size(), 1u);
    // The desktop's hook receives the path as a file URL.
    EXPECT_EQ(m_Opened[0], "file://" + existing);
    EXPECT_TRUE(Category(0).m_Documents[0].m_Selected) << "double-clicking a document leaves it selected";

    ClickAt(200, 185); // map.png, which is not there
    // For a missing file nothing is handed to the desktop, and the single notice names the full
    // stored path.
    PressTool("OpenDocument");
    EXPECT_EQ(m_Opened.size(), 1u);
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_NE(m_Notices[0].find("/home/a/map.png"), std::string::npos);
}

TEST_F(ExternalDocumentsTest, PrintAndExportListEveryDocumentByItsFullPath)
{
    WriteSample();
    Open();
    CTempFolder folder;
    const std::string file = folder.File("documents.txt");
    // The queued answer gives the save dialog this file name.
    CFileDialog::QueueTestAnswer(IDOK, CString(file.c_str()));
    m_Screen.PrintDocumentListToFile();
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string rule(80, '_');
    // Lines end with CR LF. After the title and a one-space line, each category gives a rule of 80
    // underscores, its name, each full DocName and a one-space line. Music, with no documents, has
    // only its rule, name and space line.
    EXPECT_EQ(bytes.str(), "External Documents\r\n \r\n" + rule + "\r\nVenue\r\n/home/a/quote.pdf\r\nC:\\Plans\\Menu.doc\r\n"
                               "/home/a/map.png\r\n \r\n" + rule + "\r\nMusic\r\n \r\n" + rule
                               + "\r\nCake\r\n/home/a/cake.jpg\r\n \r\n");

    // The recording printer is created before printing so it holds the job. Only the first page's
    // text is searched.
    CRecordingPrinter printer;
    m_Screen.PrintDocumentList();
    ASSERT_EQ(printer.JobCount(), 1);
    const CString text = printer.LastJob().pages.at(0).Text();
    for (const char* words : {"External Documents", "Venue", "/home/a/quote.pdf", "C:\\Plans\\Menu.doc", "Music",
                              "/home/a/cake.jpg"})
        EXPECT_GE(text.Find(words), 0) << words;
}

TEST_F(ExternalDocumentsTest, KeysWalkTheCategoriesAndTypingFindsTheFirstAtOrAfterIt)
{
    WriteSample();
    Open();
    // Among Venue, Music and Cake, no name is at or after "w", so nothing becomes selected.
    m_Driver.PressKey('W', "w"); // no name sorts at or after "w"
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Category(i).m_Selected);
    // The typed text is cleared so "m" starts a new search rather than extending "w".
    m_Screen.m_TypeAhead.Clear();
    m_Driver.PressKey('M', "m"); // "Venue" is the first name at or after "m", though "Music" matches
    EXPECT_TRUE(Category(0).m_Selected);
    m_Driver.PressKey(VK_DOWN);
    EXPECT_TRUE(Category(1).m_Selected);
    m_Driver.PressKey(VK_DOWN);
    EXPECT_TRUE(Category(2).m_Selected);
    m_Driver.PressKey(VK_DOWN); // the last stays
    EXPECT_TRUE(Category(2).m_Selected);
    // Return expands the selected Cake, which has a document.
    m_Driver.PressKey(VK_RETURN);
    EXPECT_TRUE(Category(2).m_Expanded);
    m_Driver.PressKey(VK_UP);
    m_Driver.PressKey(VK_RIGHT); // Music has no documents: it stays collapsed
    EXPECT_TRUE(Category(1).m_Selected);
    EXPECT_FALSE(Category(1).m_Expanded);
    // Firing the type-ahead timer empties the typed text.
    m_Driver.FireTimer(TYPEAHEAD_TIMER); // the typed text starts afresh
    EXPECT_TRUE(m_Screen.m_TypeAhead.Text().IsEmpty());
}

TEST_F(ExternalDocumentsTest, TheFirstVisitShowsTheIntroductionOnce)
{
    // The fixture set this flag to '3'. With '1', the introduction is shown.
    Execute("UPDATE Help SET ShowHelp='1' WHERE FormName='ExternalDocs'");
    Open();
    // The introduction arrives through the notice hook some time after opening, so the loop runs
    // until it appears.
    ASSERT_TRUE(CWndDriver::RunUntil([&] { return !m_Notices.empty(); }));
    // rfind at position 0 checks that the message begins with this text.
    EXPECT_EQ(m_Notices[0].rfind("This is the external documents screen.", 0), 0u);
    // A further paint and 50 more of running must not show it again, and the stored flag becomes
    // '2'.
    m_Screen.Invalidate(FALSE);
    CWndDriver::RunFor(50);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Rows("SELECT * FROM Help WHERE FormName='ExternalDocs'", {"ShowHelp"}), (std::vector<std::string>{"2"}));
}

// Only the blocks and rows in view are painted: scrolled on by any step,
// the blocks show the picture they showed before, moved up by that step,
// with nothing missing at either edge of the list (the gaps between blocks
// show the still backdrop).
TEST_F(ExternalDocumentsTest, AScrolledListShowsTheSamePictureMovedUp)
{
    const char* insert = "INSERT INTO Documents (DocName, DocPath, CatID, MyIndex) VALUES (?, ?, ?, ?)";
    // Category 2 gets 3 documents and the others 30 each. The expanded list is far taller than the
    // view, with a short block in the middle.
    for (int c = 0; c < 4; ++c) {
        const int id = Insert("INSERT INTO DocumentCategories (CatName, MyIndex) VALUES (?, ?)",
                              {CString::Formatted("Category %i", c), c});
        for (int d = 0; d < (c == 2 ? 3 : 30); ++d)
            Insert(insert, {"/f", CString::Formatted("/Document %i.%i.pdf", c, d), id, d});
    }
    Open();
    for (int c : {0, 1, 3})
        m_Screen.ExpandCategory(c);
    // 100 + 24 + 25 × 5 + 10 = 259 lands 10 pixels into the sixth document, so its selection
    // becomes part of the scrolling picture.
    ClickAt(200, 100 + 24 + 25 * 5 + 10); // the sixth document of the first block
    m_Screen.ScrollToCategory(0);
    // The pointer is parked at the same place for every grab.
    m_Driver.MouseMove(CPoint(10, 560));
    CWndDriver::ProcessEvents();
    CWndImage before = m_Driver.Grab();
    int offset = m_Screen.m_ScrollOffset;
    const CRect list = m_Screen.m_ListRect;
    // A row counts as inside a block when it lies within a category's on-screen span, offset
    // removed, widened by one pixel on each side.
    auto inBlock = [this](int y) {
        for (const CDocumentCategory& category : m_Screen.m_Categories)
            if (y >= category.m_Top - m_Screen.m_ScrollOffset - 1 && y <= category.m_Bottom - m_Screen.m_ScrollOffset + 1)
                return true;
        return false;
    };
    // The loop stops at the largest offset, total minus visible, or after 200 steps.
    for (int step = 0; step < 200 && offset < m_Screen.m_ScrollTotal - m_Screen.m_ScrollVisible; ++step) {
        // One wheel notch down per step, and every step must move the list forward.
        m_Driver.Wheel(CPoint(300, 300), -120);
        CWndDriver::ProcessEvents();
        const CWndImage after = m_Driver.Grab();
        const int moved = m_Screen.m_ScrollOffset - offset;
        ASSERT_GT(moved, 0);
        int differing = 0, compared = 0;
        // Only rows where both the new row y and the old row y + moved fall in blocks are
        // compared, across x 30 to 472. For example, with a move of 40, new row 150 must match old
        // row 190 pixel for pixel.
        for (int y = list.top; y + moved < list.bottom; ++y)
            if (inBlock(y) && inBlock(y + moved) == inBlock(y))
                for (int x = 30; x < 48 + 425; ++x, ++compared)
                    differing += after.Pixel(x, y) != before.Pixel(x, y + moved) ? 1 : 0;
        EXPECT_GT(compared, 0);
        EXPECT_EQ(differing, 0) << "scrolled from " << offset << " by " << moved;
        // The grab and the offset become the baseline for the next step.
        before = after;
        offset = m_Screen.m_ScrollOffset;
    }
    EXPECT_EQ(offset, m_Screen.m_ScrollTotal - m_Screen.m_ScrollVisible) << "the whole list was seen";
}

TEST_F(ExternalDocumentsTest, ThePictureOfAFilledList)
{
    WriteSample();
    Open();
    ClickAt(37, 112);  // Venue opens
    ClickAt(200, 160); // Menu.doc is selected
    CWndDriver::ProcessEvents();
    const CWndImage image = m_Driver.Grab();
    // The picture is saved into the artifacts folder, which is created if absent.
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(image.SavePng(std::string(ORVANTA_ARTIFACTS) + "/external-documents.png"));

    CRect client;
    m_Screen.GetClientRect(&client);
    // The grab covers the whole client area.
    ASSERT_EQ(image.Width(), client.Width());
    ASSERT_EQ(image.Height(), client.Height());
    // Each heading needs more than 20 white pixels in the band from x 54 to 200, 4 to 20 below its
    // top.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(image.CountColour(CRect(54, Category(i).m_Top + 4, 200, Category(i).m_Top + 20),
                                    RGB(255, 255, 255)),
                  20)
            << "the white name of category " << i;
    const std::vector<CDocumentEntry>& venue = Category(0).m_Documents;
    ASSERT_EQ(venue.size(), 3u);
    // Each of Venue's document names must put more than 10 dark pixels in its band, which starts
    // at x 64.
    for (const CDocumentEntry& document : venue) {
        EXPECT_GT(image.CountDark(CRect(64, document.m_Top + 4, 200, document.m_Top + 20)), 10)
            << "the name of " << document.ShownName().ToUtf8();
    }
    // The selected document alone has the black outline along its top.
    for (size_t d = 0; d < venue.size(); ++d) {
        // The outline is sampled one row below each document's top, across x 70 to 470. The
        // selected Menu.doc needs over 350 black pixels and the others under 100.
        const int outline = image.CountColour(CRect(70, venue[d].m_Top + 1, 470, venue[d].m_Top + 2), RGB(0, 0, 0));
        if (d == 1)
            EXPECT_GT(outline, 350) << "the selected document's outline";
        else
            EXPECT_LT(outline, 100) << "document " << d;
    }
    // Cake stays closed: nothing is written under its heading.
    EXPECT_EQ(image.CountDark(CRect(64, Category(2).m_Bottom + 2, 300, Category(2).m_Bottom + 40)), 0);
}
