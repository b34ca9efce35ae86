/*
 * Tests the per-form help stage kept in the Help table, and the tutorial offer box.
 * CHelpStages::Read returns a form's stored stage or the caller's current one. Store writes one
 * form's stage, Show records a notice through CNoticeRecorder before storing, and
 * TakeTutorialChoice turns an answer to the offer into a stage. Each test starts from a fresh
 * CTestInstall, and StoredStage reads the table directly to check what was written.
 */
#include "framework/CHelpStages.h"
#include "framework/frmTutorialPrompt.h"
#include "data/DatabaseRoutines.h"
#include "tests/framework_output/CNoticeRecorder.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the ShowHelp text of the form's HelpStage row straight from the table, so a test can check
// a write without going through CHelpStages::Read; EscapeQuotes keeps a quote in the name from
// ending the SQL literal.
CString StoredStage(const CString& formName)
{
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, CString::Formatted("SELECT * FROM Help WHERE FormName='%s' AND HelpName='HelpStage'",
                                           EscapeQuotes(formName)));
    SetCurrentRecordset(rows);
    return ReadFieldString("ShowHelp");
}

} // namespace

TEST(CHelpStagesTest, ReadsTheStoredStagePerForm)
{
    CTestInstall install;
    // "Twice" gets two rows with different HelpName values, so its result shows which row Read
    // keeps when a form has more than one.
    FixtureSql(g_MainConnection, "INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Twice', 'HelpStage', '3')");
    FixtureSql(g_MainConnection, "INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Twice', 'Other', '8')");
    FixtureSql(g_MainConnection, "INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Wordy', 'HelpStage', 'abc')");
    const struct {
        const char* form;
        int current;
        int stage;
    } cases[] = {
        {"GuestList", 55, 0},          // its first-visit row comes first; the stage row is read last
        {"DietaryRequirements", 55, 1},
        {"Twice", 55, 8},              // the last row read counts
        {"Wordy", 55, 0},              // no number reads 0
        {"NoSuchForm", 42, 42},        // no row: the stage stays
        {"O'Hara", 42, 42},
    };
    // A form with no row gives back the current value passed in (42); "O'Hara" also giving 42, and
    // not HELP_STAGE_NONE, shows the query with a quote still ran.
    for (const auto& c : cases)
        EXPECT_EQ(CHelpStages::Read(c.form, c.current), c.stage) << c.form;
}

TEST(CHelpStagesTest, StoresTheStageOfOneFormOnly)
{
    CTestInstall install;
    EXPECT_TRUE(CHelpStages::Store("CheckList", 7));
    EXPECT_EQ(CHelpStages::Read("CheckList", 0), 7);
    // Storing CheckList leaves other forms alone: Catering and GuestList still read 0 with 55
    // passed in, so they have rows of their own.
    EXPECT_EQ(CHelpStages::Read("Catering", 55), 0);
    EXPECT_EQ(CHelpStages::Read("GuestList", 55), 0);

    // A table that cannot be read gives no stage to go by.
    FixtureSql(g_MainConnection, "DROP TABLE Help");
    // With the table gone, Read returns HELP_STAGE_NONE instead of the current value, which is how
    // a failed read differs from a form with no row.
    EXPECT_EQ(CHelpStages::Read("CheckList", 0), HELP_STAGE_NONE);
    EXPECT_FALSE(CHelpStages::Store("CheckList", 8));
}

TEST(CHelpStagesTest, ShowsTheStageTextThenStoresTheNextStage)
{
    CTestInstall install;
    CNoticeRecorder notices;
    CString storedWhileShown;
    // Runs while the notice would be on screen, so comparing this value with the one from before
    // Show checks that nothing is written until the box has closed.
    notices.m_OnShow = [&](const CNoticeRequest&) { storedWhileShown = StoredStage("ServiceMusic"); };

    const struct {
        const char* caption;
        const char* button;
        bool nextCloses;
    } cases[] = {{"NextClose", "Next", true}, {"Next", "Next", false}, {"Close", "Close", false}};
    int stage = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const CString before = StoredStage("ServiceMusic");
        // The caption picks the button: "NextClose" shows "Next" with m_ButtonNextCloses set, and
        // the other two show their own caption with it clear.
        CHelpStages::Show("Click 'Add Song' to add a song.", 360, 300, stage, "ServiceMusic", c.caption, 280, 9999);
        const CNoticeRequest& box = notices.m_Notices.back();
        EXPECT_EQ(box.m_Message.ToUtf8(), "Click 'Add Song' to add a song.");
        EXPECT_TRUE(box.m_IsHelp);
        EXPECT_EQ(box.m_BoxWidth, 360);
        EXPECT_EQ(box.m_BoxHeight, 300);
        EXPECT_EQ(box.m_OffsetX, 280);
        EXPECT_EQ(box.m_OffsetY, NOTICE_NO_OFFSET);
        EXPECT_EQ(box.m_ButtonCaption.ToUtf8(), c.button);
        EXPECT_EQ(box.m_ButtonNextCloses, c.nextCloses);
        EXPECT_EQ(storedWhileShown, before) << "stored once the box has closed";
        // The loop raises stage after each case, so each Show sees a different value and a row
        // left from the case before would fail this check.
        EXPECT_EQ(StoredStage("ServiceMusic").ToInt(), stage);
        ++stage;
    }
}

