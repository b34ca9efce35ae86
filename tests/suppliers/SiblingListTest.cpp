// What the address book and the external documents screen share: a press on
// a sibling tab asks for that screen and never for the one showing.

#include "CSuppliersFixture.h"

#include "suppliers/frmAddressBook.h"
#include "suppliers/frmExternalDocuments.h"

namespace {

class SiblingListTest : public CSuppliersFixture {
protected:
    template <typename Screen>
    std::vector<std::string> TabRequests(Screen& screen)
    {
        CFormDriver driver;
        driver.Open(screen);
        std::vector<std::string> requested;
        // The summary's, the address book's and the documents' tabs.
        for (CPoint tab : {CPoint(50, 85), CPoint(150, 85), CPoint(250, 85)}) {
            g_RequestedScreen.Empty();
            driver.MouseMove(tab);
            driver.Click(tab);
            CWndDriver::ProcessEvents();
            requested.push_back(g_RequestedScreen.ToUtf8());
        }
        screen.DestroyWindow();
        return requested;
    }
};

} // namespace

TEST_F(SiblingListTest, ATabAsksForItsScreenButNotForTheOneShowing)
{
    frmAddressBook book;
    EXPECT_EQ(TabRequests(book), (std::vector<std::string>{"SUMMARY", "", "DOCUMENTS"}));
    frmExternalDocuments documents;
    EXPECT_EQ(TabRequests(documents), (std::vector<std::string>{"SUMMARY", "SERVICEADDRESSBOOK", ""}));
}
