#include "plan/catering/CCateringItem.h"

#include "plan/catering/CChosenGuests.h"

CCateringItem::CCateringItem(const CCateringItem& other)
{
    *this = other;
}

CCateringItem& CCateringItem::operator=(const CCateringItem& other)
{
    if (this == &other)
        return *this;
    m_ID = other.m_ID;
    m_Name = other.m_Name;
    m_Selected = other.m_Selected;
    m_MyNotes = other.m_MyNotes;
    m_BoxBottom = other.m_BoxBottom;
    m_Type = other.m_Type;
    m_Quantity = other.m_Quantity;
    m_Price = other.m_Price;
    m_TableMultiplier = other.m_TableMultiplier;
    m_Total = other.m_Total;
    m_ChosenGuests = other.m_ChosenGuests;
    m_Expanded = other.m_Expanded;
    m_ExpandState = other.m_ExpandState;
    m_GuestNames = other.m_GuestNames;
    m_MainMealOption = other.m_MainMealOption;
    return *this;
}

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
    DropDeclinedGuests(guests, m_ChosenGuests);
    m_Selected = false;
    m_Expanded = false;
    m_ExpandState = "NORMAL";
    m_BoxBottom = 0;
}

void CCateringItem::DropDeclinedGuests(const CCateringGuests& guests, CString& chosenGuests)
{
    int search = 0;
    for (;;) {
        int open = chosenGuests.Find(L'|', search);
        if (open < 0)
            return;
        int close = chosenGuests.Find(L'|', open + 1);
        if (close < 0)
            return;
        int id = ChosenGuests::LeadingNumber(chosenGuests.Mid(open + 1, close - open - 1));
        if (!guests.Stays(id))
            chosenGuests = chosenGuests.Left(open) + chosenGuests.Mid(close + 1);
        else
            search = close + 1;
    }
}
