/*
 * Titles the attendance page for adding a guest outside any family.
 */
#include "guests/frmAddGuestAttendance.h"

BOOL frmAddGuestAttendance::OnInitDialog()
{
    InitAttendance("Add Guest", "ADD A GUEST");
    FinishInit();
    return TRUE;
}
