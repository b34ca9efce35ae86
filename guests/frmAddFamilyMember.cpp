#include "guests/frmAddFamilyMember.h"

#include "guests/GuestBirthdayItem.h"
#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"
#include "data/DatabaseRoutines.h"

frmAddFamilyMember::frmAddFamilyMember(CWnd* parent) : frmGuestDetailsPopup(parent)
{
    m_HelpText = "Notice that the 'Last Name' field defaults to the name of the family. This is for convenience only, "
                 "and can be changed on a guest by guest basis if you wish.\r\n\r\nAlso take note of the check boxes "
                 "at the bottom of the screen, currently set to some likely defaults. The box marked 'Guest will be "
                 "seated at reception' determines whether this guest will appear as a seatable guest when planning "
                 "your reception seating plan a bit later on.\r\n\r\nClose this help box, and complete and accept "
                 "the form.";
}

BOOL frmAddFamilyMember::OnInitDialog()
{
    bool fresh = !m_ElementsCreated;
    InitDetails("Add Family Member", "ADD A GUEST");
    if (fresh) {
        ClearInputs();
        SetText("Child", "No");
        SetText("Vegetarian", "No");
        SetText("InvitationStatus", "Unsent");
        Tick("Service", m_Service == "Yes");
        Tick("Reception", m_Reception == "Yes");
        Tick("EveningReception", m_EveningReception == "Yes");
        Tick("SeatingRequired", m_SeatingRequired == "Yes");
    }
    SetText("LastName", m_DefaultLastName);
    FinishInit();
    return TRUE;
}

void frmAddFamilyMember::OnAccept()
{
    if (!TakeCheckedInputs())
        return;
    CDbTransaction transaction(g_MainConnection);
    std::int64_t id = InsertAndGetId(
        g_MainConnection,
        "INSERT INTO Guests (Title,FirstName,MiddleNames,LastName,Child,InvitationStatus, Service, Reception, "
        "EveningReception, SeatingRequired, FamilyID, Email, Vegetarian, SpecialDietaryRequirements, BirthdayDay, "
        "BirthdayMonth) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {m_Title, m_FirstName, m_MiddleNames, m_LastName, m_Child, m_InvitationStatus, m_Service, m_Reception,
         m_EveningReception, m_SeatingRequired, m_FamilyID, m_Email, m_Vegetarian, m_SpecialDietaryRequirements,
         m_BirthdayDay, m_BirthdayMonth});
    bool written = id > 0;
    if (written && !m_BirthdayDay.IsEmpty() && !m_BirthdayMonth.IsEmpty())
        written = WriteBirthdayItem(m_FirstName, m_LastName, m_BirthdayDay, m_BirthdayMonth);
    if (!written || !transaction.TryCommit()) {
        ShowNotice(this, GUEST_NOT_SAVED); // rolled back; the input stays
        return;
    }
    m_NewGuestID = static_cast<int>(id);
    EndDialog(IDOK);
}
