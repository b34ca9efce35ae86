/*
 * Page 1 of the guest wizards. InitContact builds the controls once. OnNext copies the names and
 * e-mail into the fields and the address through the CAddress base. It closes with IDOK unless
 * m_RequireNames is set and a name is empty.
 */
#include "guests/frmGuestContactPage.h"

#include "guests/GuestPopupRules.h"

#include "framework/CNotice.h"

frmGuestContactPage::frmGuestContactPage(CWnd* parent) : frmGuestPopup(parent)
{
}

void frmGuestContactPage::InitContact(const CString& caption, const CString& heading)
{
    InitFramedPopup(caption, 460, 397, heading, 20, 20);
    if (m_ElementsCreated)
        return;
    CStringArray titles;
    for (const char* title : {"Mr", "Mrs", "Miss", "Ms", "Master"})
        titles.Add(title);
    AddLabel("Title", 36, 83, 0);
    AddDropDown("Title", 31, 100, 65, 19, titles);
    AddLabel("First Name", 107, 83, 0);
    AddTextBox("FirstName", 104, 100, 92, 19);
    AddLabel("Middle Names", 209, 83, 0);
    AddTextBox("MiddleNames", 204, 100, 110, 19);
    AddLabel("Last Name", 327, 83, 0);
    AddTextBox("LastName", 322, 100, 98, 19);
    AddSeparator("HORIZONTAL", 27, 133, 403);
    struct {
        const char* label;
        const char* key;
        int width;
    } lines[] = {
        {"House Name/No", "Address1", 253}, {"Street", "Address2", 253},   {"Local Area", "Address3", 253},
        {"City/County", "County", 169},     {"Zip/Postcode", "Postcode", 110}, {"Phone Number", "Phone", 110},
        {"Email Address", "Email", 253},
    };
    // Row i puts its label at y = 153 + 26i and its box 3 pixels higher. For example, Phone (i =
    // 5) has its box at y 280.
    for (int i = 0; i < 7; ++i) {
        AddLabel(lines[i].label, 36, 153 + 26 * i, 0);
        AddTextBox(lines[i].key, 167, 150 + 26 * i, lines[i].width, 19);
    }
    // The accept row, with "Next" in place of "Accept".
    AddSeparator("HORIZONTAL", 20, 397 - 20 - 31, 420);
    // The buttons sit at x 298 and 366 (460 - 20 - 142 and 460 - 20 - 74). Each is 66 pixels wide,
    // leaving a 2 pixel gap between them at y 351.
    AddPushButton("Next", 460 - 20 - 142, 397 - 20 - 26, 66, 22);
    AddPushButton("Cancel", 460 - 20 - 74, 397 - 20 - 26, 66, 22);
    m_ElementsCreated = true;
}

void frmGuestContactPage::OnNext(int)
{
    // Every text is copied before the names check, so a refused Next still leaves the fields
    // updated.
    m_Title = Text("Title");
    m_FirstName = Text("FirstName");
    m_MiddleNames = Text("MiddleNames");
    m_LastName = Text("LastName");
    Address() = TypedAddress();
    m_Email = Text("Email");
    // For example, in the add wizard a missing last name brings up the notice and keeps the page
    // open. The edit page clears m_RequireNames, so it always closes.
    if (!m_RequireNames || (!m_FirstName.IsEmpty() && !m_LastName.IsEmpty()))
        EndDialog(IDOK);
    else
        ShowNotice(this, "Please enter a first and last name");
}
