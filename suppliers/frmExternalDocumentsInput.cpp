// The external documents screen's pointer and keys: the hit test, hover,
// selection and the tool-button states, the commands, type-ahead, the help
// window, printing and the text export.

#include "suppliers/frmExternalDocuments.h"

#include "framework/CListPrintFonts.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "platform/shell/ShellRoutines.h"
#include "shell/frmHyperHelp.h"
#include "framework/CScreenHistory.h"
#include "suppliers/SiblingScreens.h"
#include "suppliers/frmAddDocument.h"
#include "suppliers/frmAddDocumentCategory.h"
#include "suppliers/frmEditDocumentCategory.h"

namespace {

// Heads the printout and the text export, and is also passed to PrintBegin and ExportBegin.
constexpr const char* TITLE = "External Documents";

// One question and its answer for the help window.
struct CHelpPair {
    const char* m_Question;
    const char* m_Answer;
};

// OpenHelp adds these to the help window in this order.
const CHelpPair DOCUMENTS_HELP[] = {
    {"What are 'external' documents?",
     "During the course of your wedding plan, you may need to create documents on your computer outside of the "
     "Orvanta environment - for instance, word processor or spreadsheet documents. These files can become scattered "
     "around the directory structure of your computer, and it can quickly become a headache to track them "
     "down.\r\n\r\nOn the External Documents page of Orvanta you can add each of these scattered documents, creating "
     "a list in one place from which you can open any document with a simple double-click."},
    {"How do I add an existing document to my external documents list?",
     "Each document must be placed in a category. Highlight a category by left clicking on the name of the category, "
     "then select the 'Add a document to the highlighted category' icon. In the pop-up box that appears, click the "
     "browse button to locate a file on your computer."},
    {"Why do I have to put documents into categories?",
     "Categorizing documents can be of great convenience. If however, you do not wish to set up categories, simply "
     "set up a single category called 'General' and add all your external documents to the General category."},
    {"How do I open an external document?",
     "To open a document, either double-click the document name, or highlight the document with a single left click "
     "and select the 'open the highlighted document' icon."},
    {"When I double click a document, it doesn't open. What is wrong?",
     "In your Windows operating system each file type is associated with a particular application. A file type is "
     "identified by a specific file extension. Word documents, as an example, end with the '.doc' file extension. An "
     "application can be any Windows application such as a word processor or a spreadsheet program.\r\n\r\nIf "
     "Windows has not been told that a specific application should launch when a particular file type is opened, "
     "then Windows will do nothing.\r\n\r\nTo learn how to associate file types with specific applications, consult "
     "your Windows manual."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears choose "
     "a location to save the text file."},
};

} // namespace

// --- hit test and hover

void frmExternalDocuments::HitTest(CPoint point)
{
    // Reset first so that every early return reports a miss.
    m_HitInfo.m_HitCode = HIT_NOTHING;
    LayoutList(); // the list may have changed since the last paint
    // The list starts at y 100; a point above it hits nothing.
    if (point.y < 100)
        return;
    const CScrollBarElement& bar = m_ScrollBar;
    // A point on a visible scroll bar is not a list hit.
    if (bar.m_Visible && PointInRect(point.x, point.y, bar.m_X, bar.m_Y, bar.m_Width, bar.m_TrackLength))
        return;
    // Row width is 445 less this allowance.
    const int s = ScrollAllowance();
    for (const CDocumentCategory& category : m_Categories) {
        const int top = category.m_Top - m_ScrollOffset;
        // Blocks are placed in list coordinates; subtracting m_ScrollOffset puts them where they
        // are drawn.
        if (PointInRect(point.x, point.y, 48, top, 445 - s, category.m_Bottom - category.m_Top)) {
            bool onDocument = false;
            if (category.m_Expanded)
                for (const CDocumentEntry& document : category.m_Documents)
                    if (PointInRect(point.x, point.y, 48, document.m_Top - m_ScrollOffset - 1, 445 - s,
                                    document.m_Bottom - document.m_Top + 2)) {
                        m_HitInfo = {HIT_DOCUMENT, category.m_ID, document.m_ID};
                        onDocument = true;
                        break;
                    }
            if (onDocument)
                return;
            // Inside the block but on no document row, such as its heading or a collapsed block,
            // the hit is the category itself.
            m_HitInfo = {HIT_CATEGORY, category.m_ID, 0};
        }
        // The expand icon sits at x 30–45, left of the block rect that starts at 48, so it is
        // tested on its own and only for a category with documents.
        if (category.m_HasDocuments && PointInRect(point.x, point.y, 30, top + 5, 15, 15))
            m_HitInfo = {HIT_EXPAND_ICON, category.m_ID, 0};
    }
}

