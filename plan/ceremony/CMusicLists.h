#pragma once
// The lists of a music plan (the reception's or the service's) as the
// music planner reads them: the headings, and each heading's songs.

#include "plan/ListOrder.h"
#include "plan/ceremony/MusicTable.h"

#include <string>

class CMusicLists {
public:
    explicit CMusicLists(bool reception)
        : m_Songs(MusicTable(reception, "MusicSongs")), m_Headings(MusicTable(reception, "MusicSongCategories"))
    {
    }

    const std::string& SongTable() const { return m_Songs; }
    const std::string& HeadingTable() const { return m_Headings; }
    CStoredList Headings() const { return {m_Headings.c_str(), "MyIndex"}; }
    CStoredList SongsOf(int headingId) const { return {m_Songs.c_str(), "MyIndex", "CategoryID=?", {headingId}}; }
    // The heading the song is filed under as stored; -1 when the song is not.
    int HeadingOf(CDbConnection& plan, int songId) const;

private:
    std::string m_Songs;
    std::string m_Headings;
};
