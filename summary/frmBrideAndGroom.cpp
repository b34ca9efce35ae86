#include "summary/frmBrideAndGroom.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/summary/CBrideAndGroom.h"
#include "summary/PlanRows.h"

namespace {

const char* const SIDES[] = {"WeddingPartyBrideGuests", "WeddingPartyGroomGuests"};

// The name of the side's first group; the last row read wins.
CString ReadName(const char* table, bool& found)
{
    CString name;
    found = false;
    ForEachPlanRow(CString::Formatted("SELECT * FROM %s WHERE CategoryID=1", table), [&] {
        name = ReadFieldString("WeddingPartyGuestTitle");
        found = true;
    });
    return name;
}

} // namespace

frmBrideAndGroom::frmBrideAndGroom(CWnd* parent) : frmSetupPopup(parent) {}

BOOL frmBrideAndGroom::OnInitDialog()
{
    bool found = false;
    CString bride = ReadName(SIDES[0], found);
    CString groom = ReadName(SIDES[1], found);
    InitSetupPopup("Enter Bride And Groom", 386, 206, "BRIDE & GROOM");
    if (!m_ElementsCreated) {
        AddLabel("Enter the name of the bride", 26, 74, 0);
        AddTextBox("Bride", 24, 94, 334, 19);
        AddLabel("Enter the name of the groom", 26, 114, 0);
        AddTextBox("Groom", 24, 134, 334, 19);
        AddAcceptCancelRow();
        m_ElementsCreated = true;
    }
    if (bride != "9999")
        FindElementByKey(m_TextBoxes, "Bride")->m_Text = bride;
    if (groom != "9999")
        FindElementByKey(m_TextBoxes, "Groom")->m_Text = groom;
    FinishSetup();
    return TRUE;
}

// Both sides are written together or not at all.
void frmBrideAndGroom::OnAccept()
{
    const CString bride = FindElementByKey(m_TextBoxes, "Bride")->m_Text;
    const CString groom = FindElementByKey(m_TextBoxes, "Groom")->m_Text;
    if (bride.IsEmpty() || groom.IsEmpty()) {
        ShowNotice(this, "Please enter a name for the bride and groom");
        return;
    }
    const bool stored = CBrideAndGroom::Store(bride, groom);
    if (stored) {
        m_BrideName = bride;
        m_GroomName = groom;
    }
    EndWhenStored(stored);
}
