#pragma once
// Adding and editing families, a quick-added family with its members.
// Each is one change: true (or the new id) once it is committed; false (or
// -1) with the plan unchanged and the failure written to the debug log.

#include "plan/guests/CFamilyFields.h"

#include <vector>

class CFamilySaves {
public:
    static int AddFamily(const CFamilyFields& family);
    // The family with all its members or nothing: the family's id, and
    // memberIds gets the members' ids in the order given (emptied when the
    // change fails).
    static int AddQuickFamily(const CFamilyFields& family, const std::vector<CQuickMember>& members,
                              std::vector<int>& memberIds);
    static bool EditFamily(int familyId, const CFamilyFields& family);
    // The add-family popup's help box is not shown again.
    static bool FirstAddFamilyHelpSeen();
};
