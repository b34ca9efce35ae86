#pragma once
// The guests as the catering list needs them, read in one go: who has
// declined (their entries leave the chosen guests) and the names of those
// at the reception or the evening reception, found by id.

#include "platform/db/CDbConnection.h"
#include "platform/text/CString.h"

#include <unordered_map>

class CCateringGuests {
public:
    // Reads every guest. False when the read failed: then nobody counts as
    // gone and nobody has a name here.
    bool Load(CDbConnection& connection);

    // The guest is on the plan and has not declined; true also after a
    // failed read, so that no entry is dropped on a guess.
    bool Stays(int guestId) const;
    // "Last, First" of a guest at the reception or the evening reception;
    // null for anyone else.
    const CString* ReceptionName(int guestId) const;

private:
    struct CGuest {
        bool m_Declined = false;
        bool m_AtReception = false;
        CString m_Name;
    };
    std::unordered_map<int, CGuest> m_Guests;
    bool m_Loaded = false;
};
