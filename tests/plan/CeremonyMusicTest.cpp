// The music lists' routines: a new row after the highest stored place, a
// rename, a linked file, moves that exchange two places or number a tie
// afresh, deletions that renumber what remains and take a heading's songs
// with it; a refused write keeps the list as it was.

#include "CCeremonyPlanTest.h"

#include "plan/ceremony/CMusicHeadings.h"
#include "plan/ceremony/CMusicOrder.h"
#include "plan/ceremony/CMusicSongs.h"
#include "tests/support/FixtureWrites.h"

namespace {

class MusicRoutinesTest : public CCeremonyPlanTest {
protected:
    void SetUp() override
    {
        FixtureExecute(g_MainConnection, "DELETE FROM ReceptionMusicSongCategories");
        m_Dance = Heading("Dance", 0);
        m_Late = Heading("Late", 9999);
        m_A = Song("A", m_Dance, 0);
        m_B = Song("B", m_Dance, 5);
        m_C = Song("C", m_Dance, 9);
        m_Z = Song("Z", m_Late, 0);
    }
    static int Heading(const char* title, int myIndex)
    {
        return Insert("INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES (?, ?)", {title, myIndex});
    }
    static int Song(const char* title, int heading, int myIndex)
    {
        return Insert("INSERT INTO ReceptionMusicSongs (SongTitle, CategoryID, MyIndex) VALUES (?, ?, ?)",
                      {title, heading, myIndex});
    }
    // "title:MyIndex" of a heading's songs, by id.
    static std::string Songs(int heading)
    {
        return Rows("SELECT SongTitle, MyIndex FROM ReceptionMusicSongs WHERE CategoryID=? ORDER BY ID", {heading});
    }
    static std::string Headings()
    {
        return Rows("SELECT Title, MyIndex FROM ReceptionMusicSongCategories ORDER BY ID");
    }

