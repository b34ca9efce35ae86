/*
 * A modal welcome popup that shows greeting text and a country drop-down, then stores the chosen
 * country when Accept is pressed. OnInitDialog builds the drop-down, the Accept button and a
 * separator once, and hides the close button. OnAccept checks that a country was picked, stores it
 * with its default directory selection, sets the shared g_Country and closes with IDOK.
 */
#include "summary/frmWelcome.h"

#include "data/DatabaseRoutines.h"
#include "plan/summary/CWelcomeDetails.h"
#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "framework/SharedCountry.h"
#include "summary/CountryList.h"

namespace {

const char WELCOME_TEXT[] =
    "Congratulations on your engagement, and welcome to Orvanta: The Tressaline.\r\n\r\nWe hope you enjoy using this "
    "package. You can gain help at any time by clicking the yellow question mark icon at the top of each screen. This "
    "will display a page of questions and answers related to the form that you are currently working on.\r\n\r\n"
    "Before continuing, please click the arrow at the right of the box below to select the country in which the "
    "wedding will be held:";
const char ACCEPT_TEXT[] = "When you are happy with your selection, please click the 'Accept' button below.";
const char NO_COUNTRY[] = "Please select a country by clicking the down arrow on the right side of the textbox under "
                          "the heading 'Select the country in which the wedding will be held'";
const char NOT_SAVED[] = "The country could not be saved. Please try again.";

} // namespace

frmWelcome::frmWelcome(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmWelcome::OnInitDialog()
{
    InitFramedPopup("Welcome", 480, 381, "WELCOME TO ORVANTA", 20, 20);
    if (!m_ElementsCreated) {
        // The drop-down is read-only, so its text can only be one of the listed countries.
        AddDropDown("Country", 27, 242, 420, 19, WeddingCountries());
        AddPushButton("Accept", 214, 328, 52, 22);
        AddSeparator("HORIZONTAL", 20, 270, 440);
        m_DropDowns.FindDropDown("Country")->m_Editable = false;
        if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
            close->Hide();
        m_ElementsCreated = true;
        // Inputs are cleared only on the first creation, so a later initialisation keeps what was
        // chosen.
        ClearInputs();
    }
    SetInitialFocus();
    return TRUE;
}

void frmWelcome::OnPaintContent(CDC* dc)
{
    CFont* old = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    CRect welcome(36, 89, 448, 232);
    dc->DrawText(WELCOME_TEXT, &welcome, DT_WORDBREAK);
    CRect accept(36, 282, 448, 323);
    dc->DrawText(ACCEPT_TEXT, &accept, DT_WORDBREAK);
    dc->SelectObject(old);
}

// Returns the 1-based position in this list: "Canada" gives 2. Any other country gives 0.
int frmWelcome::DefaultCountrySelection(const CString& name)
{
    const char* const names[] = {"United States", "Canada", "Australia", "New Zealand", "United Kingdom"};
    for (int i = 0; i < 5; ++i)
        if (name == names[i])
            return i + 1;
    return 0;
}

// The plan's country and the supplier directory's default are one change:
// both are stored or neither, and the chooser stays open when they were not.
void frmWelcome::OnAccept()
{
    // The drop-down is assumed to exist, since OnInitDialog always adds it.
    const CString country = m_DropDowns.FindDropDown("Country")->m_Text;
    if (country.IsEmpty()) {
        ShowNotice(this, NO_COUNTRY);
        return;
    }
    if (!CWelcomeDetails::StoreCountry(country, DefaultCountrySelection(country))) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    // The shared country changes only after the store has succeeded.
    g_Country = country;
    EndDialog(IDOK);
}
