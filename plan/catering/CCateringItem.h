#pragma once
// One catering item (a CateringItems row) with the names of its guests; what
// the catering screen shows of it (selection, hover, unfolding, its box's
// place) is the screen's, kept by the item's id. Its charge type decides
// how its quantity and total are worked out (CCateringPlan).

#include "plan/catering/CCateringGuests.h"

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

class CCateringItem {
public:
    // The charge-type keys of Type: the popup's texts without blanks.
    static constexpr const char* kPerHead = "PerHead";
    static constexpr const char* kPerTable = "PerTable";
    static constexpr const char* kPerGlass = "PerGlass";
    static constexpr const char* kPerBottle = "PerBottle";
    static constexpr const char* kPerUnit = "PerUnit";
    static constexpr const char* kOneOffCost = "OneOffCost";

    // Stores a loaded row and drops the entries of guests who declined or
    // are gone from the chosen guests (in memory only).
    void SetFields(const CCateringGuests& guests, int id, const CString& name, const CString& type, int quantity,
                   double price, int tableMultiplier, double total, const CString& chosenGuests, const CString& notes,
                   int mainMealOption);
    // Cuts out, in place, each "|id|" entry whose guest row is missing or
    // has declined. After a failed read of the guests every entry stays.
    static void DropDeclinedGuests(const CCateringGuests& guests, CString& chosenGuests);

    bool IsPerHead() const { return m_Type == kPerHead; }

    int m_ID = 0;
    CString m_Name;
    CString m_MyNotes;
    CString m_Type;
    int m_Quantity = 0;
    double m_Price = 0.0;
    int m_TableMultiplier = 0;
    double m_Total = 0.0; // whole cents, as CCateringPlan works them out
    CString m_ChosenGuests;
    CStringArray m_GuestNames; // "Last, First" of the chosen guests at the reception
    int m_MainMealOption = 0;
};
