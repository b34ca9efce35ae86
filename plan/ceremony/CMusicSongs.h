#pragma once
// The songs of a music list (the reception's or the service's). Each
// routine is one change of the plan; false or -1 when it failed, with the
// plan as it was.

#include "platform/text/CString.h"

class CMusicSongs {
public:
    // A song at the end of its heading; the new song's id, or -1.
    static int AddSong(bool reception, int headingId, const CString& title);
    static bool RenameSong(bool reception, int songId, const CString& title);
    // Links a music file the user chose to the song.
    static bool AttachFile(bool reception, int songId, const CString& path);
    // Takes the song off; the heading's other songs are numbered afresh
    // from 0 in their stored order.
    static bool RemoveSong(bool reception, int songId);
};
