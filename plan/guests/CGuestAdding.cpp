/*
 * Inserts a guest and writes its birthday item in one plan change. The two public methods differ
 * only in the insert they hand to the shared AddGuest. A family member stores the family's id and
 * no address of its own. An ungrouped guest stores its own address, the wedding party given, and
 * empty bride and groom.
 */
#include "plan/guests/CGuestAdding.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

#include <functional>

namespace {

int AddGuest(const CGuestRecord& guest, const CBirthdayDate& birthday,
             const std::function<std::int64_t(CDbConnection&)>& insert)
{
    // id stays -1 if the insert never returns.
    std::int64_t id = -1;
    bool saved = RunPlanChange([&](CDbConnection& plan) {
        // The insert runs first, and a failed birthday write undoes the new guest with it.
        id = insert(plan);
        // A birthday reaches the check list from either way of adding a guest.
        CBirthdayItem::Write(plan, guest.m_FirstName, guest.m_LastName, birthday);
    });
    // A change that committed but gave an id of 0 still reports -1.
    return saved && id > 0 ? static_cast<int>(id) : -1;
}

} // namespace

int CGuestAdding::AddFamilyMember(int familyId, const CGuestRecord& g, const CBirthdayDate& birthday)
{
    const CWritingRoutine routine;
    return AddGuest(g, birthday, [&](CDbConnection& plan) {
        // Sixteen placeholders take sixteen values, with familyId in the eleventh, the FamilyID
        // column.
        return plan.ExecuteInsert(
            "INSERT INTO Guests (Title,FirstName,MiddleNames,LastName,Child,InvitationStatus, Service, Reception, "
            "EveningReception, SeatingRequired, FamilyID, Email, Vegetarian, SpecialDietaryRequirements, BirthdayDay, "
            "BirthdayMonth) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {g.m_Title, g.m_FirstName, g.m_MiddleNames, g.m_LastName, g.m_Child, g.m_InvitationStatus, g.m_Service,
             g.m_Reception, g.m_EveningReception, g.m_SeatingRequired, familyId, g.m_Email, g.m_Vegetarian,
             g.m_SpecialDietaryRequirements, g.m_BirthdayDay, g.m_BirthdayMonth});
    });
}

int CGuestAdding::AddUngroupedGuest(const CGuestRecord& g, const CString& weddingParty, const CBirthdayDate& birthday)
{
    const CWritingRoutine routine;
    return AddGuest(g, birthday, [&](CDbConnection& plan) {
        // WeddingParty comes from the argument, not the record, and bride and groom are written as
        // empty strings.
        return plan.ExecuteInsert(
            "INSERT INTO Guests (Title,FirstName,MiddleNames,LastName,Address1,Address2,Address3,County,Postcode,Phone,"
            "Child,WeddingParty,Bride,Groom,InvitationStatus,Service,Reception, EveningReception, SeatingRequired, "
            "Email, Vegetarian, SpecialDietaryRequirements, BirthdayDay, BirthdayMonth) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {g.m_Title, g.m_FirstName, g.m_MiddleNames, g.m_LastName, g.m_Address1, g.m_Address2, g.m_Address3,
             g.m_County, g.m_Postcode, g.m_Phone, g.m_Child, weddingParty, "", "", g.m_InvitationStatus, g.m_Service,
             g.m_Reception, g.m_EveningReception, g.m_SeatingRequired, g.m_Email, g.m_Vegetarian,
             g.m_SpecialDietaryRequirements, g.m_BirthdayDay, g.m_BirthdayMonth});
    });
}
