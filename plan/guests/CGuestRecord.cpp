/*
 * Fills a guest record's stored values, either from values passed in or from the current recordset
 * row. ReadFromCurrentRow reads each column by name and passes them all to SetFields, so both
 * paths assign the same fields. The address columns go into the CAddress base through Address().
 * Neither path assigns m_DietCategoryIDs, so it keeps its earlier value.
 */
#include "plan/guests/CGuestRecord.h"

#include "data/DatabaseRoutines.h"

void CGuestRecord::SetFields(int id, const CString& title, const CString& firstName, const CString& middleNames,
                             const CString& lastName, const CString& address1, const CString& address2,
                             const CString& address3, const CString& county, const CString& postcode,
                             const CString& phone, const CString& child, int tableNumber, int seatingPosition,
                             const CString& bride, const CString& groom, const CString& invitationStatus,
                             const CString& service, const CString& reception, const CString& eveningReception,
                             const CString& seatingRequired, const CString& myNotes, const CString& email,
                             const CString& vegetarian, const CString& specialDietaryRequirements,
                             const CString& birthdayDay, const CString& birthdayMonth)
{
    m_ID = id;
    m_Title = title;
    m_FirstName = firstName;
    m_MiddleNames = middleNames;
    m_LastName = lastName;
    // The six address values are assigned as one braced group in the order address1, address2,
    // address3, county, postcode, phone. That order has to match the members on the left side, or
    // values land in the wrong fields.
    Address() = {address1, address2, address3, county, postcode, phone};
    m_Child = child;
    // Table number and seating position are the only integer fields besides the id; they are
    // copied exactly as given.
    m_TableNumber = tableNumber;
    m_SeatingPosition = seatingPosition;
    m_Bride = bride;
    m_Groom = groom;
    m_InvitationStatus = invitationStatus;
    m_Service = service;
    m_Reception = reception;
    m_EveningReception = eveningReception;
    m_SeatingRequired = seatingRequired;
    m_MyNotes = myNotes;
    m_Email = email;
    m_Vegetarian = vegetarian;
    m_SpecialDietaryRequirements = specialDietaryRequirements;
    m_BirthdayDay = birthdayDay;
    m_BirthdayMonth = birthdayMonth;
}

void CGuestRecord::ReadFromCurrentRow()
{
    // The arguments are read in SetFields' parameter order, and only ID, TableNumber and
    // SeatingPosition use ReadFieldInt. A column added to the record needs both a new parameter
    // and a read here, placed at the same position in each.
    SetFields(ReadFieldInt("ID"), ReadFieldString("Title"), ReadFieldString("FirstName"),
              ReadFieldString("MiddleNames"), ReadFieldString("LastName"), ReadFieldString("Address1"),
              ReadFieldString("Address2"), ReadFieldString("Address3"), ReadFieldString("County"),
              ReadFieldString("Postcode"), ReadFieldString("Phone"), ReadFieldString("Child"),
              ReadFieldInt("TableNumber"), ReadFieldInt("SeatingPosition"), ReadFieldString("Bride"),
              ReadFieldString("Groom"), ReadFieldString("InvitationStatus"), ReadFieldString("Service"),
              ReadFieldString("Reception"), ReadFieldString("EveningReception"),
              ReadFieldString("SeatingRequired"), ReadFieldString("MyNotes"), ReadFieldString("Email"),
              ReadFieldString("Vegetarian"), ReadFieldString("SpecialDietaryRequirements"),
              ReadFieldString("BirthdayDay"), ReadFieldString("BirthdayMonth"));
}
