// The set-up popups of the summary, the country chooser of the first start
// and the first-run details page: their checks, what they store and hand
// back, and a refused write that keeps them open.

#include "CCheckListFixture.h"

#include "framework/ElementLookup.h"
#include "framework/SharedCountry.h"
#include "summary/frmBrideAndGroom.h"
#include "summary/frmSetupPopups.h"
#include "summary/frmWelcome.h"
#include "summary/frmWelcomeDetails.h"

#include "tests/support/CRefusedWrite.h"
#include "tests/support/FixtureWrites.h"

namespace {

class SetupPopupsTest : public CCheckListFixture {
protected:
    static int Run(frmBase& popup, const std::function<void(frmBase&)>& act)
    {
        // Anything still open after act is ended with -2, so -2 means the popup refused to close.
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            act(popup);
            if (popup.GetSafeHwnd() && popup.IsWindowVisible())
                popup.EndDialog(-2);
        });
    }
    static CString& Text(frmBase& popup, const char* key) { return FindElementByKey(popup.m_TextBoxes, key)->m_Text; }
    static CString& Box(frmBase& popup, const char* key) { return popup.m_DropDowns.FindDropDown(key)->m_Text; }
    // Reads DefaultCountrySelection from the current row of the accounts database's Settings,
    // which is a separate connection from the settings the popups write.
    static std::int64_t AccountsSelection()
    {
        CDbRecordsetPtr rows = CreateRecordset();
        OpenAccountsRecordset(rows, "SELECT * FROM Settings");
        SetCurrentRecordset(rows);
        return ReadFieldInt("DefaultCountrySelection");
    }
    FixedClock m_Clock{FixedClock::Utc(14, 5, 2024)};
};

// Copies the item texts of the drop-down's list in order.
std::vector<CString> ListOf(frmBase& popup, const char* key)
{
    CDropDownPopup& list = *popup.m_DropDowns.FindDropDown(key)->m_List;
    std::vector<CString> items;
    for (int i = 0; i < list.m_Count; ++i)
        items.push_back(list.m_Items[i].m_Text);
    return items;
}

} // namespace

TEST_F(SetupPopupsTest, ValuePopupsRefuseAnEmptyFieldAndStoreWhatWasTyped)
{
    // Each value popup must refuse an empty field with its own notice, then store the typed text
    // in its setting and hand it back in m_Value; the apostrophes check the text is written
    // intact.
    auto check = [&](frmValuePopup& popup, const char* key, const char* setting, const char* notice) {
        m_Notices.clear();
        int result = Run(popup, [&](frmBase& p) {
            p.OnAccept();
            EXPECT_EQ(m_Notices, std::vector<CString>{notice}) << setting;
            Text(p, key) = "7 O'Brien's Way";
            p.OnAccept();
        });
        EXPECT_EQ(result, IDOK) << setting;
        EXPECT_EQ(popup.m_Value, "7 O'Brien's Way");
        EXPECT_EQ(Setting(setting), "7 O'Brien's Way");
    };
    frmServiceConductedBy conductor;
    check(conductor, "Name", "ServiceConductedBy",
          "Please type the name of the person who will be conducting your wedding service, or click 'Cancel'");
    frmWeddingLocation location;
    check(location, "WeddingLocation", "ServiceLocation",
          "Please type the location of your wedding service, or click 'Cancel'");
    frmHoneymoonLocation honeymoon;
    check(honeymoon, "Location", "HoneymoonLocation", "Please type the location of your honeymoon, or click 'Cancel'");

    frmEnterBudget budget;
    // A budget of "0" opens as an empty box.
    budget.m_Value = "0";
    Run(budget, [](frmBase& p) { EXPECT_EQ(Text(p, "Budget"), "") << "0 opens empty"; });
    frmHoneymoonDuration duration;
    // A preset value is accepted as it is, without typing, and stored.
    duration.m_Value = "14";
    EXPECT_EQ(Run(duration, [](frmBase& p) { p.OnAccept(); }), IDOK);
    EXPECT_EQ(Setting("HoneymoonDuration"), "14");
}

