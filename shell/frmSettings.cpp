/*
 * Shows and saves the two reminder switches. Initialisation makes sure their rows exist, reads
 * them, and sets the two check boxes when the controls are first made. Accepting reads the boxes
 * back into a CSettingsSwitches and saves it. The version text is read at initialisation and drawn
 * on every paint.
 */
#include "shell/frmSettings.h"

#include "framework/CNotice.h"
#include "framework/CSharedFonts.h"
#include "data/CSettingsSwitches.h"
#include "data/DatabaseRoutines.h"

namespace {

constexpr COLORREF CLOSE_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmSettings::frmSettings(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmSettings::OnInitDialog()
{
    InitFramedPopup("Settings", WIDTH, HEIGHT, "SETTINGS", 20, 20);
    m_VersionText = CSettingsSwitches::VersionText();

    // The missing rows are created before Read, so both switches have stored values to read.
    CSettingsSwitches::CreateMissingRows(g_MainConnection);
    CSettingsSwitches switches = CSettingsSwitches::Read();
    if (!m_ElementsCreated) {
        AddLabel("Give me check list item reminders:", 33, 90, 0);
        AddLabel("Give me birthday reminders:", 33, 115, 0);
        AddCheckBox("Reminders", 269, 86, 17, 20);
        AddCheckBox("Birthdays", 269, 111, 17, 20);
        // The returned pointer is used without a check, so the names here must match those given
        // to AddCheckBox.
        m_CheckBoxes.FindCheckBox("Reminders")->m_Checked = switches.m_Reminders;
        m_CheckBoxes.FindCheckBox("Birthdays")->m_Checked = switches.m_Birthdays;
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    // The close button may not exist, so its tip colour is set only when it is found.
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->m_Tip.m_Colour = CLOSE_TIP_COLOUR;
    SetInitialFocus();
    return TRUE;
}

// Both switches are written together or not at all; a failure is told and
// the popup closes, so that its next opening shows what is stored.
void frmSettings::OnAccept()
{
    // The values come from the boxes as the user left them, not from storage.
    CSettingsSwitches switches;
    switches.m_Reminders = m_CheckBoxes.FindCheckBox("Reminders")->m_Checked;
    switches.m_Birthdays = m_CheckBoxes.FindCheckBox("Birthdays")->m_Checked;
    if (switches.Save()) {
        EndDialog(IDOK);
        return;
    }
    ShowNotice(this, CSettingsSwitches::kNotSaved);
    // Ending with 0 instead of IDOK lets the opener tell a failed save from a saved one.
    EndDialog(0);
}

bool frmSettings::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Enter saves and closes, and the key still passes on to frmBase.
    if (key == VK_RETURN)
        OnAccept();
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSettings::OnPaintContent(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    CRect version(133, 58, 339, 280);
    dc->DrawText(m_VersionText, &version, DT_LEFT);
    dc->SelectObject(oldFont);
}
