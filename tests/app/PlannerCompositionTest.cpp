// The planner as composed: every screen key that the title screen, the hubs,
// the menus and the screens can request, and every popup the shell opens by
// name, is a real form of a subsystem, shown with its title.

#include "tests/shell/CSwitcherFixture.h"

#include "app/RegisterSubsystems.h"
#include "shell/CPopupTable.h"
#include "shell/CScreenTable.h"
#include "shell/frmTitleForm.h"
#include "shell/frmVenues.h"
#include "shell/frmVenuesMenu.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <set>
#include <string>

namespace {

// Keys asked for in the code as a literal: RequestScreen(from, "KEY"...).
std::set<std::string> LiteralRequests()
{
    std::set<std::string> keys;
    const QRegularExpression request(R"(RequestScreen\([^,()]+,\s*"([A-Z]+)\")");
    for (const char* folder : {"shell", "framework", "guests", "summary", "budget", "catering", "seating", "ceremony",
                               "suppliers", "online"}) {
        QDirIterator files(QString(ORVANTA_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : request.globalMatch(text))
                keys.insert(match.captured(1).toStdString());
        }
    }
    return keys;
}

// Keys asked for through the title screen's tiles, the hubs and the menus.
std::set<std::string> TableRequests()
{
    std::set<std::string> keys;
    for (int tile = 1; tile <= 9; ++tile)
        if (const char* screen = frmTitleForm::Tile(tile).m_Screen)
            keys.insert(screen);
    for (const char* mode : {"SERVICE", "RECEPTION", "HONEYMOON"})
        for (const CMenuPanel& panel : frmVenuesMenu::FindMenu(mode)->m_Panels)
            for (const CMenuItem& item : panel.m_Items)
                keys.insert(item.m_Screen ? item.m_Screen : "ADVERTISERS");
    return keys;
}

class PlannerCompositionTest : public CSwitcherFixture {
protected:
    void SetUp() override
    {
        CScreenTable::ResetForTests();
        CPopupTable::ResetForTests();
        RegisterSubsystems();
        CSwitcherFixture::SetUp();
    }
};

} // namespace

TEST_F(PlannerCompositionTest, EveryRequestedKeyIsInTheTable)
{
    std::set<std::string> requested = LiteralRequests();
    // Asked for only by a literal in the address book and the summary.
    ASSERT_EQ(requested.count("SERVICEADDRESSBOOK"), 1u) << "the source scan finds no requests";
    requested.merge(TableRequests());
    for (const std::string& key : requested)
        EXPECT_NE(CScreenTable::Find(key.c_str()), nullptr) << key << " is requested but nothing makes it";
}

TEST_F(PlannerCompositionTest, EveryKeyOfTheTableShowsARealScreenWithItsTitle)
{
    Request("", "TITLESCREEN");
    CString previous = "TITLESCREEN";
    int subsystemKeys = 0;
    for (const CScreenKey& entry : CScreenTable::Keys()) {
        const CString key = entry.m_Key;
        SCOPED_TRACE(key.ToUtf8());
        const CString subKey = key == "VENUESMENU" ? "SERVICEMENU" : key == "ADVERTISERS" ? "FLOWERS" : "";
        Request(previous, key, subKey);
        frmBase* screen = m_Switcher.ScreenOf(key);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->GetSafeHwnd() && screen->IsWindowVisible());
        if (entry.m_Title) {
            EXPECT_EQ(screen->GetWindowText(), CString(entry.m_Title));
        }
        subsystemKeys += CScreenTable::IsRegistered(key) ? 1 : 0;
        previous = key;
    }
    EXPECT_EQ(subsystemKeys, 21) << "every subsystem screen registered by its subsystem";
}

TEST_F(PlannerCompositionTest, EveryPopupTheShellOpensIsRegistered)
{
    for (const char* name : {POPUP_COUNTRYCHOOSER, POPUP_BUDGETVIEWCHOICE, POPUP_FEEDBACK, POPUP_UPDATEAVAILABLE,
                             POPUP_FINDSUPPLIER}) {
        EXPECT_TRUE(CPopupTable::IsRegistered(name)) << name;
        EXPECT_NE(CPopupTable::Create(name, nullptr), nullptr) << name;
    }
}
