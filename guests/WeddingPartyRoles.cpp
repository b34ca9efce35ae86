/*
 * Holds the table of the wedding party roles, found by code minus one, with lookups from a title
 * or member-row code to the role and its side.
 */
#include "guests/WeddingPartyRoles.h"

namespace {

// Entries must stay in code order, since FindPartyRole indexes by code minus one and never reads
// m_Kind; 13 and 14 share a stored title and differ only in side.
const CPartyRole ROLES[PARTY_ROLE_COUNT] = {
    {1, "The Bride", true, "The Bride", "CHOOSE THE BRIDE"},
    {2, "The Groom", false, "The Groom", "CHOOSE THE GROOM"},
    {3, "Mother of the Bride", true, "Mother of the Bride", "CHOOSE THE MOTHER OF THE BRIDE"},
    {4, "Father of the Bride", true, "Father of the Bride", "CHOOSE THE FATHER OF THE BRIDE"},
    {5, "Mother of the Groom", false, "Mother of the Groom", "CHOOSE THE MOTHER OF THE GROOM"},
    {6, "Father of the Groom", false, "Father of the Groom", "CHOOSE THE FATHER OF THE GROOM"},
    {7, "Matron of Honour", true, "Maid of Honour", "CHOOSE THE MAID OF HONOUR"},
    {8, "The Best Man", false, "Best Man", "CHOOSE THE BEST MAN"},
    {9, "Bridesmaids", true, "Bridesmaids", "ADD A BRIDES MAID"},
    {10, "Groom's Men", false, "Groom's Men", "ADD A GROOMSMAN"},
    {11, "Page Boy", true, "Page Boys", "ADD A PAGE BOY"},
    {12, "Flower Girl", true, "Flower Girls", "ADD A FLOWER GIRL"},
    {13, "Other Party Members", true, "Other Party Members", "ADD A PARTY MEMBER"},
    {14, "Other Party Members", false, "Other Party Members", "ADD A PARTY MEMBER"},
};

} // namespace

const CPartyRole* FindPartyRole(int kind)
{
    // A member-row code maps to its role: 23 gives 3, the Mother of the Bride; a code over 34 maps
    // over 14 and fails the range test.
    if (kind > PARTY_MEMBER_KIND)
        kind -= PARTY_MEMBER_KIND;
    if (kind < 1 || kind > PARTY_ROLE_COUNT)
        return nullptr;
    return &ROLES[kind - 1];
}

CString PartySideOfKind(int kind)
{
    const CPartyRole* role = FindPartyRole(kind);
    // A null role falls through to "Groom".
    return role && role->m_Bride ? "Bride" : "Groom";
}