TEST_F(SetupPopupsTest, DatePopupsRefuseTodayAndStoreTheChosenDay)
{
    // Today is refused as past; the date popups store 31 February 2025 as chosen, without the
    // existence check of the task popups, and drop the leading zero of "05".
    struct Case {
        const char* day;
        const char* month;
        const char* year;
        bool accepted;
        const char* stored; // day/month/year
    } cases[] = {
        {"14", "May", "2024", false, "9999/9999/9999"},
        {"15", "May", "2024", true, "15/5/2024"},
        {"31", "February", "2025", true, "31/2/2025"},
        {"05", "June", "2024", true, "5/6/2024"},
    };
    for (const Case& c : cases) {
        // Each case starts from a wedding date of 9999 and an empty notice list.
        SetDate("WeddingDate", 9999, 9999, 9999);
        m_Notices.clear();
        frmWeddingDate popup;
        popup.m_ShowCancel = true;
        int result = Run(popup, [&](frmBase& p) {
            Box(p, "Day") = c.day;
            Box(p, "Month") = c.month;
            Box(p, "Year") = c.year;
            p.OnAccept();
        });
        EXPECT_EQ(result == IDOK, c.accepted) << c.day << " " << c.month;
        CString stored = Setting("WeddingDate") + "/" + Setting("WeddingDate", "Value2") + "/" +
                         Setting("WeddingDate", "Value3");
        EXPECT_EQ(stored, c.stored) << c.day << " " << c.month;
        if (c.accepted) {
            EXPECT_EQ(popup.m_Month, Setting("WeddingDate", "Value2")) << "the month handed back as its number";
        } else {
            EXPECT_EQ(m_Notices, std::vector<CString>{"The specified date cannot be in the past."});
        }
    }
    frmHoneymoonStartDate honeymoon;
    // The honeymoon popup leaves a preset m_Month as it was, and its day setting drops the leading
    // zero.
    honeymoon.m_Month = "June";
    Run(honeymoon, [](frmBase& p) {
        Box(p, "Day") = "01";
        Box(p, "Year") = "2025";
        p.OnAccept();
    });
    EXPECT_EQ(Setting("HoneymoonStartDate"), "1");
    EXPECT_EQ(honeymoon.m_Month, "June") << "the honeymoon popup hands nothing back";
}

TEST_F(SetupPopupsTest, TheCoupleIsInsertedThenUpdatedOnBothSidesTogether)
{
    // The first popup refuses a couple without a groom, then inserts both sides and hands the
    // groom's name back.
    frmBrideAndGroom first;
    Run(first, [](frmBase& p) {
        Text(p, "Bride") = "Ann";
        p.OnAccept(); // no groom: refused
        EXPECT_TRUE(p.IsWindowVisible());
        Text(p, "Groom") = "Bob O'Neil";
        p.OnAccept();
    });
    EXPECT_EQ(first.m_GroomName, "Bob O'Neil");
    EXPECT_EQ(m_Notices, std::vector<CString>{"Please enter a name for the bride and groom"});
    // A second bride-side row with CategoryID 1 and GuestID 7 shows the update touches every such
    // row: both get the new title and GuestID 0.
    Execute("INSERT INTO WeddingPartyBrideGuests (CategoryID, GuestID, WeddingPartyGuestTitle) VALUES (1, 7, 'x')");
    frmBrideAndGroom second;
    Run(second, [](frmBase& p) {
        EXPECT_EQ(Text(p, "Groom"), "Bob O'Neil");
        Text(p, "Bride") = "Cat";
        p.OnAccept();
    });
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM WeddingPartyBrideGuests WHERE CategoryID=1");
    int count = 0;
    for (; !rows->IsEOF(); rows->MoveNext()) {
        SetCurrentRecordset(rows);
        ++count;
        EXPECT_EQ(ReadFieldString("WeddingPartyGuestTitle"), "Cat");
        EXPECT_EQ(ReadFieldInt("GuestID"), 0);
    }
    EXPECT_EQ(count, 2);

    // The groom's side refused: neither side changes and the popup stays.
    Execute("CREATE TRIGGER RefuseGroom BEFORE UPDATE ON WeddingPartyGroomGuests BEGIN SELECT RAISE(ABORT, 'no'); END");
    m_Notices.clear();
    frmBrideAndGroom refused;
    EXPECT_EQ(Run(refused,
                  [](frmBase& p) {
                      Text(p, "Bride") = "Dee";
                      p.OnAccept();
                  }),
              -2);
    // The single NOT_SAVED notice comes with the bride side still reading Cat, so neither side's
    // update is kept.
    EXPECT_EQ(m_Notices, std::vector<CString>{frmSetupPopup::NOT_SAVED});
    OpenRecordset(rows, "SELECT * FROM WeddingPartyBrideGuests WHERE CategoryID=1");
    SetCurrentRecordset(rows);
    EXPECT_EQ(ReadFieldString("WeddingPartyGuestTitle"), "Cat");
}

