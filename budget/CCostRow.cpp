/*
 * Fills a cost row from the texts of a stored row, parsing the three amounts through CMoney and
 * clearing the selection.
 */
#include "budget/CCostRow.h"

#include "data/CMoney.h"

void CCostRow::SetFields(int id, const CString& name, const CString& perHead, const CString& budget,
                         const CString& actualCost, const CString& amountPaid, int payerId, const CString& payerName,
                         const CString& notes)
{
    m_ID = id;
    m_Name = name;
    m_PerHead = perHead;
    m_Budget = CMoney::Parse(budget);
    m_ActualCost = CMoney::Parse(actualCost);
    m_AmountPaid = CMoney::Parse(amountPaid);
    m_Selected = false;
    m_PayerID = payerId;
    // For any other payer, m_PayerName is left as it was.
    if (payerId == PAYER_TYPED)
        m_PayerName = payerName;
    m_MyNotes = notes;
}
