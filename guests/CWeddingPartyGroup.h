#pragma once
// One role or group of a side of the wedding party (a category row) with
// its members in MyIndex order.

#include "guests/CWeddingPartyMember.h"

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <cstdint>

class CWeddingPartyGroup {
public:
    CWeddingPartyGroup() = default;
    CWeddingPartyGroup(const CWeddingPartyGroup& other) { *this = other; }
    // Copies the fields and the first m_MemberCount members, counting them
    // up again.
    CWeddingPartyGroup& operator=(const CWeddingPartyGroup& other);

    // Fills the group and reads its members from the side's member table
    // ("Bride" exactly, anything else the groom's). A failed read keeps the
    // members read so far.
    void SetFieldsAndLoadMembers(int id, const CString& title, const CString& notes, const CString& side);

    std::int32_t m_ID = 0;
    CString m_Title; // WeddingPartyGuestCategoryTitle
    bool m_Selected = false;
    CString m_MyNotes;
    std::int32_t m_MemberCount = 0;
    CArray<CWeddingPartyMember> m_Members;
};
