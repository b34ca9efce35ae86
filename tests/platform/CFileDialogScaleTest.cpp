// The file dialogs on a small screen at a large desktop scale: 1024 x 768 at
// scale 2 is 512 x 384 of Qt's pixels, where Qt's own dialog would stand
// 624 wide and its buttons past the edge. The planner draws its windows
// there at 0.656 (the largest that fits them), and the dialogs follow:
// their text at that scale, each wholly inside the screen with its buttons.

#include "platform/dialogs/CFileDialog.h"
#include "platform/ui/CWindowScale.h"
#include "tests/support/CTempFolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

// Qt's offscreen platform given one 1024 x 768 screen, at scale 2: the only
// application this program makes, for these tests alone.
class CFileDialogScaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Folder = std::make_unique<CTempFolder>();
        const std::string screens = s_Folder->File("screens.json");
        std::ofstream(screens) << R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
        qputenv("QT_SCALE_FACTOR", "2");
        static int argc = 1;
        static char name[] = "test_platform";
        static char* argv[] = {name, nullptr};
        s_App = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite()
    {
        s_App.reset();
        qunsetenv("QT_SCALE_FACTOR");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        s_Folder.reset();
    }
    void TearDown() override { CWindowScale::Set(1.0); }

    static std::unique_ptr<CTempFolder> s_Folder;
    static std::unique_ptr<QApplication> s_App;
};

std::unique_ptr<CTempFolder> CFileDialogScaleTest::s_Folder;
std::unique_ptr<QApplication> CFileDialogScaleTest::s_App;

// What the open dialog shows: where it stands, where its buttons stand (on
// the desktop) and the size of its text.
struct CShownDialog {
    QRect frame;
    std::vector<QRect> buttons;
    double pointSize = 0;
};

CShownDialog ShowAndCancel(CFileDialog& dialog)
{
    CShownDialog shown;
    QTimer::singleShot(0, [&shown] {
        auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        shown.frame = open->frameGeometry();
        const auto* box = open->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        for (const QAbstractButton* button : box->buttons())
            shown.buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
        shown.pointSize = box->buttons().front()->font().pointSizeF();
        open->reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    return shown;
}

} // namespace

TEST_F(CFileDialogScaleTest, BackUpAndRestoreDialogsLieOnTheScreenAtTheWindowsScale)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(512, 384)) << "the screen at scale 2";
    const double fitted = 0.656; // the planner's scale on this screen
    CWindowScale::Set(fitted);

    struct Case {
        bool open;
        const char* title;
    };
    for (const Case& c : {Case{false, "Save As"}, Case{true, "Locate a wedding plan"}}) {
        SCOPED_TRACE(c.title);
        CFileDialog dialog(c.open, ".mdb", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Wedding Plan DB(*.mdb)|*.mdb||");
        dialog.m_ofn.lpstrTitle = c.title;
        dialog.m_ofn.lpstrInitialDir = CString(s_Folder->Path());
        const CShownDialog shown = ShowAndCancel(dialog);
        EXPECT_TRUE(screen.contains(shown.frame)) << "the dialog stands past the screen's edge";
        ASSERT_EQ(shown.buttons.size(), 2u);
        for (const QRect& button : shown.buttons)
            EXPECT_TRUE(screen.contains(button)) << "a button stands past the screen's edge";
        EXPECT_NEAR(shown.pointSize, QApplication::font().pointSizeF() * fitted, 0.05) << "text at the windows' scale";
    }
}
