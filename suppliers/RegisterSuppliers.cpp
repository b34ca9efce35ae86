/*
 * Registers the three supplier screens and the supplier chooser with the shell's screen and popup
 * tables, each with a factory and its optional hooks. Each hook's static_cast is valid only
 * because the hook is registered next to the factory that builds that exact type.
 * PrepareSupplierSearch puts the request's sub-key into the directory's menu group. The address
 * book and the documents screen get loaders that fill their lists. The chooser's answer is read
 * back as its supplier key.
 */
#include "suppliers/RegisterSuppliers.h"

#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"
#include "suppliers/frmAddressBook.h"
#include "suppliers/frmExternalDocuments.h"
#include "suppliers/frmFindSupplier.h"
#include "suppliers/frmSupplierSearch.h"

namespace {

void LoadAddresses(frmBase& screen)
{
    // This cast holds only because this loader is registered with the frmAddressBook factory
    // alone.
    static_cast<frmAddressBook&>(screen).LoadAddresses();
}

void LoadCategories(frmBase& screen)
{
    static_cast<frmExternalDocuments&>(screen).LoadCategories();
}

// The category comes as the request's sub-key, before the window exists.
void PrepareSupplierSearch(frmBase& screen, const CString& subKey, CString&)
{
    static_cast<frmSupplierSearch&>(screen).m_MenuGroup = subKey;
}

CString ChosenSupplierKey(frmBase& popup)
{
    // Returns the chooser's key by value, so the caller keeps it after the popup is destroyed.
    return static_cast<frmFindSupplier&>(popup).m_SupplierKey;
}

} // namespace

void RegisterSupplierScreens()
{
    // The directory is the one screen given the main window.
    CScreenTable::Register({"ADVERTISERS", "Orvanta", IDD_FORM, false,
                            [](CWnd* mainWindow) -> frmBase* { return new frmSupplierSearch(mainWindow); },
                            PrepareSupplierSearch, nullptr, nullptr});
    // This factory ignores the window it is given and builds the screen with no parent, unlike the
    // directory's factory.
    CScreenTable::Register({"SERVICEADDRESSBOOK", "Orvanta: Service Address Book", IDD_FORM, false,
                            [](CWnd*) -> frmBase* { return new frmAddressBook(nullptr); }, nullptr, nullptr,
                            LoadAddresses});
    CScreenTable::Register({"DOCUMENTS", "Orvanta: Associated Documents", IDD_FORM, false,
                            [](CWnd*) -> frmBase* { return new frmExternalDocuments(nullptr); }, nullptr, nullptr,
                            LoadCategories});
    // The chooser has no parent: it opens over whichever screen asked.
    CPopupTable::Register({POPUP_FINDSUPPLIER, [](CWnd*) -> frmBase* { return new frmFindSupplier(nullptr); },
                           ChosenSupplierKey});
}
