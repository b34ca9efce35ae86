#pragma once
// Adding and editing families, and the members the quick-add popup names.
// Each is one change: true (or the new id) once it is committed; false (or
// -1) with the plan unchanged and the failure written to the debug log.

#include "plan/guests/CFamilyFields.h"

#include <vector>

class CFamilySaves {
public:
    static int AddFamily(const CFamilyFields& family);
    static bool EditFamily(int familyId, const CFamilyFields& family);
    // All the members or none; ids gets their new ids in the order given
    // (emptied when the change fails).
    // The add-family popup's help box is not shown again.
    static bool FirstAddFamilyHelpSeen();
    static bool AddQuickMembers(int familyId, const std::vector<CQuickMember>& members, std::vector<int>& ids);
};
