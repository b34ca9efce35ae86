/*
 * Builds and runs an address entry popup: ten labelled text boxes placed from a fixed table and
 * filled from what Presets returns. OnInitDialog creates the elements once, guarded by
 * m_ElementsCreated, and sets the focus on each call. OnAccept reads the boxes back by key,
 * requires a company name and a service type, hands the fields to Store, and closes with IDOK only
 * when Store succeeds.
 */
#include "suppliers/frmAddressPopup.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "suppliers/SiblingScreens.h"

namespace {

// Where one field's label and text box go; every box is 19 pixels high.
struct CFieldPlace {
    const char* m_Key;
    const char* m_Label;
    int m_LabelX, m_LabelY, m_BoxX, m_BoxY, m_Width;
};

// Order matters: OnInitDialog pairs entry i with the i-th preset value, so "State" takes the
// county and "Zip" the postcode.
const CFieldPlace FIELDS[] = {
    {"CompanyName", "Enter a name for this company:", 37, 85, 34, 102, 355},
    {"ServiceOffered", "What type of service is this (eg. Photographer):", 37, 129, 34, 148, 355},
    {"Address1", "Address 1:", 37, 183, 141, 181, 248},
    {"Address2", "Address 2:", 37, 205, 141, 203, 248},
    {"Address3", "Address 3:", 37, 227, 141, 225, 248},
    {"State", "State/County:", 37, 249, 141, 247, 248},
    {"Zip", "Zip/Postcode:", 37, 271, 141, 269, 248},
    {"Phone", "Phone Number:", 37, 293, 141, 291, 248},
    {"Email", "Email Address:", 37, 315, 141, 313, 248},
    {"WebAddress", "Web Site:", 37, 337, 141, 335, 248},
};

} // namespace

frmAddressPopup::frmAddressPopup(CWnd* parent, const char* windowText, const char* heading)
    : frmBase(parent), m_WindowText(windowText), m_HeadingText(heading)
{
    m_IsPopup = true;
}

BOOL frmAddressPopup::OnInitDialog()
{
    InitFramedPopup(m_WindowText, 420, 412, m_HeadingText, 20, 20);
    // The guard keeps a repeated OnInitDialog from adding the boxes and labels again, while the
    // framed popup and the focus are set each time.
    if (!m_ElementsCreated) {
        const CAddressFields presets = Presets();
        const CString* values[] = {&presets.m_CompanyName, &presets.m_ServiceOffered, &presets.m_Address1,
                                   &presets.m_Address2,    &presets.m_Address3,       &presets.m_County,
                                   &presets.m_Postcode,         &presets.m_Phone,          &presets.m_Email,
                                   &presets.m_WebAddress};
        // Each box is created and filled in the same pass, so FindElementByKey finds the box just
        // added.
        for (int i = 0; i < 10; ++i) {
            AddTextBox(FIELDS[i].m_Key, FIELDS[i].m_BoxX, FIELDS[i].m_BoxY, FIELDS[i].m_Width, 19);
            FindElementByKey(m_TextBoxes, FIELDS[i].m_Key)->m_Text = *values[i];
        }
        for (const CFieldPlace& field : FIELDS)
            AddLabel(field.m_Label, field.m_LabelX, field.m_LabelY, 0);
        AddSeparator("HORIZONTAL", 20, 173, 380);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    SetInitialFocus();
    return TRUE;
}

CString frmAddressPopup::BoxText(const char* key)
{
    CTextBox* box = FindElementByKey(m_TextBoxes, key);
    // A missing box reads as empty, which the company and service checks in OnAccept treat as not
    // entered.
    return box ? box->m_Text : CString();
}

void frmAddressPopup::OnAccept()
{
    CAddressFields fields;
    // The six address values are given in the order Address1, Address2, Address3, State, Zip,
    // Phone.
    fields.Address() = {BoxText("Address1"), BoxText("Address2"), BoxText("Address3"),
                        BoxText("State"),    BoxText("Zip"),      BoxText("Phone")};
    fields.m_CompanyName = BoxText("CompanyName");
    fields.m_ServiceOffered = BoxText("ServiceOffered");
    fields.m_Email = BoxText("Email");
    fields.m_WebAddress = BoxText("WebAddress");
    // Validation fails before anything is stored. The notice is shown and the popup stays open for
    // correction, as it does when Store fails.
    if (fields.m_CompanyName.IsEmpty()) {
        ShowNotice(this, "Please complete the 'Company Name' field.");
        return;
    }
    if (fields.m_ServiceOffered.IsEmpty()) {
        ShowNotice(this, "Please enter a service type.");
        return;
    }
    if (!Store(fields)) {
        ShowNotice(this, CHANGE_NOT_SAVED);
        return;
    }
    EndDialog(IDOK);
}
