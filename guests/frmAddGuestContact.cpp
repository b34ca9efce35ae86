/*
 * Titles the contact page for adding a guest outside any family.
 */
#include "guests/frmAddGuestContact.h"

BOOL frmAddGuestContact::OnInitDialog()
{
    InitContact("Add Guest", "ADD A GUEST");
    FinishInit();
    return TRUE;
}