void frmExternalDocuments::OnMouseMove(UINT flags, CPoint point)
{
    frmBase::OnMouseMove(flags, point);
    if (FollowChangedThumb())
        Invalidate(FALSE);
    HitTest(point);
    // Hover flags follow this hit; a repaint happens only when one of them changed, so moving
    // within one row repaints nothing.
    bool changed = false;
    for (CDocumentCategory& category : m_Categories) {
        const bool hover = m_HitInfo.m_HitCode == HIT_CATEGORY && m_HitInfo.m_HitRowID == category.m_ID;
        changed |= category.m_Hover != hover;
        category.m_Hover = hover;
        for (CDocumentEntry& document : category.m_Documents) {
            // Both the document's ID and its category's must match the hit.
            const bool on = m_HitInfo.m_HitCode == HIT_DOCUMENT && m_HitInfo.m_HitSubRowID == document.m_ID
                            && m_HitInfo.m_HitRowID == category.m_ID;
            changed |= document.m_Hover != on;
            document.m_Hover = on;
        }
    }
    if (changed)
        Invalidate(FALSE);
}

// --- selection

void frmExternalDocuments::ClearSelection()
{
    // Clears every category and document flag; the buttons are left as they are.
    for (CDocumentCategory& category : m_Categories) {
        category.m_Selected = false;
        for (CDocumentEntry& document : category.m_Documents)
            document.m_Selected = false;
    }
}

void frmExternalDocuments::SelectCategory(int index)
{
    if (index < 0 || index >= CategoryCount())
        return;
    // Selection is single, so all others are cleared before this one is set.
    ClearSelection();
    m_Categories[static_cast<size_t>(index)].m_Selected = true;
    // Scrolled into view first, then the scroll range is recomputed.
    ScrollToCategory(index);
    UpdateScrollRange();
    // Only these three are enabled; AddDocument, OpenDocument and the move buttons keep their
    // state.
    for (const char* key : {"AddCategory", "Edit", "Delete"})
        EnableToolButton(*this, key, true);
    Invalidate(FALSE);
}

void frmExternalDocuments::SelectNextCategory()
{
    // The first selected category with a next one moves on; e.g. with three categories and the
    // third selected, i stops at 1, so nothing changes, and nothing changes when only a document
    // is selected.
    for (int i = 0; i + 1 < CategoryCount(); ++i)
        if (m_Categories[static_cast<size_t>(i)].m_Selected) {
            SelectCategory(i + 1);
            return;
        }
}

void frmExternalDocuments::SelectPreviousCategory()
{
    // Starts at 1, so a selected first category stays where it is.
    for (int i = 1; i < CategoryCount(); ++i)
        if (m_Categories[static_cast<size_t>(i)].m_Selected) {
            SelectCategory(i - 1);
            return;
        }
}

void frmExternalDocuments::ExpandCategory(int index)
{
    // The index must be in range, as it is used unchecked.
    m_Categories[static_cast<size_t>(index)].m_Expanded = true;
    // Laid out before SelectCategory so its scroll works from the expanded height.
    LayoutList();
    SelectCategory(index);
}

