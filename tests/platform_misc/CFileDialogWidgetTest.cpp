// The dialog as the user sees it: filters, folder, and the extension that
// follows the filter the user picks.
#include "platform/dialogs/CFileDialog.h"
#include "tests/support/CTempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Acts on the file dialog once it is open, as the user would.
void WhenDialogOpens(std::function<void(QFileDialog&)> act)
{
    // A zero-delay single shot runs on the event loop once DoModal's modal loop is processing
    // events, so the dialog is by then the active modal widget. A failed ASSERT returns only from
    // this lambda.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

} // namespace

TEST(CFileDialogWidgetTest, SaveShowsTheFiltersAndTakesTheChosenFiltersExtension)
{
    CTempFolder temp;
    CFileDialog dlg(false, ".txt", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Text File (*.txt)|*.txt|Word Document (*.doc)|*.doc|");
    // The initial folder is checked below against the folder the dialog actually shows.
    dlg.m_ofn.lpstrInitialDir = CString(temp.Path());
    QStringList filters;
    QString folder;
    WhenDialogOpens([&](QFileDialog& dialog) {
        // Values are copied out inside the callback because the dialog is gone once DoModal
        // returns.
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        // The filter combo box is looked up by its object name, and the ASSERT stops the callback
        // if it is not found.
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // What the combo box does when the user picks the second type.
        types->setCurrentIndex(1);
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        // The name is typed without an extension, so the extension must come from the chosen
        // filter.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("guests"));
        static_cast<QDialog&>(dialog).accept(); // as the Save button does
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Text File (*.txt)"), QStringLiteral("Word Document (*.doc)")}));
    EXPECT_EQ(folder.toStdString(), temp.Path());
    // The second filter's ".doc" wins over the default ".txt".
    EXPECT_EQ(dlg.GetPathName().ToUtf8(), temp.Path() + "/guests.doc");
    // nFilterIndex starts at 1, so the second filter is 2.
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
}

TEST(CFileDialogWidgetTest, ClosingTheDialogCancels)
{
    CFileDialog dlg(true, CString(), CString(), 0, "Wedding Plan DB(*.mdb)|*.mdb||");
    dlg.m_ofn.lpstrTitle = "Locate a wedding plan";
    QString title;
    WhenDialogOpens([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        // Rejecting the dialog acts like closing its window.
        dialog.reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(title, QStringLiteral("Locate a wedding plan"));
    EXPECT_TRUE(dlg.GetPathName().IsEmpty());
}

TEST(CFileDialogWidgetTest, AnOpenDialogWithMultipleSelectionGivesEveryChosenPath)
{
    CTempFolder temp;
    const std::string longName = std::string(200, 'n') + ".txt";
    const std::vector<std::string> names = {"a.doc", "Ann's quote.xls", longName};
    for (const std::string& name : names)
        ASSERT_TRUE(QFile(QString::fromStdString(temp.Path() + "/" + name)).open(QIODevice::WriteOnly));
    CFileDialog dlg(true, CString(), CString(), OFN_ALLOWMULTISELECT, CString());
    dlg.m_ofn.lpstrInitialDir = CString(temp.Path());
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    WhenDialogOpens([&](QFileDialog& dialog) {
        mode = dialog.fileMode();
        QString typed;
        for (const std::string& name : names)
            typed += QStringLiteral("\"%1\" ").arg(QString::fromStdString(name));
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // OFN_ALLOWMULTISELECT on an open dialog is expected to give the ExistingFiles mode.
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    std::vector<std::string> chosen;
    for (const CString& path : dlg.GetPathNames())
        chosen.push_back(path.ToUtf8());
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back(temp.Path() + "/" + name);
    // Both lists are sorted because only the set of paths is checked, not their order.
    std::sort(chosen.begin(), chosen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(chosen, expected);
    // The longest and shortest paths together run past 260 characters, so long paths are shown to
    // come through whole.
    EXPECT_GT(expected.back().size() + expected.front().size(), 260u);
}
