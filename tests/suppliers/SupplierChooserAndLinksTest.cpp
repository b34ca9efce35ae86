// The find-a-supplier chooser's names and keys, and the link builders the
// directory and the address book share.

#include "CSuppliersFixture.h"

#include "framework/ElementLookup.h"
#include "suppliers/SupplierCategories.h"
#include "suppliers/SupplierLinks.h"
#include "suppliers/frmFindSupplier.h"

namespace {

// Choose sets the SupplierType drop-down text directly, as if typed, then presses Go. If m_Notices
// grew, Go was refused and the chooser is still open, so Cancel ends it. m_Chooser points at the
// chooser only while Choose runs. m_Key keeps the chooser's m_SupplierKey after the modal loop
// ends.
class SupplierChooserTest : public CSuppliersFixture {
protected:
    // Runs the chooser with the drop-down's text set as typed; its result.
    int Choose(const char* text)
    {
        frmFindSupplier chooser;
        m_Chooser = &chooser;
        int result = CWndDriver::RunModal(chooser, [&](CDialog&) {
            FindElementByKey(chooser.m_DropDowns, "SupplierType")->m_Text = text;
            // The notice count taken before Go is what tells a refusal apart from an accepted
            // choice.
            const size_t told = m_Notices.size();
            CFormDriver(&chooser).ClickElement("Go");
            if (m_Notices.size() > told) // refused: still open
                CFormDriver(&chooser).ClickElement("Cancel");
        });
        m_Key = chooser.m_SupplierKey.ToUtf8();
        m_Chooser = nullptr;
        return result;
    }
    frmFindSupplier* m_Chooser = nullptr;
    std::string m_Key;
};

} // namespace

TEST_F(SupplierChooserTest, EveryNameGivesItsKeyAndTheTableKeepsItsOrder)
{
    // The table must hold 30 names in a fixed order, with entry 26 being "Reception Venue". Each
    // display name maps to its own key, for example "Cake Maker" to "WEDDINGCAKE".
    ASSERT_EQ(SupplierCategories().size(), 30u);
    EXPECT_STREQ(SupplierCategories()[26].m_Name, "Reception Venue") << "after Stationery Specialist";
    const std::pair<const char*, const char*> cases[] = {
        {"Hair Dressing", "HAIR DRESSERS"}, {"Wedding/Party Planner", "WEDDING PLANNERS"}, {"Jewellery Provider", "RINGS"},
        {"Wedding Car Hire", "CARS"},       {"Cake Maker", "WEDDINGCAKE"},                {"Florist", "FLOWERS"},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(Choose(name), IDOK) << name;
        EXPECT_EQ(m_Key, key) << name;
    }
}

// Empty text is refused with a notice and the chooser ends with 0 after Cancel. "florist" is
// accepted with IDOK yet gives an empty key. So Go only refuses empty text, and the name lookup
// tells letter case apart.
TEST_F(SupplierChooserTest, NothingChosenIsToldAndATypedNameInOtherCaseEndsWithAnEmptyKey)
{
    EXPECT_EQ(Choose(""), 0) << "the chooser stays open until cancelled";
    EXPECT_EQ(m_Notices, (std::vector<std::string>{"Please choose a supplier."}));
    EXPECT_EQ(Choose("florist"), IDOK);
    EXPECT_EQ(m_Key, "");
}

TEST_F(SupplierChooserTest, TheListShowsTheThirtyNamesTenAtATime)
{
    frmFindSupplier chooser;
    CWndDriver::RunModal(chooser, [&](CDialog&) {
        CDropDownBox* box = FindElementByKey(chooser.m_DropDowns, "SupplierType");
        // The drop-down shows 10 rows at a time, and its list holds both the first and the last of
        // the expected names.
        EXPECT_EQ(box->m_List->m_VisibleRows, 10);
        EXPECT_TRUE(box->m_List->Contains("Balloons and Decorations"));
        EXPECT_TRUE(box->m_List->Contains("Wedding/Party Planner"));
        CFormDriver(&chooser).PressKey(VK_ESCAPE);
    });
}

TEST(SupplierLinks, OnlyWebAddressesMakeWebLinks)
{
    struct Case {
        const char* address;
        const char* subject;
        const char* link; // empty: refused
    };
    const Case web[] = {
        {"http://www.bloom.test", "", "http://www.bloom.test"},
        {"HTTPS://bloom.test/a?b=1&c=2", "", "HTTPS://bloom.test/a?b=1&c=2"},
        {"www.bloom.test", "", "http://www.bloom.test"},
        {"bloom.test:8080/shop", "", "http://bloom.test:8080/shop"},
        {"file:///etc/passwd", "", ""},
        {"/home/a/run.sh", "", ""},
        {"C:\\Windows\\calc.exe", "", ""},
        {"javascript:alert(1)", "", ""},
        {"ftp://bloom.test", "", ""},
        {"bloom", "", ""},
        {"", "", ""},
    };
    for (const Case& c : web) {
        CString link;
        const bool made = BuildWebLink(c.address, link);
        // *c.link != 0 is true exactly when an expected link is given. The built link is only
        // compared when one was made.
        EXPECT_EQ(made, *c.link != 0) << c.address;
        if (made) {
            EXPECT_EQ(link.ToUtf8(), c.link) << c.address;
        }
    }
}