// MoveUp is off at the top of its list, MoveDown at the bottom.
void frmExternalDocuments::SetMoveButtons(int index, int count)
{
    // Example: with three items, index 0 greys MoveUp and index 2 greys MoveDown.
    EnableToolButton(*this, "MoveUp", index > 0);
    EnableToolButton(*this, "MoveDown", index < count - 1);
}

void frmExternalDocuments::FollowSelection()
{
    // Walks the categories in order, and within each one the documents before the category's own
    // flag; the first selected item found sets the buttons.
    for (int i = 0; i < CategoryCount(); ++i) {
        const CDocumentCategory& category = m_Categories[static_cast<size_t>(i)];
        for (int j = 0; j < category.DocumentCount(); ++j)
            if (category.m_Documents[static_cast<size_t>(j)].m_Selected) {
                for (const char* key : {"AddCategory", "Delete", "OpenDocument"})
                    EnableToolButton(*this, key, true);
                // With a document selected, Edit and AddDocument grey, and the move buttons follow
                // its place among its category's documents.
                EnableToolButton(*this, "Edit", false);
                EnableToolButton(*this, "AddDocument", false);
                SetMoveButtons(j, category.DocumentCount());
                return;
            }
        if (category.m_Selected) {
            for (const char* key : {"AddCategory", "Edit", "Delete", "AddDocument"})
                EnableToolButton(*this, key, true);
            EnableToolButton(*this, "OpenDocument", false);
            // With a category selected, the move buttons follow its place in the whole list.
            SetMoveButtons(i, CategoryCount());
            return;
        }
    }
    // Nothing is selected anywhere.
    GreySelectionButtons();
}

// --- the pointer

