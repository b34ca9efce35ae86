// The music lists' layout, scrolling, hit test, keys and tool-button states
// on both screens.

#include "CCeremonyFixture.h"

#include "tests/support/CLastPaint.h"

namespace {

class MusicListTest : public CMusicFixture {
protected:
    // One heading per entry, holding that many songs.
    void Fill(bool reception, std::initializer_list<int> songCounts)
    {
        int index = 0;
        for (int count : songCounts) {
            int heading = AddHeading(reception, CString::Formatted("Heading %i", index), index);
            for (int j = 0; j < count; ++j)
                AddSong(reception, heading, CString::Formatted("Song %i.%i", index, j), j);
            ++index;
        }
    }
    void ClickAt(int x, int y) { m_Screen->OnElementClick(0, CPoint(x, y)); }
    CString Selection()
    {
        CString selected;
        for (int h = 0; h < m_Screen->m_HeadingCount; ++h) {
            if (m_Screen->m_Headings[h].m_Selected)
                selected += CString::Formatted("H%i ", h);
            for (int j = 0; j < m_Screen->m_Headings[h].m_SongCount; ++j)
                if (m_Screen->m_Headings[h].m_Songs[j].m_Selected)
                    selected += CString::Formatted("S%i.%i ", h, j);
        }
        return selected.TrimRight();
    }
    CString ButtonStates()
    {
        CString states;
        for (const char* key : {"MoveUp", "MoveDown", "Delete", "Edit", "AddSong", "AddSongCategory", "AttachFile"})
            states += Enabled(key) ? "1" : "0";
        return states;
    }
};

struct CLayoutCase {
    bool reception;
    std::vector<int> songs;
    bool expandAll;
    int content;
    bool barShown;
};

TEST_F(MusicListTest, ContentHeightFollowsTheBlocksOfEachScreen)
{
    const CLayoutCase cases[] = {
        {true, {}, false, -2, false},          // empty list
        {true, {0}, false, 46, false},         // a heading without songs: 48
        {true, {3}, false, 84, false},         // 29 + 19 x 3
        {true, {30}, false, 597, true},        // longer than the 461-pixel view
        {false, {3, 0}, false, 56, false},     // service headings start folded: 29 each
        {false, {3, 0}, true, 132, false},     // unfolded: 86 + 48
    };
    for (const CLayoutCase& c : cases) {
        SetUp();
        int index = 0;
        for (int count : c.songs) {
            int heading = AddHeading(c.reception, "H", index++);
            for (int j = 0; j < count; ++j)
                AddSong(c.reception, heading, "S", j);
        }
        frmMusicPlanner& screen = Open(c.reception);
        if (c.expandAll) {
            for (CMusicHeading& heading : screen.m_Headings)
                heading.m_Expanded = true;
            screen.RecalcLayout();
        }
        EXPECT_EQ(screen.m_ScrollTotal, c.content) << c.reception << " " << c.songs.size();
        EXPECT_EQ(screen.m_ScrollBar.m_Visible, c.barShown) << c.content;
        CloseScreen();
    }
}

TEST_F(MusicListTest, TheWheelMovesByTrackStepsAndDeletesAtTheBottomPullTheOffsetBack)
{
    Fill(true, {30});
    frmMusicPlanner& screen = Open(true);
    screen.OnMouseWheel(0, -120, CPoint(100, 100));
    const int oneStep = screen.m_ScrollOffset;
    EXPECT_GT(oneStep, 0);
    EXPECT_EQ(screen.m_ScrollBar.m_ThumbPos, 20);
    for (int i = 0; i < 40; ++i)
        screen.OnMouseWheel(0, -120, CPoint(100, 100));
    EXPECT_EQ(screen.m_ScrollOffset, 597 - 461);

    // Two songs fewer: the end stays at the bottom of the view.
    screen.m_Headings[0].RemoveSong(0);
    screen.m_Headings[0].RemoveSong(0);
    screen.RecalcLayout();
    EXPECT_EQ(screen.m_ScrollOffset, 559 - 461);
    // Far fewer: back to the top, never below 0, and the bar goes.
    for (int i = 0; i < 10; ++i)
        screen.m_Headings[0].RemoveSong(0);
    screen.RecalcLayout();
    EXPECT_EQ(screen.m_ScrollOffset, 0);
    EXPECT_FALSE(screen.m_ScrollBar.m_Visible);

    screen.OnMouseWheel(0, 120, CPoint(100, 100));
    EXPECT_EQ(screen.m_ScrollOffset, 0);
}

struct CHitCase {
    int x;
    int y;
    int kind;
    int heading;
    int song;
};

TEST_F(MusicListTest, ReceptionHitTestFindsIconsOverRowsAndThePlaceholderSelectsItsHeading)
{
    // Heading 0 (empty) at 80..126, heading 1 at 128 with songs at 154 and 173.
    int empty = AddHeading(true, "Empty", 0);
    (void)empty;
    int full = AddHeading(true, "Full", 1);
    AddSong(true, full, "With file", 0, "/tmp/song.mp3");
    AddSong(true, full, "Without", 1);
    frmMusicPlanner& screen = Open(true);
    const CHitCase cases[] = {
        {100, 90, MUSIC_HIT_HEADING, 0, -1},   // the heading's own band
        {100, 110, MUSIC_HIT_HEADING, 0, -1},  // the placeholder row
        {100, 140, MUSIC_HIT_HEADING, 1, -1},
        {100, 160, MUSIC_HIT_SONG, 1, 0},
        {30, 160, MUSIC_HIT_FILE_ICON, 1, 0},  // the note wins over its row
        {30, 180, MUSIC_HIT_HEADING, 1, -1},   // no note on a song without a file
        {100, 180, MUSIC_HIT_SONG, 1, 1},
        {100, 300, MUSIC_HIT_NOTHING, -1, -1}, // below the list
        {100, 60, MUSIC_HIT_NOTHING, -1, -1},  // above the list
    };
    for (const CHitCase& c : cases) {
        screen.HitTest(c.x, c.y);
        EXPECT_EQ(screen.m_HitKind, c.kind) << c.x << "," << c.y;
        if (c.heading >= 0) {
            EXPECT_EQ(screen.m_HitHeading, c.heading) << c.x << "," << c.y;
        }
        if (c.song >= 0) {
            EXPECT_EQ(screen.m_HitSong, c.song) << c.x << "," << c.y;
        }
    }
}

TEST_F(MusicListTest, ServiceHitTestHasExpandBoxesAndAnUnselectablePlaceholder)
{
    AddHeading(false, "Empty", 0);
    frmMusicPlanner& screen = Open(false);
    screen.HitTest(22, 88);
    EXPECT_EQ(screen.m_HitKind, MUSIC_HIT_EXPAND_BOX);
    EXPECT_EQ(screen.m_ElementTip.m_Text, CString("Expand"));
    screen.HitTest(100, 90);
    EXPECT_EQ(screen.m_HitKind, MUSIC_HIT_HEADING);

    screen.OnElementClick(0, CPoint(22, 88)); // unfolds, selects nothing
    EXPECT_TRUE(screen.m_Headings[0].m_Expanded);
    EXPECT_FALSE(screen.m_Headings[0].m_Selected);
    EXPECT_EQ(screen.m_ScrollTotal, 46);
    screen.HitTest(100, 110);
    EXPECT_EQ(screen.m_HitKind, MUSIC_HIT_NOTHING);
    screen.HitTest(22, 88);
    EXPECT_EQ(screen.m_ElementTip.m_Text, CString("Collapse"));
}

TEST_F(MusicListTest, NothingUnderTheScrollBarOrAboveTheListIsHit)
{
    Fill(true, {30});
    frmMusicPlanner& screen = Open(true);
    ASSERT_TRUE(screen.m_ScrollBar.m_Visible);
    screen.HitTest(490, 100);
    EXPECT_EQ(screen.m_HitKind, MUSIC_HIT_NOTHING);
    for (int i = 0; i < 5; ++i)
        screen.OnMouseWheel(0, -120, CPoint(100, 100));
    CWndDriver::ProcessEvents();
    // The heading is scrolled above the list: the tool bar's band does not reach it.
    screen.HitTest(100, 70);
    EXPECT_EQ(screen.m_HitKind, MUSIC_HIT_NOTHING);
}

TEST_F(MusicListTest, KeysMoveTheSelectionHeadingToHeadingAndStopAtTheEnds)
{
    Fill(true, {2, 0, 1});
    Open(true);
    ClickAt(100, 90); // heading 0
    EXPECT_EQ(Selection(), CString("H0"));
    m_Driver.PressKey(VK_UP);
    EXPECT_EQ(Selection(), CString("H0"));
    m_Driver.PressKey(VK_DOWN); // past its own songs
    EXPECT_EQ(Selection(), CString("H1"));
    m_Driver.PressKey(VK_DOWN);
    EXPECT_EQ(Selection(), CString("H2"));
    m_Driver.PressKey(VK_DOWN); // the last heading keeps it
    EXPECT_EQ(Selection(), CString("H2"));
    m_Driver.PressKey(VK_UP);
    m_Driver.PressKey(VK_UP); // the previous heading, not its last song
    EXPECT_EQ(Selection(), CString("H0"));

    ClickAt(100, 80 + 26 + 19 + 5); // the last song of heading 0
    EXPECT_EQ(Selection(), CString("S0.1"));
    m_Driver.PressKey(VK_DOWN);
    EXPECT_EQ(Selection(), CString("H1"));
    ClickAt(100, 80 + 26 + 19 + 5);
    m_Driver.PressKey(VK_UP);
    EXPECT_EQ(Selection(), CString("S0.0"));
    m_Driver.PressKey(VK_UP);
    EXPECT_EQ(Selection(), CString("H0"));
    ClickAt(100, 80 + 67 + 50 + 26 + 5); // the one song of the last heading
    m_Driver.PressKey(VK_DOWN);
    EXPECT_EQ(Selection(), CString("S2.0"));
}

// On both screens, with nothing selected, a click on a greyed button opens
// nothing and leaves the list as it is.
TEST_F(MusicListTest, AClickOnAGreyedButtonDoesNothing)
{
    for (bool reception : {false, true}) {
        Fill(reception, {1});
        Open(reception);
        ASSERT_EQ(ButtonStates(), CString("0000010")) << Prefix(reception);
        EXPECT_EQ(m_Driver.ClickDisabledToolButtons(), std::vector<CString>{}) << Prefix(reception);
        EXPECT_EQ(m_Screen->m_HeadingCount, 1);
        EXPECT_EQ(m_Screen->m_Headings[0].m_SongCount, 1);
        CloseScreen();
    }
}

TEST_F(MusicListTest, ToolButtonsFollowEachSelection)
{
    Fill(true, {2, 1});
    Open(true);
    //                          up down del edit song head attach
    EXPECT_EQ(ButtonStates(), CString("0000010"));
    ClickAt(100, 90); // first heading
    EXPECT_EQ(ButtonStates(), CString("0111110"));
    ClickAt(100, 80 + 26 + 19 + 5); // its second and last song
    EXPECT_EQ(ButtonStates(), CString("1011111"));
    ClickAt(100, 80 + 67 + 5); // the last heading
    EXPECT_EQ(ButtonStates(), CString("1011110"));
    m_Driver.PressKey(VK_UP); // keys leave the buttons alone
    EXPECT_EQ(ButtonStates(), CString("1011110"));
    ClickAt(100, 400); // empty space changes nothing
    EXPECT_EQ(Selection(), CString("H0"));
    EXPECT_EQ(ButtonStates(), CString("1011110"));
}

// The words of the sample-music link end inside its button on both
// screens: near its right edge every row of the face is one colour.
TEST_F(MusicListTest, TheSampleMusicLinkHoldsItsWords)
{
    for (bool reception : {false, true}) {
        frmMusicPlanner& screen = Open(reception);
        const CMusicSampleLink& link = screen.m_Twin.m_SampleLink;
        const int right = link.m_X + link.m_Width;
        EXPECT_LE(right, 503) << Prefix(reception) << ": the link stays clear of the frame";
        const CLastPaint painted(screen);
        int ink = 0;
        for (int y = link.m_Y + 6; y < link.m_Y + link.m_Height - 6; ++y)
            for (int x = right - 10; x < right - 4; ++x)
                ink += painted.Pixel(x, y) != painted.Pixel(right - 10, y);
        EXPECT_EQ(ink, 0) << Prefix(reception) << ": the words run to the button's edge";
        CloseScreen();
    }
}

TEST_F(MusicListTest, UpToAndHomeNameTheScreenAndItsMenu)
{
    for (bool reception : {false, true}) {
        SetUp();
        Open(reception);
        Press("UpTo");
        EXPECT_EQ(g_RequestedScreen, CString("VENUESMENU"));
        EXPECT_EQ(g_RequestedSubKey, CString(reception ? "RECEPTIONMENU" : "SERVICEMENU"));
        EXPECT_EQ(g_CurrentScreen, CString(reception ? "RECEPTIONMUSIC" : "SERVICEMUSIC"));
        Press("Home");
        EXPECT_EQ(g_RequestedScreen, CString("TITLESCREEN"));
        CloseScreen();
    }
}

} // namespace
