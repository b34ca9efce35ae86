/*
 * Copies a party group with its members, and fills a group from its category fields before reading
 * its members from the side's member table in MyIndex order. Each member added raises
 * m_MemberCount by one.
 */
#include "guests/CWeddingPartyGroup.h"

#include "guests/WeddingPartyRoles.h"

#include "data/DatabaseRoutines.h"

CWeddingPartyGroup& CWeddingPartyGroup::operator=(const CWeddingPartyGroup& other)
{
    // Without this guard RemoveAll would empty the source before the copy loop reads it.
    if (this == &other)
        return *this;
    m_ID = other.m_ID;
    m_Title = other.m_Title;
    m_Selected = other.m_Selected;
    m_MyNotes = other.m_MyNotes;
    m_Members.RemoveAll();
    m_MemberCount = 0;
    // Only the first other.m_MemberCount members are copied, and the count is rebuilt one per
    // member added.
    for (int i = 0; i < other.m_MemberCount; ++i) {
        m_Members.Add(other.m_Members[i]);
        ++m_MemberCount;
    }
    return *this;
}

void CWeddingPartyGroup::SetFieldsAndLoadMembers(int id, const CString& title, const CString& notes,
                                                 const CString& side)
{
    m_ID = id;
    m_Title = title;
    m_Selected = false;
    m_MyNotes = notes;
    try {
        CDbRecordset rows;
        rows.Open(g_MainConnection,
                  PartySql("SELECT * FROM %s WHERE CategoryID=? ORDER BY MyIndex", PartyMemberTable(side)), {id});
        for (; !rows.IsEOF(); rows.MoveNext()) {
            CWeddingPartyMember member;
            member.SetFields(ReadFieldInt(rows, "ID"), ReadFieldString(rows, "WeddingPartyGuestTitle"),
                             ReadFieldString(rows, "MyNotes"));
            m_Members.Add(member);
            ++m_MemberCount;
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the members read so far stay
    }
}
