/*
 * The confirmation for clearing the budget. A text box, an explaining label and Yes and No buttons
 * sit on the confirmation frame. Yes closes with IDOK only when the box holds the confirm word;
 * otherwise a notice is shown and the popup stays open.
 */
#include "framework/frmConfirmWord.h"

#include "framework/CNotice.h"
#include "framework/ElementLookup.h"

namespace {

// The explanation is shown as one label, and its line breaks are part of the text.
const char* const EXPLANATION =
    "Some actions in Orvanta require additional confirmation.\r\n"
    "This is to ensure that the action is not taken accidentally.\r\n"
    "\r\n"
    "Please be aware that you will not be able to undo this action.\r\n"
    "Once you have cleared your budget, you will be given the\r\n"
    "opportunity to re-initialize it with preset values.\r\n"
    "\r\n"
    "Type the word 'confirm' into the box below and then click the\r\n"
    " 'Yes' button if you wish to clear your budget.";

} // namespace

frmConfirmWord::frmConfirmWord(CWnd* parent) : frmConfirm(parent) {}

BOOL frmConfirmWord::OnInitDialog()
{
    InitConfirm(478, 322);
    if (!m_ElementsCreated) {
        AddTextBox("Code", 31, 238, 414, 19);
        AddLabel(EXPLANATION, 31, 86, 0);
        AddPushButton("Yes", 401, 265, 43, 22);
        AddPushButton("No", 348, 265, 43, 22);
        m_ElementsCreated = true;
        SetInitialFocus(); // the box takes the typing
    }
    return TRUE;
}

bool frmConfirmWord::IsConfirmWord(const CString& typed)
{
    CString word = typed;
    word.MakeLower();
    // Only case is folded; nothing is trimmed. For example, "'Confirm'" becomes "'confirm'" and
    // passes, but " confirm" with a leading space fails.
    return word == "'confirm'" || word == "confirm";
}

void frmConfirmWord::OnYes()
{
    // A missing box is treated like a wrong word: the notice shows and the dialog stays open.
    CTextBox* code = FindElementByKey(m_TextBoxes, "Code");
    if (code && IsConfirmWord(code->m_Text)) {
        EndDialog(IDOK);
        return;
    }
    ShowNotice(this, "You must type the word 'confirm' into the textbox to confirm this action.");
}

bool frmConfirmWord::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // This calls frmBase directly, passing over frmConfirm::OnKeyDown, so typing Y or N into the
    // box presses no button.
    return frmBase::OnKeyDown(key, repeat, flags);
}
