/*
 * Holds a song heading and its songs, loaded in order from the reception or the service songs
 * table. AddSong and RemoveSong keep m_SongCount equal to the array's size, and assignment
 * rebuilds the songs through AddSong.
 */
#include "ceremony/CMusicHeading.h"

#include "data/DatabaseRoutines.h"

CMusicHeading& CMusicHeading::operator=(const CMusicHeading& other)
{
    // Without this check, assigning a heading to itself would empty its own songs before copying
    // them.
    if (this == &other)
        return *this;
    // Painted position, bottom and hover are not copied.
    m_ID = other.m_ID;
    m_Title = other.m_Title;
    m_Selected = other.m_Selected;
    m_MyNotes = other.m_MyNotes;
    m_Expanded = other.m_Expanded;
    m_Songs.RemoveAll();
    m_SongCount = 0;
    for (const CMusicSong& song : other.m_Songs)
        AddSong(song);
    return *this;
}

void CMusicHeading::LoadSongs(bool reception, int id, const CString& title, const CString& notes)
{
    m_ID = id;
    m_Title = title;
    m_MyNotes = notes;
    m_Selected = false;
    CDbRecordsetPtr songs;
    OpenRecordset(songs,
                  CString::Formatted("SELECT * FROM %sMusicSongs WHERE CategoryID=? ORDER BY MyIndex",
                                     reception ? "Reception" : "Service"),
                  {id});
    // A failed open leaves the songs as they were. Loaded songs are appended to those already
    // held, not put in their place.
    if (!songs)
        return;
    // The ReadField calls read from the current recordset, so this must come first.
    SetCurrentRecordset(songs);
    for (; !songs->IsEOF(); songs->MoveNext()) {
        CMusicSong song;
        song.Set(ReadFieldInt("ID"), ReadFieldString("SongTitle"), ReadFieldString("MyNotes"),
                 ReadFieldString("AttachedFile"));
        AddSong(song);
    }
}

void CMusicHeading::AddSong(const CMusicSong& song)
{
    m_Songs.Add(song);
    m_SongCount = m_Songs.GetSize();
}

void CMusicHeading::RemoveSong(int index)
{
    m_Songs.RemoveAt(index);
    m_SongCount = m_Songs.GetSize();
}