void frmExternalDocuments::AddToolCommands()
{
    m_ToolCommands.Add("PrintToFile", [this] { PrintDocumentListToFile(); })
        .AddLast("Help", [this] { OpenHelp(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .AddLast("AddCategory", [this] { AddCategory(); })
        .Add("Print", [this] { PrintDocumentList(); })
        .AddLast("AddDocument", [this] { AddDocument(); })
        .Add("OpenDocument", [this] { OpenSelectedDocuments(); })
        .AddLast("Edit", [this] { EditCategory(); })
        .AddLast("MoveUp", [this] { MoveSelected(-1); })
        .AddLast("MoveDown", [this] { MoveSelected(1); })
        .Add("Delete", [this] { DeleteSelected(); });
}

// The rows of the state table for a press on the list.
void frmExternalDocuments::PressRow()
{
    // The hit's row ID is turned back into an index; a miss, or an ID no longer listed, ends here
    // without a repaint.
    const int index = IndexOfCategory(m_HitInfo.m_HitRowID);
    if (m_HitInfo.m_HitCode == HIT_NOTHING || index < 0)
        return;
    CDocumentCategory& category = m_Categories[static_cast<size_t>(index)];
    switch (m_HitInfo.m_HitCode) {
    case HIT_EXPAND_ICON:
        // Collapsing only clears the flag; the next HitTest lays the list out again.
        if (category.m_Expanded) {
            category.m_Expanded = false;
        } else {
            // Expanding also selects this category alone, lays the list out so the new height
            // counts, scrolls it into view and sets the buttons for a selected category.
            category.m_Expanded = true;
            ClearSelection();
            category.m_Selected = true;
            LayoutList();
            ScrollToCategory(index);
            for (const char* key : {"AddCategory", "Edit", "Delete", "AddDocument"})
                EnableToolButton(*this, key, true);
            EnableToolButton(*this, "OpenDocument", false);
        }
        // Set on both collapse and expand.
        m_ExpandToggled = true;
        break;
    case HIT_DOCUMENT: {
        // The document is found by ID within this category; if it has gone, nothing changes.
        const int document = category.IndexOfDocument(m_HitInfo.m_HitSubRowID);
        if (document < 0)
            return;
        ClearSelection();
        category.m_Documents[static_cast<size_t>(document)].m_Selected = true;
        FollowSelection();
        break;
    }
    case HIT_CATEGORY:
        ClearSelection();
        category.m_Selected = true;
        FollowSelection();
        break;
    default:
        break;
    }
    Invalidate(FALSE);
}

void frmExternalDocuments::OnElementDoubleClick(UINT flags, CPoint point)
{
    // The hit test runs first so m_HitInfo is for this point; a double click on a document opens
    // every selected document, and then the usual click handling runs.
    HitTest(point);
    if (m_HitInfo.m_HitCode == HIT_DOCUMENT)
        OpenSelectedDocuments();
    OnElementClick(flags, point);
}

// --- keys

// Every selected category with documents opens.
void frmExternalDocuments::OpenSelectedRow()
{
    for (int i = 0; i < CategoryCount(); ++i) {
        const CDocumentCategory& category = m_Categories[static_cast<size_t>(i)];
        if (category.m_Selected && category.DocumentCount() > 0)
            ExpandCategory(i);
    }
}

int frmExternalDocuments::TypedRow()
{
    // Matches the typed text against the category names.
    return m_TypeAhead.FindRow(m_Categories, &CDocumentCategory::m_CatName);
}

// --- commands

void frmExternalDocuments::AddCategory()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    frmAddDocumentCategory popup(this);
    // On OK the popup has already stored the category; only then is it appended at the end, with
    // the popup's new ID.
    if (popup.DoModal() == IDOK)
        AddCategoryToList(popup.m_CategoryName, popup.m_NewID);
    Invalidate(FALSE);
}

void frmExternalDocuments::AddDocument()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    // Acts on the first selected category only; with none selected, no popup opens.
    for (int i = 0; i < CategoryCount(); ++i) {
        if (!m_Categories[static_cast<size_t>(i)].m_Selected)
            continue;
        frmAddDocument popup(this);
        popup.m_CategoryID = m_Categories[static_cast<size_t>(i)].m_ID;
        if (popup.DoModal() == IDOK)
            AppendNewDocuments(i);
        // Whether or not one was added, the category is left expanded and alone selected.
        m_Categories[static_cast<size_t>(i)].m_Expanded = true;
        ClearSelection();
        m_Categories[static_cast<size_t>(i)].m_Selected = true;
        m_LayoutChanged = true;
        Invalidate(FALSE);
        return;
    }
}

void frmExternalDocuments::EditCategory()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    // Acts on the first selected category only.
    for (int i = 0; i < CategoryCount(); ++i) {
        CDocumentCategory& category = m_Categories[static_cast<size_t>(i)];
        if (!category.m_Selected)
            continue;
        frmEditDocumentCategory popup(this);
        popup.m_CategoryName = category.m_CatName;
        popup.m_CategoryID = category.m_ID;
        if (popup.DoModal() == IDOK)
            SetCategoryName(popup.m_CategoryName, i);
        Invalidate(FALSE);
        return;
    }
}

// The first selected document of a category wins over the category itself.
void frmExternalDocuments::MoveSelected(int direction)
{
    for (int i = 0; i < CategoryCount(); ++i) {
        CDocumentCategory& category = m_Categories[static_cast<size_t>(i)];
        for (int j = 0; j < category.DocumentCount(); ++j) {
            if (!category.m_Documents[static_cast<size_t>(j)].m_Selected)
                continue;
            if (MoveDocument(i, j, direction))
                SetMoveButtons(j + direction, category.DocumentCount());
            Invalidate(FALSE);
            return;
        }
        if (category.m_Selected) {
            if (MoveCategory(i, direction))
                SetMoveButtons(i + direction, CategoryCount());
            Invalidate(FALSE);
            return;
        }
    }
}

