#pragma once
// The guest panel of the seating plan: a guest who needs a seat, and the
// family group the panel lists it under.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CMainMealOptions;

class CSeatingGuest {
public:
    void SetFields(int id, const CString& firstName, const CString& lastName, int mealOption);

    std::int32_t m_ID = 0;
    CString m_FirstName;
    CString m_LastName;
    bool m_Seated = false;
    bool m_BeingDragged = false;
    std::int32_t m_MealOption = 0;
};

class CSeatingFamily {
public:
    // The group of guests without a family: family ID 0, never a name.
    static constexpr const char* kUngrouped = "Ungrouped Guests";

    // Takes the ID and name and appends the group's guests who need a seat
    // (not declined), in the order of their IDs, each with its main meal
    // option, from one read of every such guest grouped by family ID. A
    // failed read keeps the guests read before it.
    using CGroups = std::unordered_map<int, std::vector<CSeatingGuest>>;
    static CGroups ReadGroups(const CMainMealOptions& options);
    void SetGuests(int familyId, const CString& familyName, const std::vector<CSeatingGuest>& guests);

    std::int32_t m_ID = 0;
    CString m_FamilyName;
    std::int32_t m_GuestCount = 0;
    CArray<CSeatingGuest> m_Guests;
};

// The records the seating print and the text export build, table by table
// with their guests clockwise.
class CSeatingSheetGuest {
public:
    std::int32_t m_GuestID = 0;
    CString m_GuestName;
    CString m_DietaryText;
    std::int32_t m_MealOption = 0;
};

class CSeatingSheetTable {
public:
    std::int32_t m_ID = 0;
    CString m_TableName;
    CArray<CSeatingSheetGuest> m_Guests;
};
