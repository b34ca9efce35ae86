#pragma once
// The places a guest holds beside the guest list: a seat in the seating
// plan, and a place in the wedding party (on the bride's side, the groom's
// or both).

struct CGuestPlaces {
    bool m_Seated = false;
    bool m_InParty = false;
};
