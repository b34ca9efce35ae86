#pragma once
// One song of a music heading, as loaded from the songs table.

#include "platform/text/CString.h"

class CMusicSong {
public:
    int m_ID = 0;
    CString m_SongTitle;
    bool m_Selected = false;
    CString m_MyNotes;
    int m_PositionY = 0; // screen y of the row as last painted
    CString m_AttachedFile;
    bool m_FileIconHovered = false;
    bool m_Hovered = false;

    CMusicSong() = default;
    CMusicSong(const CMusicSong& other) { *this = other; }
    // Painted position and hover belong to the row on screen, not the song.
    CMusicSong& operator=(const CMusicSong& other)
    {
        m_ID = other.m_ID;
        m_SongTitle = other.m_SongTitle;
        m_Selected = other.m_Selected;
        m_MyNotes = other.m_MyNotes;
        m_AttachedFile = other.m_AttachedFile;
        m_FileIconHovered = other.m_FileIconHovered;
        return *this;
    }

    void Set(int id, const CString& title, const CString& notes, const CString& attachedFile)
    {
        m_ID = id;
        m_SongTitle = title;
        m_MyNotes = notes;
        m_AttachedFile = attachedFile;
        m_Selected = false;
        m_FileIconHovered = false;
    }
};
