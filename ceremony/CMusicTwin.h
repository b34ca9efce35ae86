#pragma once
// Everything in which the service music screen differs from the reception
// music screen. One screen class reads its twin's table; nothing else
// tells the two apart.

#include "ceremony/frmPlannerScreen.h"

// Where a list's blocks, rows and texts sit across the list (x and widths
// before the scroll bar's width is taken off the right-hand values).
struct CMusicListGeometry {
    int m_BlockX;            // heading block background
    int m_BlockWidth;
    int m_TitleX;            // heading title
    int m_EmptyTitleTop;     // title offset of a heading without songs
    int m_SongX;             // song rows and the placeholder row
    int m_SongWidth;
    int m_SongTextX;
    int m_SongFrameLeft;     // the selected song's frame
    int m_SongFrameRight;
    int m_IconX;             // a song's file icon
    int m_HeadingFrameLeft;  // the selected heading's frame
    int m_HeadingFrameRight;
    int m_HitBlockWidth;     // hit rectangles
    int m_HitRowX;
    int m_HitRowWidth;
    int m_PlaceholderStrip;  // skin strip of the "no songs" row
};

struct CMusicSampleLink {
    UINT m_Bitmap;
    int m_X;
    int m_Y;
    int m_Width;
    int m_Height;
    bool m_HasHover;   // three images stacked (normal, lit, pressed)
};


struct CMusicTwin {
    const char* m_Prefix;    // of the tables: "Service" or "Reception"
    bool m_IsReception;
    const char* m_ScreenKey;
    const char* m_UpToKey;
    const char* m_Counter;
    const char* m_FormName;  // of the tutorial stage
    const char* m_Heading;
    const char* m_Title;     // of the printout and the export
    int m_FourthDivider;
    int m_PrintX;
    int m_PrintToFileX;
    const char* m_PrintTip;
    const char* m_PrintToFileTip;
    const char* m_SponsoredKey;
    bool m_Expandable;       // headings fold away behind an expand box
    bool m_PlaceholderSelects; // a click on "no songs" selects the heading
    const char* m_Placeholder;
    CMusicListGeometry m_List;
    CMusicSampleLink m_SampleLink;
    const char* m_Stage1;
    const char* m_Stage2;
    const char* m_Stage4;
    const char* m_Stage6;
    int m_Stage6Height;
    const CPlannerHelpPair* m_Help;
    int m_HelpCount;
    const char* m_AddSongTutorial;
};

extern const CMusicTwin SERVICE_MUSIC;
extern const CMusicTwin RECEPTION_MUSIC;

// The twin whose tables have this prefix flag.
inline const CMusicTwin& MusicTwin(bool reception)
{
    return reception ? RECEPTION_MUSIC : SERVICE_MUSIC;
}
