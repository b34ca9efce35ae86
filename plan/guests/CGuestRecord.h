#pragma once
// One Guests row in memory: its stored values and the dietary categories
// read beside them. What a screen shows of it (selection, hover, a row's
// place, a filter) is the screen's, kept by the guest's id. Every reader of
// guests fills records through ReadFromCurrentRow.

#include "plan/CAddress.h"

#include <cstdint>

class CGuestRecord : public CAddress {
public:
    CGuestRecord() = default;
    // Copies every field (the default copy keeps any field added later).
    CGuestRecord(const CGuestRecord&) = default;
    CGuestRecord& operator=(const CGuestRecord&) = default;

    // The row's fields, in the column order the loaders read them; the
    // dietary categories stay as they are.
    void SetFields(int id, const CString& title, const CString& firstName, const CString& middleNames,
                   const CString& lastName, const CString& address1, const CString& address2,
                   const CString& address3, const CString& county, const CString& postcode, const CString& phone,
                   const CString& child, int tableNumber, int seatingPosition, const CString& bride,
                   const CString& groom, const CString& invitationStatus, const CString& service,
                   const CString& reception, const CString& eveningReception, const CString& seatingRequired,
                   const CString& myNotes, const CString& email, const CString& vegetarian,
                   const CString& specialDietaryRequirements, const CString& birthdayDay,
                   const CString& birthdayMonth);
    // Fills the row's fields from the current row of the current recordset.
    void ReadFromCurrentRow();
    // "LastName FirstName": the key lists of guests sort by.
    CString SortKey() const { return m_LastName + " " + m_FirstName; }

    std::int32_t m_ID = 0;
    CString m_Title;
    CString m_FirstName;
    CString m_MiddleNames;
    CString m_LastName;
    CString m_Child;
    CString m_Vegetarian;
    CString m_SpecialDietaryRequirements;
    std::int32_t m_SeatingPosition = 0;
    std::int32_t m_TableNumber = 0;
    CString m_Bride;
    CString m_Groom;
    CString m_InvitationStatus;
    CString m_MyNotes;
    CString m_Service;
    CString m_Reception;
    CString m_EveningReception;
    CString m_SeatingRequired;
    CString m_Email;
    CString m_DietCategoryIDs; // "|3||7|": the guest's dietary categories
    CString m_BirthdayDay;
    CString m_BirthdayMonth;
};