    int m_Dance = 0, m_Late = 0, m_A = 0, m_B = 0, m_C = 0, m_Z = 0;
};

TEST_F(MusicRoutinesTest, NewRowsFollowTheHighestStoredPlaceOfTheirListAndTitlesAreKeptAsTyped)
{
    const int song = CMusicSongs::AddSong(true, m_Dance, "Don't Stop");
    ASSERT_GT(song, m_Z);
    EXPECT_EQ(Songs(m_Dance), "A:0,B:5,C:9,Don't Stop:10");
    // 9999 is a place like any other in a music list.
    ASSERT_GT(CMusicHeadings::AddHeading(true, "Encore"), m_Late);
    EXPECT_EQ(Headings(), "Dance:0,Late:9999,Encore:10000");
    // A heading without songs starts at 0; the service list is a list of its own.
    const int first = CMusicSongs::AddSong(true, m_Late + 100, "Alone");
    EXPECT_EQ(Rows("SELECT MyIndex FROM ReceptionMusicSongs WHERE ID=?", {first}), "0");
    const int service = CMusicSongs::AddSong(false, m_Dance, "Hymn");
    EXPECT_EQ(Rows("SELECT SongTitle, MyIndex FROM ServiceMusicSongs WHERE ID=?", {service}), "Hymn:0");

    ASSERT_TRUE(CMusicSongs::RenameSong(true, m_B, "B's side"));
    ASSERT_TRUE(CMusicHeadings::RenameHeading(true, m_Late, "Last 'orders'"));
    ASSERT_TRUE(CMusicSongs::AttachFile(true, m_C, "/music/it's.mp3"));
    EXPECT_EQ(Rows("SELECT SongTitle, AttachedFile FROM ReceptionMusicSongs WHERE ID IN (?, ?) ORDER BY ID",
                   {m_B, m_C}),
              "B's side:,C:/music/it's.mp3");
    EXPECT_EQ(Rows("SELECT Title FROM ReceptionMusicSongCategories WHERE ID=?", {m_Late}), "Last 'orders'");
}

TEST_F(MusicRoutinesTest, AMoveExchangesTheTwoStoredPlacesAndARowNoLongerStoredMovesNothing)
{
    EXPECT_EQ(CMusicOrder::Move(true, MusicList::Songs, m_C, m_B, -1), MusicMove::Moved);
    EXPECT_EQ(Songs(m_Dance), "A:0,B:9,C:5");
    EXPECT_EQ(CMusicOrder::Move(true, MusicList::Headings, m_Dance, m_Late, +1), MusicMove::Moved);
    EXPECT_EQ(Headings(), "Dance:9999,Late:0");

    FixtureExecute(g_MainConnection, "DELETE FROM ReceptionMusicSongs WHERE ID=?", {m_A});
    EXPECT_EQ(CMusicOrder::Move(true, MusicList::Songs, m_A, m_B, +1), MusicMove::NotStored);
    EXPECT_EQ(CMusicOrder::Move(true, MusicList::Songs, m_C, m_Z, +1), MusicMove::NotStored)
        << "not beside it as stored";
    EXPECT_EQ(CMusicOrder::Move(true, MusicList::Songs, m_B, m_C, +1), MusicMove::NotStored)
        << "C stands above B as stored";
    EXPECT_EQ(Songs(m_Dance), "B:9,C:5");
}

// Rows on one place, as plans of earlier versions hold them, cannot be
// exchanged: the list is numbered afresh with the moved row on the side the
// screen moved it to, whichever way the tie is read.
TEST_F(MusicRoutinesTest, AMoveBetweenRowsOnOnePlaceIsStoredWhereTheScreenShowsIt)
{
    const struct {
        const char* what;
        MusicList list;
        int* id;
        int* neighbour;
        int step;
        const char* expected; // by id
    } cases[] = {
        {"the second heading up", MusicList::Headings, &m_Late, &m_Dance, -1, "Dance:1,Late:0"},
        {"the first heading down", MusicList::Headings, &m_Dance, &m_Late, +1, "Dance:1,Late:0"},
        {"a heading up past one the screen showed beneath it", MusicList::Headings, &m_Dance, &m_Late, -1,
         "Dance:0,Late:1"},
        {"a heading down past one the screen showed above it", MusicList::Headings, &m_Late, &m_Dance, +1,
         "Dance:0,Late:1"},
        {"the last song up", MusicList::Songs, &m_C, &m_B, -1, "A:0,B:2,C:1"},
        {"the first song down", MusicList::Songs, &m_A, &m_B, +1, "A:1,B:0,C:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureExecute(g_MainConnection, "UPDATE ReceptionMusicSongCategories SET MyIndex=4");
        FixtureExecute(g_MainConnection, "UPDATE ReceptionMusicSongs SET MyIndex=3");
        EXPECT_EQ(CMusicOrder::Move(true, c.list, *c.id, *c.neighbour, c.step), MusicMove::Moved);
        EXPECT_EQ(c.list == MusicList::Headings ? Headings() : Songs(m_Dance), c.expected);
    }
    EXPECT_EQ(Songs(m_Late), "Z:3") << "another heading's songs are no part of the list";
}

TEST_F(MusicRoutinesTest, ADeletionRenumbersWhatRemainsAndAHeadingTakesEverySongStoredUnderIt)
{
    ASSERT_TRUE(CMusicSongs::RemoveSong(true, m_B));
    EXPECT_EQ(Songs(m_Dance), "A:0,C:1");
    EXPECT_EQ(Songs(m_Late), "Z:0");

    Heading("Unseen", 4); // added after the screen read: between the two as stored
    Song("Loaded after the screen", m_Dance, 7);
    ASSERT_TRUE(CMusicHeadings::RemoveHeading(true, m_Dance));
    EXPECT_EQ(Songs(m_Dance), "");
    EXPECT_EQ(Headings(), "Late:1,Unseen:0");
    EXPECT_EQ(Songs(m_Late), "Z:0");
}

TEST_F(MusicRoutinesTest, ARefusedWriteKeepsTheListAsItWas)
{
    auto moved = [](MusicMove move) {
        EXPECT_EQ(move, MusicMove::Failed) << "a failed write is not a row gone";
        return move == MusicMove::Moved;
    };
    const char* SONGS = "ReceptionMusicSongs";
    const char* HEADINGS = "ReceptionMusicSongCategories";
    ExpectEachRefused({
        {"INSERT", SONGS, "add a song", [&] { return CMusicSongs::AddSong(true, m_Dance, "New") >= 0; }},
        {"INSERT", HEADINGS, "add a heading", [&] { return CMusicHeadings::AddHeading(true, "New") >= 0; }},
        {"UPDATE", SONGS, "rename a song", [&] { return CMusicSongs::RenameSong(true, m_A, "New"); }},
        {"UPDATE", SONGS, "link a file", [&] { return CMusicSongs::AttachFile(true, m_A, "/a.mp3"); }},
        {"UPDATE", HEADINGS, "rename a heading", [&] { return CMusicHeadings::RenameHeading(true, m_Dance, "New"); }},
        {"UPDATE", SONGS, "move a song",
         [&] { return moved(CMusicOrder::Move(true, MusicList::Songs, m_A, m_B, +1)); }},
        {"UPDATE", HEADINGS, "move a heading",
         [&] { return moved(CMusicOrder::Move(true, MusicList::Headings, m_Late, m_Dance, -1)); }},
        // The deletes went through; the renumbering after them did not.
        {"UPDATE", SONGS, "delete a song", [&] { return CMusicSongs::RemoveSong(true, m_A); }},
        {"UPDATE", HEADINGS, "delete a heading", [&] { return CMusicHeadings::RemoveHeading(true, m_Late); }},
        // The songs went; their heading did not.
        {"DELETE", HEADINGS, "delete a heading and its songs",
         [&] { return CMusicHeadings::RemoveHeading(true, m_Dance); }},
                      },
                      [this] {
                          return Songs(m_Dance) + "/" + Songs(m_Late) + "/" + Headings() + "/" +
                                 Rows("SELECT count(*) FROM ReceptionMusicSongs WHERE AttachedFile<>''");
                      });
}

} // namespace
