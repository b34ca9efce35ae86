/*
 * Builds the fake screens and popups that the shell's tests navigate to. A gtest listener is
 * appended once during static initialisation, and it calls RegisterFakeSubsystems at the start of
 * every test. That call empties both tables, then registers one screen per FAKE_SCREEN_KEYS entry
 * and five popups. Each factory is a template instantiated per entry or per text, so key and text
 * reach a plain function pointer without any captured state. Fake screens fill the screen area
 * with their key as heading; fake popups are a fixed 400 by 300 box offset 100 from the origin.
 */
#include "CFakeSubsystems.h"

#include "framework/CScreenArea.h"
#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDD_ARTICLE = 1042; // the article hosts a page: a template of its own

// The key is a reference template parameter, so each entry must have static storage, as
// FAKE_SCREEN_KEYS does. Each instantiation is a separate plain function. The parent is ignored
// because screens are built with no parent.
template <const CFakeScreenKey& Key>
frmBase* MakeScreen(CWnd*)
{
    return new frmFakeScreen(Key.m_Key, Key.m_Template);
}

// The comma fold calls Register once per index, in array order; with make_index_sequence of 21
// that is indices 0 to 20.
template <size_t... I>
void RegisterScreens(std::index_sequence<I...>)
{
    (CScreenTable::Register({FAKE_SCREEN_KEYS[I].m_Key, FAKE_SCREEN_KEYS[I].m_Title, FAKE_SCREEN_KEYS[I].m_Template,
                             false, MakeScreen<FAKE_SCREEN_KEYS[I]>, nullptr, nullptr, nullptr}),
     ...);
}

// A const char* template argument must point to an array with static storage, which is why the
// window texts are namespace-scope constexpr arrays below.
template <const char* WindowText>
frmBase* MakePopup(CWnd* parent)
{
    return new frmFakePopup(parent, WindowText);
}

// Ignores the popup and always hands back the same key as its choice.
CString TheFlorists(frmBase&)
{
    return "FLOWERS";
}

constexpr char WELCOME[] = "Welcome";
constexpr char BUDGET_VIEW[] = "Budget View";
constexpr char FEEDBACK[] = "Feedback";
constexpr char UPDATE[] = "Update Available";
constexpr char FIND_SUPPLIER[] = "Find A Supplier";

// Before every test of the program: a fresh table with the fakes.
class CRegisterFakes : public ::testing::EmptyTestEventListener {
    // OnTestStart fires before a fixture's SetUp, so a fixture that resets the tables in SetUp
    // ends up without the fakes.
    void OnTestStart(const ::testing::TestInfo&) override { RegisterFakeSubsystems(); }
};

// The lambda runs once at static initialisation; after Append, gtest's listener list owns the
// listener.
const bool LISTENING = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CRegisterFakes);
    return true;
}();

} // namespace

const CFakeScreenKey FAKE_SCREEN_KEYS[21] = {
    {"ADVERTISERS", "Orvanta", IDD_FORM},
    {"GUESTLIST", "Orvanta: Guest List", IDD_FORM},
    {"CHECKLIST", "Orvanta: Check List", IDD_FORM},
    {"ALLSEEINGEYE", "Orvanta: Dir Ivurur Ivu", IDD_FORM},
    {"ARTICLES", "Orvanta: Articles", IDD_FORM},
    {"ARTICLE", "Artilce", IDD_ARTICLE},
    {"SEATINGPLAN", "Orvanta: Seating Plan", IDD_FORM},
    {"COSTS", "Orvanta: Budget", IDD_FORM},
    {"ORDEROFSERVICE", "Orvanta: Order Of Service", IDD_FORM},
    {"VOWS", "Orvanta: Vows", IDD_FORM},
    {"SERVICEMUSIC", "Orvanta: Service Music", IDD_FORM},
    {"RECEPTIONMUSIC", "Orvanta: Reception Music", IDD_FORM},
    {"WEDDINGPARTY", "Orvanta: Wedding Party", IDD_FORM},
    {"RECEPTIONITINERARY", "Orvanta: Reception Itinerary", IDD_FORM},
    {"HONEYMOONITINERARY", "Orvanta: Honeymoon Itinerary", IDD_FORM},
    {"INVITATIONS", "Orvanta: Invitations", IDD_FORM},
    {"DIETARYREQUIREMENTS", "Orvanta: Dietary Requirements", IDD_FORM},
    {"CATERINGDETAILS", "Orvanta: Catering Details", IDD_FORM},
    {"SUMMARY", "Orvanta: Summary", IDD_FORM},
    {"SERVICEADDRESSBOOK", "Orvanta: Service Address Book", IDD_FORM},
    {"DOCUMENTS", "Orvanta: Associated Documents", IDD_FORM},
};

BOOL frmFakeScreen::OnInitDialog()
{
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 14;
    m_Heading = m_Key;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    return TRUE;
}

BOOL frmFakePopup::OnInitDialog()
{
    SetWindowText(m_WindowText);
    MoveWindow(g_WindowOriginX + 100, g_WindowOriginY + 100, 400, 300, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 20;
    frmBase::OnInitDialog();
    m_ElementsCreated = true;
    return TRUE;
}

void RegisterFakeSubsystems()
{
    // Both tables are emptied first, because registering a key a second time stops a debug build.
    CScreenTable::ResetForTests();
    CPopupTable::ResetForTests();
    RegisterScreens(std::make_index_sequence<std::size(FAKE_SCREEN_KEYS)>());
    CPopupTable::Register({POPUP_COUNTRYCHOOSER, MakePopup<WELCOME>, nullptr});
    CPopupTable::Register({POPUP_BUDGETVIEWCHOICE, MakePopup<BUDGET_VIEW>, nullptr});
    CPopupTable::Register({POPUP_FEEDBACK, MakePopup<FEEDBACK>, nullptr});
    CPopupTable::Register({POPUP_UPDATEAVAILABLE, MakePopup<UPDATE>, nullptr});
    // Only the find-supplier popup gets a choice function; the others pass nullptr.
    CPopupTable::Register({POPUP_FINDSUPPLIER, MakePopup<FIND_SUPPLIER>, TheFlorists});
}
