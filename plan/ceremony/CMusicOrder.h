#pragma once
// A song or a heading moved past its neighbour in a music list: the two
// rows exchange their stored places, or where they share one place (as
// plans of earlier versions hold) the list is numbered afresh with the row
// on the side the screen moved it to; in one change that reads the list's
// order as stored.

enum class MusicList { Songs, Headings };

enum class MusicMove {
    Moved,
    NotStored, // either row is no longer in the table, or the two no longer stand together: nothing moved
    Failed,    // a read or the write failed: nothing moved
};

class CMusicOrder {
public:
    // The song (within its heading) or the heading moves up (step -1) or
    // down (+1) past the neighbour the screen showed beside it.
    static MusicMove Move(bool reception, MusicList list, int id, int neighbourId, int step);
};
