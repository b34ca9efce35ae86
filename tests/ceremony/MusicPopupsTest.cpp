// The song and heading popups opened from the screens: positions of new
// rows, ids from the inserts, the empty-title notice, quotes, and a write
// that fails.

#include "CCeremonyFixture.h"

#include "ceremony/frmAddSongHeading.h"
#include "ceremony/frmEditSong.h"
#include "framework/ElementLookup.h"

namespace {

// Adds a helper that scripts the next song or heading popup. It records whether the popup refused
// to close, and with what text.
class MusicPopupsTest : public CMusicFixture {
protected:
    // The next popup the screen opens gets the title typed and accepted
    // (Enter when byEnter), then is cancelled if it is still open.
    void AnswerNextPopup(const CString& title, bool byEnter = false)
    {
        CWndDriver::WhenModalShown([this, title, byEnter](CDialog& dialog) {
            auto& popup = dynamic_cast<frmBase&>(dialog);
            CFormDriver driver(&popup);
            // The title goes into the popup's first text box. If the popup has none, the assertion
            // fails, but only the handler returns early.
            CTextBox* box = popup.m_TextBoxes.GetCount() > 0 ? &*popup.m_TextBoxes.begin() : nullptr;
            ASSERT_NE(box, nullptr);
            box->m_Text = title;
            if (byEnter)
                driver.PressKey(VK_RETURN);
            else
                driver.ClickElement("Accept");
            CWndDriver::ProcessEvents();
            // If the popup is still shown after its events have run, it refused the input. The
            // handler keeps the box's text and ends the dialog with 0 so the modal call returns.
            if (popup.GetSafeHwnd() && popup.IsWindowVisible()) {
                m_PopupStayedOpen = true;
                m_TextKept = box->m_Text;
                popup.EndDialog(0);
            }
        });
    }
    bool m_PopupStayedOpen = false;
    CString m_TextKept;
};

// The existing headings are stored at 0 and 5, so the new one must go to 5 + 1 = 6, not to the
// count of 2. Its ID must be the one its own insert produced.
TEST_F(MusicPopupsTest, ANewHeadingTakesTheLastPositionPlusOneAndTheIdOfItsInsert)
{
    AddHeading(false, "First", 0);
    AddHeading(false, "Second", 5);
    frmMusicPlanner& screen = Open(false);
    AnswerNextPopup("Third");
    Press("AddSongCategory");
    EXPECT_EQ(Column("SELECT MyIndex FROM ServiceMusicSongCategories ORDER BY MyIndex", "MyIndex"), CString("0,5,6"));
    ASSERT_EQ(screen.m_HeadingCount, 3);
    EXPECT_EQ(CString::Formatted("%i", screen.m_Headings[2].m_ID),
              Column("SELECT ID FROM ServiceMusicSongCategories WHERE Title='Third'", "ID"));
    EXPECT_TRUE(screen.m_Headings[2].m_Selected);
    EXPECT_FALSE(screen.m_Headings[2].m_Expanded);
    // The new heading is last but not first, so only MoveUp is enabled.
    EXPECT_TRUE(Enabled("MoveUp"));
    EXPECT_FALSE(Enabled("MoveDown"));
}

TEST_F(MusicPopupsTest, TheFirstSongOfAHeadingIsStoredAtZeroAndUnfoldsItsHeading)
{
    int heading = AddHeading(false, "Bride arrives", 0);
    // An unrelated table's row gets a later id: the new song's id is its own.
    AddHeading(true, "Elsewhere", 0);
    frmMusicPlanner& screen = Open(false);
    // y = 90 selects the folded service heading, which is the target for the new song.
    screen.OnElementClick(0, CPoint(100, 90));
    AnswerNextPopup("The Wedding March");
    Press("AddSong");
    // With no songs under the heading, the first one is stored at position 0.
    EXPECT_EQ(Column(CString::Formatted("SELECT MyIndex FROM ServiceMusicSongs WHERE CategoryID=%i", heading),
                     "MyIndex"),
              CString("0"));
    ASSERT_EQ(screen.m_Headings[0].m_SongCount, 1);
    EXPECT_TRUE(screen.m_Headings[0].m_Expanded);
    EXPECT_TRUE(screen.m_Headings[0].m_Songs[0].m_Selected);
    EXPECT_EQ(CString::Formatted("%i", screen.m_Headings[0].m_Songs[0].m_ID),
              Column("SELECT ID FROM ServiceMusicSongs", "ID"));
    // As the only song, it cannot move up. A selected song enables AttachFile.
    EXPECT_FALSE(Enabled("MoveUp"));
    EXPECT_TRUE(Enabled("AttachFile"));
}

TEST_F(MusicPopupsTest, AnEmptyTitleIsRefusedOnAcceptAndOnEnter)
{
    // The popup is run on its own with the title left empty. Both Accept and Enter must raise one
    // notice each and leave the popup open, so nothing is written.
    for (bool byEnter : {false, true}) {
        m_Notices.clear();
        m_PopupStayedOpen = false;
        frmAddSongHeading popup;
        popup.m_IsReception = true;
        // RunModal returns the code the dialog was ended with. Here that is 0 from the handler,
        // because the popup never closed itself.
        int result = CWndDriver::RunModal(popup, [&](CDialog&) {
            CFormDriver driver(&popup);
            if (byEnter)
                driver.PressKey(VK_RETURN);
            else
                driver.ClickElement("Accept");
            CWndDriver::ProcessEvents();
            m_PopupStayedOpen = popup.IsWindowVisible();
            popup.EndDialog(0);
        });
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(m_PopupStayedOpen);
        ASSERT_EQ(m_Notices.size(), 1u) << byEnter;
        EXPECT_EQ(m_Notices[0], CString("Please enter a category title, or click 'Cancel'"));
    }
    EXPECT_EQ(Column("SELECT Title FROM ReceptionMusicSongCategories", "Title"), CString(""));
}

TEST_F(MusicPopupsTest, ATitleWithAQuoteIsStoredAndShownAsTyped)
{
    int heading = AddHeading(true, "Disco Songs", 0);
    AddSong(true, heading, "Old title", 0);
    frmMusicPlanner& screen = Open(true);
    // y = 80 + 26 + 5 falls on the first song row, just below the heading band.
    screen.OnElementClick(0, CPoint(100, 80 + 26 + 5));
    AnswerNextPopup("It's Time", true);
    Press("Edit");
    EXPECT_EQ(Column("SELECT SongTitle FROM ReceptionMusicSongs", "SongTitle"), CString("It's Time"));
    EXPECT_EQ(screen.m_Headings[0].m_Songs[0].m_SongTitle, CString("It's Time"));
    EXPECT_TRUE(screen.m_Headings[0].m_Songs[0].m_Selected);
}

// The trigger refuses the insert. The popup must stay open with "Last dance" still typed, show one
// notice, and leave the screen with its single heading.
TEST_F(MusicPopupsTest, AFailedInsertSaysSoKeepsThePopupOpenAndTheListUnchanged)
{
    AddHeading(true, "Guests arrive", 0);
    Execute("CREATE TRIGGER NoNewHeadings BEFORE INSERT ON ReceptionMusicSongCategories "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmMusicPlanner& screen = Open(true);
    AnswerNextPopup("Last dance");
    Press("AddSongCategory");
    EXPECT_TRUE(m_PopupStayedOpen);
    EXPECT_EQ(m_TextKept, CString("Last dance"));
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(screen.m_HeadingCount, 1);
    EXPECT_EQ(Column("SELECT Title FROM ReceptionMusicSongCategories", "Title"), CString("Guests arrive"));
}

} // namespace
