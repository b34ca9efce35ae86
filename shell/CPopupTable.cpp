#include "shell/CPopupTable.h"

// Stand-ins of screens and popups still being built. When a subsystem
// registers the real one, the stand-in's class and header leave
// shell/standins/ in the same change: two classes of one name in one
// program break silently.
#include "shell/frmStandInChoice.h"
#include "shell/frmStandInPopup.h"
#include "data/CSetupHandOver.h"

#include <cassert>
#include <vector>

namespace {

template <class Popup>
frmBase* Make(CWnd* parent)
{
    return new Popup(parent);
}

// The stand-ins of popups whose subsystems register the real ones.
frmBase* MakeFeedbackStandIn(CWnd* parent)
{
    return new frmStandInPopup(parent, "Feedback", "FEEDBACK", 400, 300, "Sending feedback is not built yet.");
}

frmBase* MakeUpdateStandIn(CWnd* parent)
{
    return new frmStandInPopup(parent, "Update Available", "UPDATE AVAILABLE", 360, 256,
                               CSetupHandOver::kNewerVersionOnSite);
}

// Until the budget registers its chooser: a click in the body goes on to
// the budget without choosing a view.
frmBase* MakeBudgetViewStandIn(CWnd* parent)
{
    return new frmStandInChoice(parent, "Budget View", "BUDGET VIEW", 494, 467,
                                "Choosing the budget view is not built yet. Click here to open the budget.");
}

// The country chooser's stand-in greets the couple and ends with 0 from its
// close button, so start-up goes on without a country.
frmBase* MakeStandInWelcome(CWnd* parent)
{
    return new frmStandInPopup(parent, "Welcome", "WELCOME TO ORVANTA", 480, 381,
                               "Congratulations on your engagement, and welcome to Orvanta: The Tressaline.\r\n\r\n"
                               "The choice of the country in which the wedding will be held is not built yet; "
                               "close this window to go on.");
}

// Until a subsystem registers the chooser: a click in its body chooses the
// florists.
frmBase* MakeFindSupplierStandIn(CWnd* parent)
{
    return new frmStandInChoice(parent, "Find A Supplier", "FIND A SUPPLIER", 400, 300,
                                "Choosing a supplier category is not built yet. Click here to see the florists.");
}

CString StandInSupplierKey(frmBase&)
{
    return "FLOWERS";
}

const CPopupKey STAND_INS[] = {
    {POPUP_COUNTRYCHOOSER, MakeStandInWelcome, nullptr},
    {POPUP_BUDGETVIEWCHOICE, MakeBudgetViewStandIn, nullptr},
    {POPUP_FEEDBACK, MakeFeedbackStandIn, nullptr},
    {POPUP_UPDATEAVAILABLE, MakeUpdateStandIn, nullptr},
    {POPUP_FINDSUPPLIER, MakeFindSupplierStandIn, StandInSupplierKey},
};

std::vector<CPopupKey>& Registered()
{
    static std::vector<CPopupKey> popups;
    return popups;
}

const CPopupKey* FindIn(const CString& name, const CPopupKey* first, const CPopupKey* last)
{
    for (const CPopupKey* popup = first; popup != last; ++popup)
        if (name == popup->m_Name)
            return popup;
    return nullptr;
}

const CPopupKey* Find(const CString& name)
{
    std::vector<CPopupKey>& registered = Registered();
    if (const CPopupKey* popup = FindIn(name, registered.data(), registered.data() + registered.size()))
        return popup;
    return FindIn(name, std::begin(STAND_INS), std::end(STAND_INS));
}

} // namespace

void CPopupTable::Register(const CPopupKey& popup)
{
    if (IsRegistered(popup.m_Name)) {
        assert(!"a popup name is registered twice");
        return;
    }
    Registered().push_back(popup);
}

std::unique_ptr<frmBase> CPopupTable::Create(const CString& name, CWnd* parent)
{
    const CPopupKey* popup = Find(name);
    return std::unique_ptr<frmBase>(popup ? popup->m_Create(parent) : nullptr);
}

CString CPopupTable::Choice(const CString& name, frmBase& popup)
{
    const CPopupKey* entry = Find(name);
    return entry && entry->m_Choice ? entry->m_Choice(popup) : CString();
}

bool CPopupTable::IsRegistered(const CString& name)
{
    std::vector<CPopupKey>& registered = Registered();
    return FindIn(name, registered.data(), registered.data() + registered.size()) != nullptr;
}

void CPopupTable::ResetForTests()
{
    Registered().clear();
}
