// The Settings popup on an installed plan: the two reminder switches as
// stored, how Accept, Enter, Cancel and a failed write leave them, and the
// version it shows.

#include "CScreenFixture.h"

#include "framework/CNotice.h"
#include "data/CSettingsSwitches.h"
#include "data/RegistryRoutines.h"
#include "shell/frmSettings.h"

namespace {

// The notice hook is set only by the failed-write test; emptying it at every teardown keeps it
// from outliving that test's vector.
class SettingsPopupTest : public CScreenFixture {
protected:
    void TearDown() override
    {
        SetNoticeHook({});
        CScreenFixture::TearDown();
    }
    // Opens the popup, runs act inside it and returns the popup's result;
    // the boxes as shown are kept in m_Shown.
    int Run(const std::function<void(CFormDriver&)>& act)
    {
        frmSettings popup;
        return CWndDriver::RunModal(popup, [&](CDialog&) {
            CFormDriver driver(&popup);
            // Read before act runs, so m_Shown records what the popup loaded from the plan, not
            // the clicks that follow.
            m_Shown = CString(popup.m_CheckBoxes.FindCheckBox("Reminders")->m_Checked ? "Yes" : "No") + "/"
                      + (popup.m_CheckBoxes.FindCheckBox("Birthdays")->m_Checked ? "Yes" : "No");
            // m_Popup is valid only while act runs; it is reset to null before RunModal returns.
            m_Popup = &popup;
            act(driver);
            m_Popup = nullptr;
        });
    }
    // Every stored row of both switches, Reminders first: "Reminders=Yes;Birthdays=Yes;".
    static CString Stored()
    {
        CDbRecordsetPtr recordset;
        // Descending name order puts "Reminders" before "Birthdays". A missing row simply produces
        // no text, so "Reminders=yes;" on its own means there is no Birthdays row.
        OpenRecordset(recordset, "SELECT * FROM Settings WHERE Name IN ('Reminders', 'Birthdays') ORDER BY Name DESC");
        SetCurrentRecordset(recordset);
        CString rows;
        for (; recordset && !recordset->IsEOF(); recordset->MoveNext())
            rows += ReadFieldString("Name") + "=" + ReadFieldString("Value1") + ";";
        return rows;
    }

    CString m_Shown;
    frmSettings* m_Popup = nullptr;
};

} // namespace

