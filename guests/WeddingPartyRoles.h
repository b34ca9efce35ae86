#pragma once
// The fourteen roles of the wedding party and the codes that stand for
// them: 1 to 14 a role's title (its place), the code plus 20 a member row
// of that role. The screen, its chart and the member popups share this one
// table; the tables of each side come with it from the plan.

#include "plan/weddingparty/WeddingPartyTables.h"

#include "platform/text/CString.h"

#include <string>

constexpr int PARTY_ROLE_COUNT = 14;
constexpr int PARTY_MEMBER_KIND = 20; // a member row's code is its role's plus this
constexpr int PARTY_SINGLE_ROLES = 8; // 1 to 8 hold one person; 9 to 14 are lists

struct CPartyRole {
    int m_Kind;
    const char* m_Title;        // the stored WeddingPartyGuestCategoryTitle
    bool m_Bride;               // the side whose tables hold it
    const char* m_BoxHeading;   // drawn on the chart
    const char* m_PopupHeading; // the member popups' heading
};

// The role of a title code (1 to 14) or member-row code (21 to 34); null
// for any other code.
const CPartyRole* FindPartyRole(int kind);
// "Bride" for the codes of the bride's roles and their member rows,
// "Groom" for every other code, 0 included.
CString PartySideOfKind(int kind);
inline bool IsSingleRoleKind(int kind)
{
    return (kind >= 1 && kind <= PARTY_SINGLE_ROLES) ||
           (kind > PARTY_MEMBER_KIND && kind <= PARTY_MEMBER_KIND + PARTY_SINGLE_ROLES);
}
