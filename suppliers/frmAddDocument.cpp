/*
 * A popup that adds files to the category in m_CategoryID. Browse opens a multi-select file dialog
 * and collects the chosen paths in m_SelectedFiles across presses. The path box only mirrors those
 * paths, so Accept first checks that the box is not empty, then that at least one file was
 * browsed, and only then writes every collected file as a document row. A failed write keeps the
 * popup open and shows the not-saved notice.
 */
#include "suppliers/frmAddDocument.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/documents/CDocumentChanges.h"
#include "platform/dialogs/CFileDialog.h"
#include "suppliers/CDocumentEntry.h"
#include "suppliers/frmDocumentCategoryPopup.h"
#include "suppliers/SiblingScreens.h"

namespace {

constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmAddDocument::frmAddDocument(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmAddDocument::OnInitDialog()
{
    InitFramedPopup("Add Document", 386, 178, "ADD DOCUMENT", 14, 20);
    // The elements are added only on the first initialisation, so a reopened popup does not
    // duplicate them.
    if (!m_ElementsCreated) {
        AddTextBox("Path", 24, 98, 274, 19);
        AddLabel("Enter the path of the document or browse to it.", 26, 78, 0);
        AddPushButton("Browse", 304, 96, 52, 22);
        AddPushButton("Cancel", 246, 132, 52, 22);
        AddPushButton("Accept", 304, 132, 52, 22);
        AddSeparator("HORIZONTAL", 14, 123, 352);
        m_ElementsCreated = true;
    }
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
    return TRUE;
}

// The file dialog opens on the press, before the base handles it.
void frmAddDocument::OnElementClick(UINT flags, CPoint point)
{
    // This area starts where the Browse button does. The base handler still runs after the dialog
    // closes.
    if (PointInRect(point.x, point.y, 304, 96, 53, 23))
        Browse();
    frmBase::OnElementClick(flags, point);
}

void frmAddDocument::Browse()
{
    // No default name or filter is given, and the chosen files must exist.
    CFileDialog dialog(TRUE, CString(), CString(), OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, CString(), this);
    if (dialog.DoModal() != IDOK)
        return;
    CTextBox* box = FindElementByKey(m_TextBoxes, "Path");
    // Each path is added to the box after a space, so the text grows over repeated Browse presses
    // in the same order as m_SelectedFiles.
    for (const CString& path : dialog.GetPathNames()) {
        m_SelectedFiles.push_back(path);
        if (box)
            box->m_Text += " " + path;
    }
    Invalidate(FALSE);
}

void frmAddDocument::OnAccept()
{
    CTextBox* box = FindElementByKey(m_TextBoxes, "Path");
    // A box emptied by hand is refused even when files were browsed.
    if (!box || box->m_Text.IsEmpty()) {
        ShowNotice(this, "Please enter a pathname for this document, or click 'Cancel'");
        return;
    }
    // A typed path never fills m_SelectedFiles, so text with no browsed file ends here.
    if (m_SelectedFiles.empty()) {
        ShowNotice(this, "The specified path name does not exist. Try using the 'Browse' button to locate the file.");
        return;
    }
    if (!InsertSelectedFiles()) {
        ShowNotice(this, CHANGE_NOT_SAVED);
        return;
    }
    Invalidate(FALSE);
    EndDialog(IDOK);
}

bool frmAddDocument::InsertSelectedFiles()
{
    std::vector<CDocumentFile> files;
    // Each entry carries the full path and the name DocumentFileName gives for it, in the order
    // the files were chosen.
    for (const CString& path : m_SelectedFiles)
        files.push_back({path, DocumentFileName(path)});
    return CDocumentChanges::AddDocuments(m_CategoryID, files);
}
