#pragma once
// One budget item: a row of Costs as the budget screen holds it.

#include "platform/text/CString.h"

constexpr int PAYER_MAIN = 0;     // the couple themselves
constexpr int PAYER_TYPED = 9999; // a payer who is not a guest; the name is typed

class CCostRow {
public:
    // Amount texts are read as atof reads them; the payer name is kept only
    // for a typed payer (guest names come from RefreshPayerNames).
    void SetFields(int id, const CString& name, const CString& perHead, const CString& budget,
                   const CString& actualCost, const CString& amountPaid, int payerId, const CString& payerName,
                   const CString& notes);

    int m_ID = -1;
    bool m_Selected = false;
    bool m_Hover = false;
    bool m_HoverBudget = false;
    bool m_HoverActualCost = false;
    bool m_HoverAmountPaid = false;
    int m_BottomY = 0;
    int m_PositionY = 0;
    CString m_PerHead;
    CString m_Name;
    double m_Budget = 0;
    double m_ActualCost = 0;
    double m_AmountPaid = 0;
    CString m_MyNotes;
    CString m_PayerName;
    int m_PayerID = PAYER_MAIN;
};
