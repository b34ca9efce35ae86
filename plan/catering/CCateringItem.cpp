/*
 * Turns a loaded catering row into an item and trims its chosen guests to the guests who still
 * stay. The guest lookup is loaded once by CCateringPlan and shared by every item of a load.
 */
#include "plan/catering/CCateringItem.h"

#include "plan/catering/CChosenGuests.h"

void CCateringItem::SetFields(const CCateringGuests& guests, int id, const CString& name, const CString& type,
                              int quantity, double price, int tableMultiplier, double total,
                              const CString& chosenGuests, const CString& notes, int mainMealOption)
{
    m_ID = id;
    m_Name = name;
    m_Type = type;
    m_Quantity = quantity;
    m_Price = price;
    m_TableMultiplier = tableMultiplier;
    m_Total = total;
    m_ChosenGuests = chosenGuests;
    m_MyNotes = notes;
    m_MainMealOption = mainMealOption;
    // Trims the stored copy, so the text written back by a later save is the trimmed one only if
    // the caller takes it from m_ChosenGuests.
    DropDeclinedGuests(guests, m_ChosenGuests);
}

void CCateringItem::DropDeclinedGuests(const CCateringGuests& guests, CString& chosenGuests)
{
    int search = 0;
    for (;;) {
        int open = chosenGuests.Find(L'|', search);
        if (open < 0)
            return;
        // An opening bar with no closing bar after it ends the scan and leaves that tail as it is.
        int close = chosenGuests.Find(L'|', open + 1);
        if (close < 0)
            return;
        int id = ChosenGuests::LeadingNumber(chosenGuests.Mid(open + 1, close - open - 1));
        // After a cut, search stays where it was, because the next entry now begins at open. For
        // example, "|12||7|" with guest 12 declined becomes "|7|", and scanning goes on from 0.
        if (!guests.Stays(id))
            chosenGuests = chosenGuests.Left(open) + chosenGuests.Mid(close + 1);
        else
            search = close + 1;
    }
}
