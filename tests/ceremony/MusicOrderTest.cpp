// Moves exchange stored positions exactly, number a tie afresh as shown and
// show what is stored when the plan refuses them; deletions renumber what
// remains, take every song of a heading with it, and roll back whole on a
// failure.

#include "CCeremonyFixture.h"

#include "framework/frmConfirm.h"

namespace {

// Adds two helpers to the music fixture: Answer scripts the next confirmation, and Positions reads
// the stored order of a table so each test can compare exact ID and position pairs.
class MusicOrderTest : public CMusicFixture {
protected:
    // The next confirmation is answered; its question is kept.
    void Answer(int result)
    {
        // The handler runs when the next modal dialog appears. The reference dynamic_cast throws
        // std::bad_cast if that dialog is not a frmConfirm. It keeps the message in m_Question and
        // ends the dialog with the given result: the tests pass 0 to decline and IDOK to accept.
        CWndDriver::WhenModalShown([this, result](CDialog& dialog) {
            m_Question = dynamic_cast<frmConfirm&>(dialog).m_Message;
            dialog.EndDialog(result);
        });
    }
    // Each row reads as "ID:MyIndex", ordered by ID, and Column joins the rows with commas, as the
    // expected strings show, for example "4:5,3:0,6:9". The default filter "1=1" keeps every row.
    static CString Positions(const char* table, const CString& where = "1=1")
    {
        return Column(CString::Formatted("SELECT ID || ':' || MyIndex AS Pair FROM %s WHERE %s ORDER BY ID", table,
                                         where),
                      "Pair");
    }
    // Holds the last confirmation text caught by an Answer handler. It stays empty until a dialog
    // has been answered.
    CString m_Question;
};

// The songs are stored at 0, 5 and 9 on purpose, so a move that renumbered the list instead of
// swapping would show up. Moving B up must leave A at 5 and B at 0, while C keeps 9.
TEST_F(MusicOrderTest, AMoveExchangesTheTwoStoredPositionsAndNothingElse)
{
    int heading = AddHeading(true, "Disco Songs", 0);
    int a = AddSong(true, heading, "A", 0);
    int b = AddSong(true, heading, "B", 5);
    int c = AddSong(true, heading, "C", 9);
    frmMusicPlanner& screen = Open(true);
    // y = 80 for the list top, plus 26 for the heading band, plus 19 for the first song row, plus
    // 5 into the second row, which lands on B.
    screen.OnElementClick(0, CPoint(100, 80 + 26 + 19 + 5)); // B
    Press("MoveUp");
    EXPECT_EQ(Positions("ReceptionMusicSongs"), CString::Formatted("%i:5,%i:0,%i:9", a, b, c));
    EXPECT_EQ(screen.m_Headings[0].m_Songs[0].m_SongTitle, CString("B"));
    EXPECT_TRUE(screen.m_Headings[0].m_Songs[0].m_Selected);
    EXPECT_FALSE(Enabled("MoveUp"));
    EXPECT_TRUE(Enabled("MoveDown"));

    // The first song goes no higher, whatever the button says.
    EXPECT_FALSE(screen.MoveSelectionUp());
    // Calling the move directly bypasses the greyed button, so this checks the method's own guard:
    // it returns false and no stored position changes.
    EXPECT_EQ(Positions("ReceptionMusicSongs"), CString::Formatted("%i:5,%i:0,%i:9", a, b, c));

    // A row the table no longer holds: nothing moves.
    Execute(CString::Formatted("DELETE FROM ReceptionMusicSongs WHERE ID=%i", a));
    // B is shown first and A below it. With A's row gone, the swap has no partner in the table, so
    // the method returns false, the screen keeps B on top and C keeps 9.
    EXPECT_FALSE(screen.MoveSelectionDown());
    EXPECT_EQ(screen.m_Headings[0].m_Songs[0].m_SongTitle, CString("B"));
    EXPECT_EQ(Positions("ReceptionMusicSongs"), CString::Formatted("%i:0,%i:9", b, c));
}

// Moving a heading changes only the category positions (0 and 1 swap). Its song travels with it:
// after the move it is counted under index 1. At the bottom, both the button and the direct call
// refuse a further move down.
TEST_F(MusicOrderTest, HeadingsMoveWithTheirSongsAndStopAtTheLast)
{
    int first = AddHeading(true, "Guests arrive", 0);
    int second = AddHeading(true, "Last dance", 1);
    AddSong(true, first, "Song", 0);
    frmMusicPlanner& screen = Open(true);
    // y = 90 falls in the first heading's band, which runs from 80 to 106.
    screen.OnElementClick(0, CPoint(100, 90));
    Press("MoveDown");
    EXPECT_EQ(Positions("ReceptionMusicSongCategories"), CString::Formatted("%i:1,%i:0", first, second));
    EXPECT_EQ(screen.m_Headings[1].m_Title, CString("Guests arrive"));
    EXPECT_EQ(screen.m_Headings[1].m_SongCount, 1);
    EXPECT_FALSE(Enabled("MoveDown"));
    EXPECT_FALSE(screen.MoveSelectionDown());
}

// Two headings on one place, as plans of earlier versions hold them: the
// move the screen shows is the one stored, and it is there when the couple
// comes back.
TEST_F(MusicOrderTest, AMoveBetweenHeadingsOnOnePlaceIsStoredAsShown)
{
    // Both headings are stored at place 2, a tie. Moving the second one up must number them afresh
    // as shown, second at 0 and first at 1. Reopening the screen then reads that same order back.
    const int first = AddHeading(true, "Guests arrive", 2);
    const int second = AddHeading(true, "Last dance", 2);
    frmMusicPlanner& screen = Open(true);
    // This guards the premise: the tie is loaded with second below first, so the move up gives a
    // visible change to check.
    ASSERT_EQ(screen.m_Headings[1].m_ID, second);
    screen.SelectHeading(1);
    Press("MoveUp");
    EXPECT_TRUE(m_Notices.empty());
    EXPECT_EQ(screen.m_Headings[0].m_ID, second);
    EXPECT_EQ(Positions("ReceptionMusicSongCategories"), CString::Formatted("%i:1,%i:0", first, second));
    frmMusicPlanner& again = Open(true);
    EXPECT_EQ(again.m_Headings[0].m_ID, second);
    EXPECT_EQ(again.m_Headings[1].m_ID, first);
}

// A move the plan refuses because the list was stale is not shown: the list
// is read again as stored, the chosen row stays chosen with its buttons, and
// the couple is told.
TEST_F(MusicOrderTest, AStaleMoveShowsWhatIsStoredAndSaysSo)
{
    // The screen loads A0, B1 and C2, then B is pushed to 3 behind its back. Moving C up is
    // refused, and the list is reread by position as A, C, B. C is now at index 1, still selected,
    // and both move buttons are on because it sits in the middle.
    const int dance = AddHeading(true, "Dance", 0);
    const int late = AddHeading(true, "Late", 1);
    const int a = AddSong(true, dance, "A", 0);
    const int b = AddSong(true, dance, "B", 1);
    const int c = AddSong(true, dance, "C", 2);
    const CString notSaved = "Sorry, your change could not be saved. Please try again.";
    frmMusicPlanner& screen = Open(true);
    screen.SelectSong(0, 2); // C, under B
    Execute(CString::Formatted("UPDATE ReceptionMusicSongs SET MyIndex=3 WHERE ID=%i", b)); // B went last
    Press("MoveUp");
    EXPECT_EQ(m_Notices, std::vector<CString>{notSaved});
    EXPECT_EQ(Positions("ReceptionMusicSongs"), CString::Formatted("%i:0,%i:3,%i:2", a, b, c));
    ASSERT_EQ(screen.m_Headings[0].m_SongCount, 3);
    EXPECT_EQ(screen.m_Headings[0].m_Songs[1].m_ID, c);
    EXPECT_TRUE(screen.m_Headings[0].m_Songs[1].m_Selected);
    EXPECT_TRUE(Enabled("MoveUp"));
    EXPECT_TRUE(Enabled("MoveDown"));

    m_Notices.clear();
    screen.SelectHeading(1); // Late, under Dance
    // Dance is deleted behind the screen. Late's move up is refused, the reread list holds only
    // Late, selected, and both move buttons are off because it is the only heading.
    Execute(CString::Formatted("DELETE FROM ReceptionMusicSongCategories WHERE ID=%i", dance));
    Press("MoveUp");
    EXPECT_EQ(m_Notices, std::vector<CString>{notSaved});
    ASSERT_EQ(screen.m_HeadingCount, 1);
    EXPECT_EQ(screen.m_Headings[0].m_ID, late);
    EXPECT_TRUE(screen.m_Headings[0].m_Selected);
    EXPECT_FALSE(Enabled("MoveUp"));
    EXPECT_FALSE(Enabled("MoveDown"));
}

// The songs One, Don't Stop and Three are stored at 0, 1 and 2. Removing the middle one must
// renumber Three to 1 and leave Elsewhere, under the other heading, at 7. The content height
// becomes 67 (29 + 19 × 2) plus 48 (29 + 19) less 2, which is 113.
TEST_F(MusicOrderTest, DeletingASongAsksByNameAndRenumbersItsHeadingOnly)
{
    int disco = AddHeading(true, "Disco Songs", 0);
    int other = AddHeading(true, "Other", 1);
    AddSong(true, disco, "One", 0);
    int two = AddSong(true, disco, "Don't Stop", 1);
    AddSong(true, disco, "Three", 2);
    AddSong(true, other, "Elsewhere", 7);
    frmMusicPlanner& screen = Open(true);
    screen.OnElementClick(0, CPoint(100, 80 + 26 + 19 + 5));

    // A declined question (result 0) must leave all three songs in place. The apostrophe appears
    // in the question exactly as it was stored.
    Answer(0);
    m_Driver.PressKey(VK_DELETE);
    EXPECT_EQ(m_Question, CString("Do you wish to remove the song 'Don't Stop' from your music list?"));
    EXPECT_EQ(screen.m_Headings[0].m_SongCount, 3);

    Answer(IDOK);
    Press("Delete");
    EXPECT_EQ(Column(CString::Formatted("SELECT MyIndex FROM ReceptionMusicSongs WHERE CategoryID=%i ORDER BY ID", disco),
                     "MyIndex"),
              CString("0,1"));
    EXPECT_EQ(Column(CString::Formatted("SELECT MyIndex FROM ReceptionMusicSongs WHERE CategoryID=%i", other), "MyIndex"),
              CString("7"));
    EXPECT_EQ(Column(CString::Formatted("SELECT ID FROM ReceptionMusicSongs WHERE ID=%i", two), "ID"), CString(""));
    EXPECT_EQ(screen.m_Headings[0].m_SongCount, 2);
    EXPECT_EQ(screen.m_ScrollTotal, 67 + 48 - 2);
    for (const char* key : {"Edit", "Delete", "AddSong", "AttachFile", "MoveUp", "MoveDown"})
        EXPECT_FALSE(Enabled(key)) << key << ": the deleted song was the selection";
}

// The song is added after the screen has loaded. Deleting the heading must still remove it,
// because the delete reaches the stored rows, not just the songs the screen shows.
TEST_F(MusicOrderTest, DeletingAHeadingTakesSongsAddedBehindTheScreensBack)
{
    int first = AddHeading(false, "Guests arrive", 0);
    int second = AddHeading(false, "Bride arrives", 3);
    int third = AddHeading(false, "Service Hymns", 8);
    frmMusicPlanner& screen = Open(false);
    AddSong(false, second, "Added since the screen opened", 0);
    // Service headings start folded at 29 pixels each, so y = 80 + 29 + 5 falls on the second
    // heading.
    screen.OnElementClick(0, CPoint(100, 80 + 29 + 5));

    Answer(IDOK);
    Press("Delete");
    EXPECT_EQ(m_Question, CString("Do you wish to remove the song category 'Bride arrives'? \r\n WARNING: All songs "
                                  "within this category will also be removed."));
    EXPECT_EQ(Column("SELECT ID FROM ServiceMusicSongs", "ID"), CString(""));
    // The headings that remain are renumbered without a gap: third moves from 8 to 1.
    EXPECT_EQ(Positions("ServiceMusicSongCategories"), CString::Formatted("%i:0,%i:1", first, third));
    EXPECT_EQ(screen.m_HeadingCount, 2);
    for (const char* key : {"Edit", "Delete", "AddSong", "MoveUp", "MoveDown"})
        EXPECT_FALSE(Enabled(key)) << key;
    EXPECT_TRUE(Enabled("AddSongCategory"));
}

// Deleting the first heading would renumber the second from 1 to 0. The trigger refuses that
// update, so the whole delete must be undone: both positions and the song remain, one notice is
// shown, and the screen keeps both headings with the first still selected.
TEST_F(MusicOrderTest, AFailedRenumberingRollsTheWholeDeleteBack)
{
    int first = AddHeading(true, "Guests arrive", 0);
    int second = AddHeading(true, "Last dance", 1);
    AddSong(true, first, "Song", 0);
    Execute("CREATE TRIGGER NoRenumbering BEFORE UPDATE ON ReceptionMusicSongCategories "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmMusicPlanner& screen = Open(true);
    screen.OnElementClick(0, CPoint(100, 90));
    Answer(IDOK);
    Press("Delete");
    EXPECT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(Positions("ReceptionMusicSongCategories"), CString::Formatted("%i:0,%i:1", first, second));
    EXPECT_EQ(Column("SELECT SongTitle FROM ReceptionMusicSongs", "SongTitle"), CString("Song"));
    EXPECT_EQ(screen.m_HeadingCount, 2);
    EXPECT_TRUE(screen.m_Headings[0].m_Selected);
}

} // namespace
