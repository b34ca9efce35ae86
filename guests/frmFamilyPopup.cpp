#include "guests/frmFamilyPopup.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"

namespace {

struct CFamilyField {
    const char* m_Key;
    const char* m_Label;
};

const CFamilyField FIELDS[] = {
    {"FamilyName", "Family Name:"}, {"Address1", "House Name/No:"}, {"Address2", "Street:"},
    {"Address3", "Local Area:"},    {"County", "City/County:"},     {"Postcode", "Zip/Postcode:"},
    {"Phone", "Phone Number:"},
};

} // namespace

frmFamilyPopup::frmFamilyPopup(CWnd* parent) : frmGuestPopup(parent)
{
}

void frmFamilyPopup::InitFamily(const CString& caption, const CString& heading)
{
    InitFramedPopup(caption, 420, 306, heading, 20, 20);
    if (m_ElementsCreated)
        return;
    for (int i = 0; i < 7; ++i)
        AddTextBox(FIELDS[i].m_Key, 157, 84 + 22 * i, 213, 19);
    for (int i = 0; i < 7; ++i)
        AddLabel(FIELDS[i].m_Label, 37, 87 + 22 * i, DT_LEFT);
    AddAcceptCancelRow();
    m_ElementsCreated = true;
}

void frmFamilyPopup::OnAccept()
{
    CString notice = FamilyInputsNotice(Text("FamilyName"), Text("Address1"), Text("Address2"), Text("Address3"),
                                        Text("County"));
    if (!notice.IsEmpty()) {
        ShowNotice(this, notice);
        return;
    }
    CString* members[] = {&m_FamilyName, &m_Address1, &m_Address2, &m_Address3, &m_County, &m_Postcode, &m_Phone};
    CString before[7];
    for (int i = 0; i < 7; ++i) {
        before[i] = *members[i];
        *members[i] = Text(FIELDS[i].m_Key);
    }
    if (!WriteFamily()) {
        for (int i = 0; i < 7; ++i)
            *members[i] = before[i]; // the opener's values stay as stored
        ShowNotice(this, GUEST_NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}
