#pragma once
// A song or a heading moved past its neighbour in a music list: the two
// rows exchange their stored places, in one change.

#include <vector>

enum class MusicList { Songs, Headings };

enum class MusicMove {
    Moved,
    NotStored, // one of the rows is no longer in the table: nothing moved
    Failed,    // the write failed: nothing moved
};

class CMusicOrder {
public:
    // ids is the list (one heading's songs, or the headings) as shown;
    // the row at index changes places with the row at other.
    static MusicMove Move(bool reception, MusicList list, const std::vector<int>& ids, int index, int other);
};
