/*
 * Gives each set-up popup its fixed spec: window text, size, labels and their places, field key
 * and box, drop-down or digits-only, the empty notice and the Settings name it writes. Most
 * classes only pass their spec to the shared base. frmWeddingDate also drops the Cancel button,
 * and frmEnterBudget adds its own load and check.
 */
#include "summary/frmSetupPopups.h"

#include "data/CMoney.h"
#include "framework/CNotice.h"

namespace {

// The fields follow CValuePopupSpec's order. A label given as nullptr is skipped by OnInitDialog,
// so its place {0, 0} is never used.
const CValuePopupSpec SERVICE_CONDUCTED_BY = {
    "Service Conducted By", 326, 180, "SERVICE CONDUCTED BY",
    {{"Enter the name of the person who will be"}, {"conducting your wedding service"}}, {{26, 74}, {26, 90}},
    "Name", {24, 113, 274, 19}, false, false,
    "Please type the name of the person who will be conducting your wedding service, or click 'Cancel'",
    "ServiceConductedBy"};

const CValuePopupSpec WEDDING_LOCATION = {
    "Set Wedding Location", 386, 166, "ENTER WEDDING LOCATION",
    {{"Enter the location of your wedding service"}, {nullptr}}, {{26, 74}, {0, 0}},
    "WeddingLocation", {24, 94, 334, 19}, false, false,
    "Please type the location of your wedding service, or click 'Cancel'", "ServiceLocation"};

// Digits only, so the duration arrives as whole days. The "Days" label at x 71 sits just right of
// the box, which spans 24 to 63.
const CValuePopupSpec HONEYMOON_DURATION = {
    "Set Honeymoon Duration", 310, 166, "HONEYMOON DURATION",
    {{"Enter the duration of your honeymoon:"}, {"Days"}}, {{26, 74}, {71, 94}},
    "Duration", {24, 94, 39, 19}, false, true,
    "Please type the duration of your honeymoon, or click 'Cancel'", "HoneymoonDuration"};

const CValuePopupSpec HONEYMOON_LOCATION = {
    "Set Honeymoon Location", 386, 166, "ENTER HONEYMOON LOCATION",
    {{"Enter the location of your honeymoon"}, {nullptr}}, {{26, 74}, {0, 0}},
    "Location", {24, 94, 334, 19}, false, false,
    "Please type the location of your honeymoon, or click 'Cancel'", "HoneymoonLocation"};

const CValuePopupSpec ENTER_BUDGET = {
    "Set Budget", 326, 197, "ENTER YOUR BUDGET",
    {{"Enter your budget below. Do not use"}, {"spaces, commas or decimals (ex: 12000)"}}, {{26, 85}, {26, 102}},
    "Budget", {23, 125, 268, 19}, false, true,
    "Please enter your wedding budget, or click 'Cancel'", "OverallBudget"};

// The only spec with m_DropDown true, so it gets the currency list instead of a text box and its
// digits-only flag has no effect.
const CValuePopupSpec CURRENCY = {
    "Set Currency", 386, 166, "PREFERRED CURRENCY",
    {{"Currency:"}, {nullptr}}, {{26, 85}, {0, 0}},
    "Currency", {97, 84, 261, 19}, true, false,
    "Please choose your preferred currency, or click 'Cancel'", "Currency"};

// m_HandsBack is true here, so the accepted wedding date comes back in m_Day, m_Month and m_Year.
// The honeymoon start leaves those members as they were given.
const CDatePopupSpec WEDDING_DATE = {
    "Set Wedding Date", 271, "YOUR WEDDING DATE", "Enter the date of your wedding", 31, 82, 97, 186, 57,
    "Please choose a day, month and year for your wedding, or click 'Cancel'", "WeddingDate", true};

const CDatePopupSpec HONEYMOON_START = {
    "Set Honeymoon Date", 316, "YOUR HONEYMOON DATE", "Enter the start date of your honeymoon", 21, 82, 112, 201,
    87, "Please choose a day month and year for the start of your honeymoon, or click 'Cancel'",
    "HoneymoonStartDate", false};

} // namespace

frmServiceConductedBy::frmServiceConductedBy(CWnd* parent) : frmValuePopup(parent, SERVICE_CONDUCTED_BY) {}
frmWeddingLocation::frmWeddingLocation(CWnd* parent) : frmValuePopup(parent, WEDDING_LOCATION) {}
frmHoneymoonDuration::frmHoneymoonDuration(CWnd* parent) : frmValuePopup(parent, HONEYMOON_DURATION) {}
frmHoneymoonLocation::frmHoneymoonLocation(CWnd* parent) : frmValuePopup(parent, HONEYMOON_LOCATION) {}
frmEnterBudget::frmEnterBudget(CWnd* parent) : frmValuePopup(parent, ENTER_BUDGET) {}
frmCurrency::frmCurrency(CWnd* parent) : frmValuePopup(parent, CURRENCY) {}

frmWeddingDate::frmWeddingDate(CWnd* parent) : frmDatePopup(parent, WEDDING_DATE)
{
    // The wedding date popup gets a lone Accept button instead of the Accept and Cancel row.
    m_ShowCancel = false;
}

frmHoneymoonStartDate::frmHoneymoonStartDate(CWnd* parent) : frmDatePopup(parent, HONEYMOON_START) {}

// A budget of "0" shows as an empty box.
BOOL frmEnterBudget::OnInitDialog()
{
    // Cleared before the base copies m_Value into the field, so accepting without typing gives the
    // empty notice.
    if (m_Value == "0")
        m_Value.Empty();
    return frmValuePopup::OnInitDialog();
}

bool frmEnterBudget::Accepts(const CString& text)
{
    // ParseWhole reads the digits-only text; a value over CMoney::MAX_TYPED is refused with a
    // notice, and the popup stays open.
    if (CMoney::ParseWhole(text) <= CMoney::MAX_TYPED)
        return true;
    ShowNotice(this, "Please enter a budget of no more than 2147483647.");
    return false;
}