TEST_F(SettingsPopupTest, APlanWithoutTheSwitchesGetsBothOnAndAcceptStoresTheBoxes)
{
    // With both rows gone, both boxes show ticked. Clicking Reminders unticks it, so Accept stores
    // No and Yes.
    Execute("DELETE FROM Settings WHERE Name IN ('Reminders', 'Birthdays')");
    int result = Run([](CFormDriver& driver) {
        driver.ClickElement("Reminders");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_Shown, CString("Yes/Yes"));
    EXPECT_EQ(Stored(), CString("Reminders=No;Birthdays=Yes;"));
}

TEST_F(SettingsPopupTest, OnlyAnExactYesShowsTickedAndAMissingBirthdaysRowIsAddedOnAccept)
{
    Execute("DELETE FROM Settings WHERE Name='Birthdays'");
    // The lower-case 'yes' is not the exact "Yes", so Reminders shows unticked, and the missing
    // Birthdays row shows unticked too. Clicking Birthdays ticks it, and Accept writes both rows.
    Execute("UPDATE Settings SET Value1='yes' WHERE Name='Reminders'");
    Run([&](CFormDriver& driver) {
        EXPECT_EQ(Stored(), CString("Reminders=yes;")); // opening adds nothing
        driver.ClickElement("Birthdays");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(m_Shown, CString("No/No"));
    EXPECT_EQ(Stored(), CString("Reminders=No;Birthdays=Yes;"));
}

TEST_F(SettingsPopupTest, EnterAcceptsWhileCancelAndCloseKeepWhatIsStored)
{
    // The first box has the focus: Space unticks it, Enter accepts.
    EXPECT_EQ(Run([](CFormDriver& driver) {
                  // Space toggles the focused Reminders box from ticked to unticked; Enter then
                  // accepts without a click.
                  driver.PressKey(VK_SPACE, " ");
                  driver.PressKey(VK_RETURN);
              }),
              IDOK);
    EXPECT_EQ(Stored(), CString("Reminders=No;Birthdays=Yes;"));

    // Each way out toggles both boxes first. A result of 0 and the stored values left by the Enter
    // above show that nothing was written.
    for (const char* way : {"Cancel", "CloseWindow"}) {
        EXPECT_EQ(Run([way](CFormDriver& driver) {
                      driver.ClickElement("Reminders");
                      driver.ClickElement("Birthdays");
                      driver.ClickElement(way);
                  }),
                  0)
            << way;
        EXPECT_EQ(Stored(), CString("Reminders=No;Birthdays=Yes;")) << way;
    }
}

TEST_F(SettingsPopupTest, AFailedWriteIsToldAndChangesNothing)
{
    // Only the Birthdays row refuses updates. Reminders is still stored as Yes afterwards, so its
    // own change was not kept either.
    Execute("CREATE TRIGGER RefuseSwitches BEFORE UPDATE ON Settings WHEN NEW.Name = 'Birthdays' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::vector<CString> notices;
    SetNoticeHook([&notices](const CNoticeRequest& n) { return notices.push_back(n.m_Message), 0; });
    int result = Run([](CFormDriver& driver) {
        driver.ClickElement("Reminders");
        driver.ClickElement("Birthdays");
        driver.ClickElement("Accept");
    });
    // A failed write does not close the popup with IDOK.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(notices, std::vector<CString>{CSettingsSwitches::kNotSaved});
    EXPECT_EQ(Stored(), CString("Reminders=Yes;Birthdays=Yes;"));
}

TEST_F(SettingsPopupTest, PopupShowsItsLayoutAndTheInstalledVersion)
{
    CRect client, reminders, birthdays, accept;
    CString title;
    COLORREF tipColour = 0;
    // Writes or removes the Version value, opens the popup, and counts dark pixels in the strip
    // where the version is drawn. The layout values kept are those of the last run.
    auto versionInk = [&](const char* version) {
        if (version)
            RegWriteString(kProgramKey, "Version", version);
        else
            RegRemoveValue(kProgramKey, "Version");
        int ink = 0;
        Run([&](CFormDriver& driver) {
            title = m_Popup->GetWindowText();
            m_Popup->GetClientRect(&client);
            driver.FindElement("Reminders", reminders);
            driver.FindElement("Birthdays", birthdays);
            driver.FindElement("Accept", accept);
            tipColour = m_Popup->m_ToolButtons.FindButton("CloseWindow")->m_Tip.m_Colour;
            // Grabbed while the popup is open; Cancel then closes it, so nothing is stored.
            ink = driver.Grab().CountDark(CRect(133, 58, 300, 75));
            driver.ClickElement("Cancel");
        });
        return ink;
    };
    const int bare = versionInk(nullptr);
    const int withVersion = versionInk("1.030000");
    EXPECT_GT(bare, 30);                // "Version" alone
    // The number after "Version" must add more than 30 dark pixels to the text alone.
    EXPECT_GT(withVersion, bare + 30);  // and the number after it
    EXPECT_EQ(title, CString("Settings"));
    EXPECT_EQ(client, CRect(0, 0, 320, 200));
    EXPECT_EQ(reminders, CRect(269, 86, 286, 106));
    EXPECT_EQ(birthdays, CRect(269, 111, 286, 131));
    // Evaluates to 176.
    EXPECT_EQ(accept.bottom, 200 - 20 - 26 + 22);
    EXPECT_EQ(tipColour, RGB(255, 255, 200));
}
