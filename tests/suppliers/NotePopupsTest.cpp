// The two note popups: what they hand back to their opener, how a line
// break and an apostrophe travel, and that only Accept answers IDOK.

#include "framework/CSharedFonts.h"
#include "framework/ElementLookup.h"
#include "framework/frmAddNote.h"
#include "framework/frmEditNote.h"

#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

namespace {

// Fixture for both note popups: SetUp runs before every test, so each popup is built with the
// application and the shared fonts already created. BoxText returns m_Text of the popup's text box
// found under the key "Note".
class NotePopupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        CreateSharedFonts();
    }
    static CString BoxText(frmBase& popup) { return FindElementByKey(popup.m_TextBoxes, "Note")->m_Text; }
};

} // namespace

// Pressing Return inside the note box adds a line break instead of accepting. The popup hands that
// break back in m_Note as the tag "<r>", with the apostrophe unchanged. The m_RecordID set by the
// opener comes back as it was.
TEST_F(NotePopupsTest, AddNoteHandsBackTheTypedLinesAndApostrophesAsTyped)
{
    frmAddNote popup;
    popup.m_RecordID = 42;
    // RunModal shows the popup modally and runs the lambda while it is up. The lambda's last
    // action closes the popup, and the popup's end code becomes result.
    int result = CWndDriver::RunModal(popup, [&](CDialog&) {
        CFormDriver driver(&popup);
        driver.TypeInto("Note", "Ann's cake");
        driver.PressKey(VK_RETURN); // a line break, not Accept
        driver.TypeText("Friday");
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(popup.m_Note, CString("Ann's cake<r>Friday"));
    EXPECT_EQ(popup.m_RecordID, 42);
}

// After typing "first", hiding and showing the popup again must leave the box empty. Accept then
// ends with IDOK and an empty m_Note, so an empty note is not refused.
TEST_F(NotePopupsTest, AddNoteIsEmptyEachTimeItIsShownAndAcceptsAnEmptyNote)
{
    frmAddNote popup;
    int result = CWndDriver::RunModal(popup, [&](CDialog&) {
        CFormDriver driver(&popup);
        driver.TypeInto("Note", "first");
        popup.ShowWindow(SW_HIDE);
        popup.ShowWindow(SW_SHOW);
        EXPECT_EQ(BoxText(popup), CString());
        driver.ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(popup.m_Note, CString());
}

// A note given before showing appears in the box exactly as stored, tags and "<r>" included.
// Accepting without changes copies that same text into m_EditedNote, and m_ID is left as set.
TEST_F(NotePopupsTest, EditNoteShowsTheNoteWithItsTagsAndReturnsTheEdit)
{
    frmEditNote popup;
    popup.m_Note = "<b>Deposit</b><r>paid";
    popup.m_ID = 7;
    int result = CWndDriver::RunModal(popup, [&](CDialog&) {
        EXPECT_EQ(BoxText(popup), CString("<b>Deposit</b><r>paid"));
        CFormDriver(&popup).ClickElement("Accept");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(popup.m_EditedNote, CString("<b>Deposit</b><r>paid"));
    EXPECT_EQ(popup.m_ID, 7);
}

TEST_F(NotePopupsTest, CancelEscapeAndTheCloseButtonEndWithZero)
{
    // Each pass builds fresh popups. "Escape" is a key and not an element, so it goes through
    // PressKey; "Cancel" and "CloseWindow" are clicked by their element keys. Every way must end
    // with 0, not IDOK.
    for (const char* way : {"Cancel", "Escape", "CloseWindow"}) {
        frmEditNote edit;
        edit.m_Note = "kept";
        int result = CWndDriver::RunModal(edit, [&](CDialog&) {
            CFormDriver driver(&edit);
            driver.TypeInto("Note", "x");
            if (CString(way) == "Escape")
                driver.PressKey(VK_ESCAPE);
            else
                driver.ClickElement(way);
        });
        EXPECT_EQ(result, 0) << way;
        // Although "x" was typed, a popup closed without Accept leaves m_EditedNote empty.
        EXPECT_EQ(edit.m_EditedNote, CString()) << way;

        // The add popup is closed without typing anything; its m_RecordID of 3 must survive every
        // way of closing.
        frmAddNote add;
        add.m_RecordID = 3;
        result = CWndDriver::RunModal(add, [&](CDialog&) {
            CFormDriver driver(&add);
            if (CString(way) == "Escape")
                driver.PressKey(VK_ESCAPE);
            else
                driver.ClickElement(way);
        });
        EXPECT_EQ(result, 0) << way;
        EXPECT_EQ(add.m_RecordID, 3) << way;
    }
}
