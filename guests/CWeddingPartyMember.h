#pragma once
// One person placed in a wedding-party role: a row of WeddingPartyBrideGuests
// or WeddingPartyGroomGuests. The guest it names is kept by the table's
// GuestID only; the screen holds the row id and the shown name.

#include "platform/text/CString.h"

#include <cstdint>

class CWeddingPartyMember {
public:
    void SetFields(int id, const CString& title, const CString& notes)
    {
        m_ID = id;
        m_Title = title;
        m_MyNotes = notes;
        m_Selected = false;
    }

    std::int32_t m_ID = 0;
    CString m_Title; // WeddingPartyGuestTitle, the name shown
    bool m_Selected = false;
    CString m_MyNotes;
};