TEST_F(SetupPopupsTest, TheCountryChooserStoresTheCountryAndTheDirectorysDefault)
{
    // Escape closes the chooser with 0 and leaves both g_Country and the stored country untouched;
    // the chooser opens with no country and no close button.
    g_Country = "before";
    frmWelcome escaped;
    EXPECT_EQ(Run(escaped,
                  [](frmBase& p) {
                      CDropDownBox* box = p.m_DropDowns.FindDropDown("Country");
                      EXPECT_EQ(box->m_Text, "");
                      EXPECT_FALSE(p.m_ToolButtons.FindButton("CloseWindow")->m_Visible);
                      CWndDriver(&p).PressKey(VK_ESCAPE);
                  }),
              0);
    EXPECT_EQ(g_Country, "before");
    EXPECT_EQ(Setting("Country"), "9999");

    struct Case {
        const char* country;
        std::int64_t selection;
    } cases[] = {{"", -1}, {"Other", 0}, {"Canada", 2}};
    // The selection starts at 0 before the cases run.
    ASSERT_TRUE(FixtureSql(g_AccountsConnection, "UPDATE Settings SET DefaultCountrySelection=0"));
    for (const Case& c : cases) {
        m_Notices.clear();
        frmWelcome chooser;
        int result = Run(chooser, [&](frmBase& p) {
            Box(p, "Country") = c.country;
            p.OnAccept();
        });
        if (c.selection < 0) {
            EXPECT_EQ(result, -2);
            EXPECT_EQ(m_Notices.size(), 1u);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(Setting("Country"), c.country);
        EXPECT_EQ(g_Country, c.country);
        EXPECT_EQ(AccountsSelection(), c.selection);
    }
    // DefaultCountrySelection maps a name straight to its number, 5 for United Kingdom.
    EXPECT_EQ(frmWelcome::DefaultCountrySelection("United Kingdom"), 5);

    // The directory's default refused: the country is not stored either and
    // the chooser stays open to try again.
    m_Notices.clear();
    // Canada, the loop's last country, is what the refused write must leave in place in all three
    // stores.
    CRefusedWrite refused(g_AccountsConnection, "UPDATE", "Settings", "", true);
    frmWelcome chooser;
    EXPECT_EQ(Run(chooser,
                  [](frmBase& p) {
                      Box(p, "Country") = "United Kingdom";
                      p.OnAccept();
                  }),
              -2);
    EXPECT_EQ(m_Notices, std::vector<CString>{"The country could not be saved. Please try again."});
    EXPECT_EQ(Setting("Country"), "Canada");
    EXPECT_EQ(g_Country, "Canada");
    EXPECT_EQ(AccountsSelection(), 2);
}

TEST_F(SetupPopupsTest, TheCountryListKeepsItsFixedEntriesAndItsDuplicates)
{
    // The list starts with United States and United Kingdom, ends with Other, and holds United
    // Kingdom a second time where it falls in name order.
    frmWelcome chooser;
    Run(chooser, [](frmBase& p) {
        std::vector<CString> items = ListOf(p, "Country");
        ASSERT_GE(items.size(), 3u);
        EXPECT_EQ(items[0], "United States");
        EXPECT_EQ(items[1], "United Kingdom");
        EXPECT_EQ(items.back(), "Other");
        int kingdoms = 0;
        for (const CString& item : items)
            kingdoms += item == "United Kingdom";
        EXPECT_EQ(kingdoms, 2) << "listed first and again in name order";
    });
    // With the accounts connection closed the list can't be read, and only the three fixed entries
    // remain.
    g_AccountsConnection.Close(); // unreadable: the fixed entries stay
    frmWelcome fixed;
    Run(fixed, [](frmBase& p) { EXPECT_EQ(ListOf(p, "Country").size(), 3u); });
}

TEST_F(SetupPopupsTest, TheDetailsPageChecksInOrderAndStoresAllOrNothing)
{
    // The notices in the order the details page checks: name, role, country, currency. Each accept
    // below fills one more field, so each produces the next notice until the last is accepted.
    const char* notices[] = {
        "Please type your name in the textbox under the heading 'Enter your name'",
        "Please select a role by clicking the down arrow on the right side of the textbox under the heading 'Choose "
        "the role you will play in the wedding'",
        "Please select a country by clicking the down arrow on the right side of the textbox under the heading "
        "'Select the country in which the wedding will be held'",
        "Please select a currency by clicking the down arrow on the right side of the textbox under the heading "
        "'Select the currency you would like to work in'",
    };
    frmWelcomeDetails details;
    int result = Run(details, [&](frmBase& p) {
        p.OnAccept();
        Text(p, "YourName") = "Ann O'Hara";
        p.OnAccept();
        Box(p, "Role") = "Bride";
        p.OnAccept();
        Box(p, "Country") = "Canada";
        p.OnAccept();
        Box(p, "Currency") = "Euros";
        p.OnAccept();
    });
    ASSERT_EQ(m_Notices.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_Notices[i], notices[i]);
    EXPECT_EQ(result, IDOK);
    // With the role of Bride, the name is stored as the bride too and the groom stays at 9999;
    // TitleScreenEntered is marked 1 and g_Country takes the country.
    EXPECT_EQ(Setting("Name"), "Ann O'Hara");
    EXPECT_EQ(Setting("Bride"), "Ann O'Hara");
    EXPECT_EQ(Setting("Groom"), "9999");
    EXPECT_EQ(Setting("TitleScreenEntered"), "1");
    EXPECT_EQ(g_Country, "Canada");

    // Only the Currency update is refused, yet name and groom stay as before, so the page writes
    // all of its settings or none.
    Execute("CREATE TRIGGER RefuseCurrency BEFORE UPDATE ON Settings WHEN NEW.Name = 'Currency' "
            "BEGIN SELECT RAISE(ABORT, 'no'); END");
    m_Notices.clear();
    frmWelcomeDetails refused;
    EXPECT_EQ(Run(refused,
                  [](frmBase& p) {
                      Text(p, "YourName") = "Bob";
                      Box(p, "Role") = "Groom";
                      Box(p, "Country") = "Other";
                      Box(p, "Currency") = "Rand";
                      p.OnAccept();
                  }),
              -2);
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Setting("Name"), "Ann O'Hara") << "a refused update writes none";
    EXPECT_EQ(Setting("Groom"), "9999");
}