TEST(CHelpStagesTest, TheAnswerToTheOfferDecidesTheStage)
{
    CTestInstall install;
    const struct {
        int choice;
        int stage;
        const char* stored;
    } cases[] = {
        {TUTORIAL_LATER, HELP_STAGE_OFFER, "0"}, // asked again next time
        {TUTORIAL_YES, HELP_STAGE_FIRST, "0"},   // the steps store their own stages
        {TUTORIAL_NEVER, HELP_STAGE_NEVER, "999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Resets Catering to the offer stage so each answer starts from the same row.
        CHelpStages::Store("Catering", HELP_STAGE_OFFER);
        int stage = HELP_STAGE_OFFER;
        // stage is changed in place: Later keeps the offer stage, Yes moves it to the first stage
        // and Never to HELP_STAGE_NEVER, and only Never writes 999 to the row.
        CHelpStages::TakeTutorialChoice(c.choice, "Catering", stage);
        EXPECT_EQ(stage, c.stage);
        EXPECT_EQ(StoredStage("Catering").ToUtf8(), c.stored);
    }
}

TEST(frmTutorialPromptTest, OffersLaterNeverAndYesPlease)
{
    CWndDriver::EnsureApp();
    const struct {
        std::function<void(frmTutorialPrompt&)> answer;
        int choice;
    } cases[] = {
        {[](frmTutorialPrompt& prompt) { prompt.OnAccept(); }, TUTORIAL_YES},
        {[](frmTutorialPrompt& prompt) { prompt.OnNext(1); }, TUTORIAL_NEVER},
        {[](frmTutorialPrompt& prompt) { prompt.RequestClose(); }, TUTORIAL_LATER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        bool checked = false;
        // The callback runs while Ask's prompt is open; checked proves that the layout checks were
        // reached before Ask returned.
        CWndDriver::WhenModalShown([&](CDialog& dialog) {
            auto& prompt = dynamic_cast<frmTutorialPrompt&>(dialog);
            EXPECT_EQ(prompt.m_Choice, TUTORIAL_LATER);
            EXPECT_EQ(prompt.GetWindowText().ToUtf8(), "Tutorial");
            CRect window;
            prompt.GetWindowRect(&window);
            EXPECT_EQ(CSize(window.Width(), window.Height()), CSize(348, 184));
            EXPECT_EQ(prompt.m_Heading.ToUtf8(), "TUTORIAL");
            ASSERT_EQ(prompt.m_PushButtons.GetCount(), 3);
            const CRect buttons[] = {{78, 128, 130, 150}, {138, 128, 190, 150}, {198, 128, 270, 150}};
            const char* const captions[] = {"Later", "Never", "Yes Please"};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(prompt.m_PushButtons[i].m_Caption.ToUtf8(), captions[i]);
                EXPECT_EQ(prompt.m_PushButtons[i].GetRect(), buttons[i]);
            }
            ASSERT_EQ(prompt.m_Labels.GetCount(), 2);
            EXPECT_EQ(prompt.m_Labels[0].m_Text.ToUtf8(), "You have not yet viewed a tutorial for this");
            EXPECT_EQ(prompt.m_Labels[1].m_Text.ToUtf8(), "form. Would you like to view one now?");
            EXPECT_FALSE(prompt.m_ToolButtons.FindButton("CloseWindow")->m_Visible);
            checked = true;
            // Answering inside the callback ends the prompt: OnAccept gives Yes, OnNext(1) gives
            // Never and RequestClose gives Later, which is the value Ask returns.
            c.answer(prompt);
        });
        EXPECT_EQ(frmTutorialPrompt::Ask(), c.choice);
        EXPECT_TRUE(checked);
    }
}
