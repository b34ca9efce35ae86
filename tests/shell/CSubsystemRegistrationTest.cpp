// Subsystems register their screens and popups with the shell: a registered
// screen takes its key's place (loaders, history and Back as for the shell's
// own), a key nothing registered is not shown, a registered popup is made by
// name and hands its choice back, and a key is registered once only.

#include "CSwitcherFixture.h"

#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"

namespace {

class frmRegisteredScreen : public frmBase {
public:
    explicit frmRegisteredScreen(CWnd* parent) : frmBase(parent, IDD_FORM) {}
    // What a loader may rely on: the window exists with its title, and is
    // not on screen yet (its first paint shows what was loaded).
    void LoadItems()
    {
        ++m_Loads;
        m_LoadedIntoWindow = GetSafeHwnd() != nullptr;
        m_TitleWhenLoaded = m_LoadedIntoWindow ? GetWindowText() : CString();
        m_ShownWhenLoaded = m_LoadedIntoWindow && IsWindowVisible();
    }
    int m_Loads = 0;
    bool m_LoadedIntoWindow = false;
    bool m_ShownWhenLoaded = true;
    CString m_TitleWhenLoaded;
};

frmBase* MakeRegistered(CWnd*)
{
    return new frmRegisteredScreen(nullptr);
}

void LoadRegistered(frmBase& screen)
{
    static_cast<frmRegisteredScreen&>(screen).LoadItems();
}

class frmRegisteredPopup : public frmBase {
public:
    explicit frmRegisteredPopup(CWnd* parent) : frmBase(parent, IDD_FORM) {}
    BOOL OnInitDialog() override
    {
        frmBase::OnInitDialog();
        m_Chosen = "CAKES";
        EndDialog(7);
        return TRUE;
    }
    CString m_Chosen;
};

frmBase* MakePopup(CWnd* parent)
{
    return new frmRegisteredPopup(parent);
}

CString ChosenKey(frmBase& popup)
{
    return static_cast<frmRegisteredPopup&>(popup).m_Chosen;
}

class CSubsystemRegistrationTest : public CSwitcherFixture {
protected:
    void SetUp() override
    {
        CScreenTable::ResetForTests(); // the shell's own screens only: no fakes
        CPopupTable::ResetForTests();
        CSwitcherFixture::SetUp();
    }

    void TearDown() override
    {
        CScreenTable::ResetForTests();
        CPopupTable::ResetForTests();
        CSwitcherFixture::TearDown();
    }
};

} // namespace

TEST_F(CSubsystemRegistrationTest, ARegisteredScreenIsShownAndAKeyNothingRegisteredIsNot)
{
    CScreenTable::Register({"CHECKLIST", "Orvanta: Check List", IDD_FORM, false, MakeRegistered, nullptr, nullptr,
                            LoadRegistered});
    EXPECT_TRUE(CScreenTable::IsRegistered("CHECKLIST"));
    EXPECT_FALSE(CScreenTable::IsRegistered("SEATINGPLAN"));

    Request("", "TITLESCREEN");
    Request("TITLESCREEN", "CHECKLIST");
    auto* checkList = dynamic_cast<frmRegisteredScreen*>(m_Switcher.ScreenOf("CHECKLIST"));
    ASSERT_NE(checkList, nullptr);
    EXPECT_TRUE(Shows("CHECKLIST"));
    EXPECT_EQ(checkList->m_Loads, 1);
    EXPECT_TRUE(checkList->m_LoadedIntoWindow) << "the loader ran before the window was made";
    EXPECT_EQ(checkList->m_TitleWhenLoaded.ToUtf8(), "Orvanta: Check List");
    EXPECT_FALSE(checkList->m_ShownWhenLoaded) << "the screen showed before it was loaded";
    EXPECT_EQ(checkList->GetWindowText().ToUtf8(), "Orvanta: Check List");

    Request("CHECKLIST", "SEATINGPLAN");
    EXPECT_EQ(m_Switcher.ScreenOf("SEATINGPLAN"), nullptr);
    EXPECT_TRUE(Shows("CHECKLIST"));
    EXPECT_TRUE(g_RequestedScreen.IsEmpty());
    Request("CHECKLIST", "TITLESCREEN");

    // Back through the history makes the registered screen again.
    ASSERT_TRUE(CScreenHistory::GoBack());
    m_Switcher.OnTick();
    EXPECT_NE(dynamic_cast<frmRegisteredScreen*>(m_Switcher.ScreenOf("CHECKLIST")), nullptr);
    EXPECT_TRUE(Shows("CHECKLIST"));
}

TEST_F(CSubsystemRegistrationTest, AKeyTheTableLacksIsAddedAndShown)
{
    CScreenTable::Register({"NEWSCREEN", "Orvanta: New", IDD_FORM, false, MakeRegistered, nullptr, nullptr, nullptr});
    Request("", "NEWSCREEN");
    EXPECT_NE(dynamic_cast<frmRegisteredScreen*>(m_Switcher.ScreenOf("NEWSCREEN")), nullptr);
}

TEST_F(CSubsystemRegistrationTest, APopupIsMadeByNameAndItsResultAndChoiceReachTheCaller)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEBUG_DEATH(EXPECT_EQ(CPopupTable::Create("NOSUCHPOPUP", nullptr), nullptr), "no popup is registered");
    EXPECT_DEBUG_DEATH(CPopupTable::Create(POPUP_FINDSUPPLIER, nullptr), "no popup is registered");

    CPopupTable::Register({POPUP_FINDSUPPLIER, MakePopup, ChosenKey});
    std::unique_ptr<frmBase> popup = CPopupTable::Create(POPUP_FINDSUPPLIER, nullptr);
    ASSERT_NE(dynamic_cast<frmRegisteredPopup*>(popup.get()), nullptr);
    EXPECT_EQ(popup->DoModal(), 7);
    EXPECT_EQ(CPopupTable::Choice(POPUP_FINDSUPPLIER, *popup).ToUtf8(), "CAKES");
}

TEST_F(CSubsystemRegistrationTest, RegisteringAKeyTwiceStopsADebugBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CScreenKey screen{"CHECKLIST", "Orvanta: Check List", IDD_FORM, false, MakeRegistered, nullptr, nullptr, nullptr};
    CScreenTable::Register(screen);
    EXPECT_DEBUG_DEATH(CScreenTable::Register(screen), "registered twice");
    CPopupTable::Register({POPUP_FEEDBACK, MakePopup, nullptr});
    EXPECT_DEBUG_DEATH(CPopupTable::Register({POPUP_FEEDBACK, MakePopup, nullptr}), "registered twice");
}
