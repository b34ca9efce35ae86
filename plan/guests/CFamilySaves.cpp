/*
 * Writes families to the plan, each call as one RunPlanChange under a CWritingRoutine, so the
 * statements in its lambda commit together or not at all. FamilyParams fixes the column order that
 * the insert and the update share. Both statements' placeholders must list the same seven columns
 * in that order.
 */
#include "plan/guests/CFamilySaves.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/PlanChange.h"

namespace {

// The order here must match the column lists of both the INSERT and the UPDATE.
CDbParams FamilyParams(const CFamilyFields& f)
{
    return {f.m_FamilyName, f.m_Address1, f.m_Address2, f.m_Address3, f.m_County, f.m_Postcode, f.m_Phone};
}

std::int64_t InsertFamily(CDbConnection& plan, const CFamilyFields& family)
{
    return plan.ExecuteInsert("INSERT INTO Families (FamilyName,Address1,Address2,Address3,County,Postcode,Phone) "
                              "VALUES (?,?,?,?,?,?,?)",
                              FamilyParams(family));
}

} // namespace

int CFamilySaves::AddFamily(const CFamilyFields& family)
{
    // The routine lives until the function returns, spanning the whole change.
    const CWritingRoutine routine;
    std::int64_t id = -1;
    bool saved = RunPlanChange([&](CDbConnection& plan) { id = InsertFamily(plan, family); });
    // id stays -1 if the insert was never reached; a saved id of 0 or less also reports -1.
    return saved && id > 0 ? static_cast<int>(id) : -1;
}

int CFamilySaves::AddQuickFamily(const CFamilyFields& family, const std::vector<CQuickMember>& members,
                                 std::vector<int>& memberIds)
{
    const CWritingRoutine routine;
    std::int64_t id = -1;
    memberIds.clear();
    bool saved = RunPlanChange([&](CDbConnection& plan) {
        id = InsertFamily(plan, family);
        for (const CQuickMember& member : members)
            memberIds.push_back(static_cast<int>(plan.ExecuteInsert(
                "INSERT INTO Guests (FirstName, LastName, FamilyID, Child, InvitationStatus, Service, Reception, "
                "EveningReception, SeatingRequired, Vegetarian) VALUES(?, ?, ?, ?, 'Unsent', 'Yes', 'Yes', 'Yes', "
                "'Yes', 'No')",
                {member.m_FirstName, member.m_LastName, id, member.m_Child})));
    });
    // The ids are cleared again because ids pushed before a failure would name rows that were
    // rolled back.
    if (!saved || id <= 0) {
        memberIds.clear();
        return -1;
    }
    return static_cast<int>(id);
}

bool CFamilySaves::EditFamily(int familyId, const CFamilyFields& family)
{
    const CWritingRoutine routine;
    CDbParams params = FamilyParams(family);
    // The ID goes last, filling WHERE ID=? after the seven SET values.
    params.push_back(familyId);
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE Families SET FamilyName=?,Address1=?,Address2=?,Address3=?,County=?,Postcode=?,Phone=? "
                     "WHERE ID = ?",
                     params);
    });
}

bool CFamilySaves::FirstAddFamilyHelpSeen()
{
    const CWritingRoutine routine;
    return RunPlanChange([](CDbConnection& plan) {
        plan.Execute("UPDATE Help SET ShowHelp='No' WHERE FormName='GuestList' AND HelpName='FirstAddFamily'");
    });
}
