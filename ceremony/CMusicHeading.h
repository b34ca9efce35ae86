#pragma once
// One song heading of a music list with its songs in order.

#include "ceremony/CMusicSong.h"
#include "platform/text/CArray.h"

class CMusicHeading {
public:
    int m_ID = 0;
    CString m_Title;
    bool m_Selected = false;
    CString m_MyNotes;
    int m_PositionY = 0; // screen y of the block's top as last painted
    int m_SongCount = 0; // kept equal to m_Songs' size
    bool m_Hovered = false;
    int m_BottomY = 0;
    bool m_Expanded = false; // the service list folds its headings
    CArray<CMusicSong> m_Songs;

    CMusicHeading() = default;
    CMusicHeading(const CMusicHeading& other) { *this = other; }
    CMusicHeading& operator=(const CMusicHeading& other);

    // Sets the heading's own values and appends its songs from the
    // reception or the service table, in their order.
    void LoadSongs(bool reception, int id, const CString& title, const CString& notes);

    void AddSong(const CMusicSong& song);
    void RemoveSong(int index);
};