void frmExternalDocuments::DeleteSelected()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    // Unlike MoveSelected, a category's own flag is checked before its documents.
    for (int i = 0; i < CategoryCount(); ++i) {
        CDocumentCategory& category = m_Categories[static_cast<size_t>(i)];
        if (category.m_Selected) {
            frmConfirm confirm(this);
            confirm.m_Message = "Do you wish to remove the category '" + category.m_CatName
                                + "' from your list? All documents within this category will also be "
                                  "removed.\r\n\r\nNote: No physical files will be deleted during this process.";
            // Cancel does nothing; OK with a failed delete shows the not-saved notice and leaves
            // the list as it was.
            if (confirm.DoModal() == IDOK && !DeleteCategory(i))
                ShowNotice(this, CHANGE_NOT_SAVED);
            return;
        }
        for (int j = 0; j < category.DocumentCount(); ++j) {
            if (!category.m_Documents[static_cast<size_t>(j)].m_Selected)
                continue;
            frmConfirm confirm(this);
            confirm.m_Message = "Do you wish to remove the document '" + category.m_Documents[static_cast<size_t>(j)].m_DocName
                                + "' from your list? \r\n\r\nNote: The physical file will not be deleted from your "
                                  "hard drive during this process.";
            if (confirm.DoModal() == IDOK && !DeleteDocument(i, j))
                ShowNotice(this, CHANGE_NOT_SAVED);
            return;
        }
    }
}

void frmExternalDocuments::OpenSelectedDocuments()
{
    ReleaseCapture(); // the popup below takes the pointer, not the screen that was pressed
    // Selected documents are gathered across all categories first, then opened one by one in list
    // order.
    std::vector<CDocumentEntry> chosen;
    for (const CDocumentCategory& category : m_Categories)
        for (const CDocumentEntry& document : category.m_Documents)
            if (document.m_Selected)
                chosen.push_back(document);
    for (const CDocumentEntry& document : chosen)
        OpenDocument(document);
}

// Only a file that exists opens, in the program the desktop gives its type.
void frmExternalDocuments::OpenDocument(const CDocumentEntry& document)
{
    if (!shell::OpenLocalDocument(document.m_DocName))
        ShowNotice(this, "The document '" + document.m_DocName
                             + "' could not be opened. It may have been moved, renamed or deleted.");
}

void frmExternalDocuments::OpenHelp()
{
    // A new help window is built and filled from the table each time help is asked for.
    m_HelpWindow = new frmHyperHelp(nullptr);
    for (const CHelpPair& pair : DOCUMENTS_HELP)
        m_HelpWindow->AddQuestion(pair.m_Question, pair.m_Answer);
    m_HelpWindow->Open();
}

// --- printing and the text export; collapsed categories list their
// --- documents too

void frmExternalDocuments::PrintDocumentList()
{
    // When PrintBegin fails, nothing is printed.
    if (!PrintBegin(TITLE, false))
        return;
    CPrinterDC& dc = m_Print.m_PrintDC;
    CListPrintFonts fonts(&dc);
    // The font in use before is kept so it can be restored before PrintEnd.
    CFont* old = dc.SelectObject(&fonts.m_Title);
    PrintLine(TITLE, DT_CENTER);
    for (const CDocumentCategory& category : m_Categories) {
        // Each category gets a blank line and its name in the heading font, then its documents in
        // the body font.
        dc.SelectObject(&fonts.m_Heading);
        PrintLine(" ", DT_LEFT);
        PrintLine(category.m_CatName, DT_LEFT);
        dc.SelectObject(&fonts.m_Body);
        for (const CDocumentEntry& document : category.m_Documents)
            PrintLine(document.m_DocName, DT_LEFT);
    }
    PrintLine(" ", DT_LEFT);
    dc.SelectObject(old);
    PrintEnd();
}

void frmExternalDocuments::PrintDocumentListToFile()
{
    // When ExportBegin fails, nothing is written.
    if (!ExportBegin(TITLE))
        return;
    ExportLine(TITLE);
    for (const CDocumentCategory& category : m_Categories) {
        ExportLine(" ");
        // Each category gets a blank line and a rule before its name, then one line per document.
        ExportRule();
        ExportLine(category.m_CatName);
        for (const CDocumentEntry& document : category.m_Documents)
            ExportLine(document.m_DocName);
    }
    ExportLine(" ");
    ExportEnd();
}
