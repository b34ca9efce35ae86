/*
 * Builds the first-run details popup and, on Accept, checks that all four answers are given before
 * storing them as one record and setting the shared country. OnInitDialog creates the controls
 * once, guarded by m_ElementsCreated. OnAccept reads them back by the keys given there
 * ("YourName", "Role", "Country", "Currency"), so a renamed key must change in both places. The
 * chosen country becomes g_Country only once the store succeeds.
 */
#include "summary/frmWelcomeDetails.h"

#include "data/DatabaseRoutines.h"
#include "plan/summary/CWelcomeDetails.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "framework/SharedCountry.h"
#include "summary/CountryList.h"

#include <initializer_list>

namespace {

// Copies each literal into a CStringArray in the given order, which becomes the drop-down's item
// order.
CStringArray Items(std::initializer_list<const char*> names)
{
    CStringArray items;
    for (const char* name : names)
        items.Add(name);
    return items;
}

// Shown when CWelcomeDetails::Store reports failure; the dialog then stays open with the answers
// kept, so Accept can be pressed again.
const char NOT_SAVED[] = "Your details could not be saved. Please try again.";

} // namespace

frmWelcomeDetails::frmWelcomeDetails(CWnd* parent) : frmBase(parent)
{
    // Set in the constructor so that it is already true when OnInitDialog sets up the framed
    // popup.
    m_IsPopup = true;
}

BOOL frmWelcomeDetails::OnInitDialog()
{
    InitFramedPopup("Welcome", 485, 479, "WELCOME TO ORVANTA", 20, 20);
    // The elements are made only on the first initialisation; a later OnInitDialog on the same
    // object keeps them and their entered values, and only sets focus again.
    if (!m_ElementsCreated) {
        AddTextBox("YourName", 27, 172, 420, 19);
        AddDropDown("Role", 27, 218, 420, 19,
                    Items({"Bride", "Groom", "Mother of the Bride", "Father of the Bride", "Mother of the Groom",
                           "Father of the Groom", "Best Man", "Matron of Honour", "Bridesmaid", "Wedding Planner",
                           "Friend of Bride", "Friend of Groom", "Other"}));
        AddDropDown("Country", 27, 264, 420, 19, WeddingCountries());
        AddDropDown("Currency", 27, 345, 420, 19,
                    Items({"Dinars", "Dollars (USD)", "Dollars (CAN)", "Dollars (AUSD)", "Euros", "Francs",
                           "Guilders", "Kroner", "Lire", "Pesos", "Pounds (GBP)", "Rand", "Rubles", "Rupees",
                           "Other"}));
        AddPushButton("Accept", 218, 427, 52, 22);
        struct {
            const char* text;
            int y;
        } labels[] = {
            {"Congratulations on your engagement, and welcome to", 82},
            {"Orvanta: The Tressaline. To begin your wedding plan", 99},
            {"please complete the fields below.", 116},
            {"Enter your name:", 152},
            {"Choose the role you will play in the wedding:", 198},
            {"Select the country in which the wedding will be held:", 244},
            {"The budget and catering forms inside Orvanta will keep", 290},
            {"track of your expenditure as you progress through your", 307},
            {"wedding plan. Choose the currency you would like to work in:", 324},
            {"When you are happy with your selections, please click the", 385},
            {"'Accept' button below.", 402},
        };
        for (const auto& label : labels)
            AddLabel(label.text, 33, label.y, 0);
        AddSeparator("HORIZONTAL", 20, 142, 445);
        AddSeparator("HORIZONTAL", 20, 375, 445);
        // Every drop-down, the country list included, takes only its listed items, so OnAccept
        // sees either a listed item or an empty text.
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        // FindButton may find no such button, and then nothing is hidden.
        if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
            close->Hide();
        m_ElementsCreated = true;
        // Runs only on first creation, so all four inputs start empty and each of OnAccept's
        // checks applies.
        ClearInputs();
    }
    SetInitialFocus();
    return TRUE;
}

// The details are stored together or not at all.
void frmWelcomeDetails::OnAccept()
{
    const CString name = FindElementByKey(m_TextBoxes, "YourName")->m_Text;
    const CString role = m_DropDowns.FindDropDown("Role")->m_Text;
    const CString country = m_DropDowns.FindDropDown("Country")->m_Text;
    const CString currency = m_DropDowns.FindDropDown("Currency")->m_Text;
    const struct {
        bool missing;
        const char* notice;
    } checks[] = {
        {name.IsEmpty(), "Please type your name in the textbox under the heading 'Enter your name'"},
        {role.IsEmpty(), "Please select a role by clicking the down arrow on the right side of the textbox under the "
                         "heading 'Choose the role you will play in the wedding'"},
        {country.IsEmpty(), "Please select a country by clicking the down arrow on the right side of the textbox "
                            "under the heading 'Select the country in which the wedding will be held'"},
        {currency.IsEmpty(), "Please select a currency by clicking the down arrow on the right side of the textbox "
                             "under the heading 'Select the currency you would like to work in'"},
    };
    // Checks run in field order and only the first missing answer is reported; with name and
    // currency both empty, only the name notice shows.
    for (const auto& check : checks)
        if (check.missing) {
            ShowNotice(this, check.notice);
            return;
        }
    const bool stored = CWelcomeDetails::Store(name, role, country, currency);
    if (!stored) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    // g_Country changes only after a successful store, so a failed save leaves the running
    // planner's country as it was.
    g_Country = country;
    EndDialog(IDOK);
}
