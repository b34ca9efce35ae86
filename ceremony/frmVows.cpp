/*
 * Shows one person's vows read-only in a borderless text box and switches between the bride's and
 * the groom's. OnInitDialog builds the tool buttons and the box once, seeds the sample vows
 * through CVows and loads the text for the choice last stored in the settings table. The switch is
 * marked pressed on mouse down and acts on mouse up, where it stores the other choice and reloads
 * from the table. Compose edits m_VowText in a popup, and printing and export both read that same
 * field.
 */
#include "ceremony/frmVows.h"

#include "framework/CFormattedTextPrinter.h"
#include "ceremony/CPlannerHelp.h"
#include "ceremony/frmComposeVows.h"
#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/BitmapRoutines.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/ceremony/CVows.h"

namespace {

constexpr const char* SCREEN_KEY = "VOWS";
constexpr const char* BOX_KEY = "Vows";
constexpr COLORREF PANEL_FRAME = RGB(30, 60, 88);
// Bitmap resource IDs handed to DrawBitmap.
constexpr UINT PLATE = 842;
constexpr UINT BRIDE = 710;
constexpr UINT GROOM = 711;
constexpr UINT SWITCH = 610;
constexpr UINT SWITCH_PRESSED = 611;

const char* const SAMPLE_VOW =
    "This is you first vow. It is best to break your vows into small blocks, each about the size of the text in "
    "this box, so that they are easy to read out and to learn. To change a block, double-click it, or select it "
    "and click the 'edit' icon. The icons at the top of the screen add more vows and move each vow up and down "
    "in the list.";

const char* const TUTORIAL =
    "Welcome to the Vows screen.\r\n\r\n"
    "To begin, click the 'Edit your vows' icon at the top of the screen.\r\n\r\n"
    "You are now devising the bride's vows. Click the 'Groom's Vows' button to change to the groom's vows.";

const char* const BOTH_ANSWER =
    "Yes. To the right of the main panel is a button that reads either 'Groom's Vows' or 'Bride's Vows'. Click it "
    "to switch between the two sets of vows.\r\n\r\n"
    "The tall image on the left, of a bride or a groom, shows whose vows you are editing.";

} // namespace

frmVows::frmVows(CWnd* parent) : frmPlannerScreen(parent, SCREEN_KEY, "SERVICEMENU")
{
    m_ToolCommands.AddLast("Help", [this] { ShowHelp(); });
    AddCaptionCommands();
    m_ToolCommands.Add("Print", [this] { PrintVows(); })
        .Add("PrintToFile", [this] { PrintVowsToFile(); })
        .Add("Edit", [this] { Compose(); });
}

CTextBox* frmVows::TextBox()
{
    return FindElementByKey(m_TextBoxes, BOX_KEY);
}

BOOL frmVows::OnInitDialog()
{
    RecordHit("PlanVows");
    GetHelpStage("Vows");
    InitPlannerFrame("VOWS");
    // The divider count restarts at zero on every init, so a repeated init still leaves exactly
    // two dividers, at 52 and 101.
    m_CaptionDividerCount = 0;
    m_CaptionDividers[m_CaptionDividerCount++] = 52;
    m_CaptionDividers[m_CaptionDividerCount++] = 101;
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButton("Edit", 594, 595, 625, 592, 593, 624, 60, 4, 33, 19, TIP_COLOUR, "Edit your vows",
                                this, 0);
        m_ToolButtons.AddButton("Print", 860, 861, 860, 109, 4, 22, 19, TIP_COLOUR, "Print Vows", this, 0);
        m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 135, 4, 38, 19, TIP_COLOUR, "Print Vows To Text File",
                                this, 0);
        AddHelpButton(0, 0);
    }
    frmBase::OnInitDialog();
    if (!m_ElementsCreated) {
        AddTextBox(BOX_KEY, 104, 77, 397, 464);
        CTextBox* box = TextBox();
        box->SetMultiLine(1);
        box->m_Visible = 0; // shown, not edited here
        box->m_Border = 0;
        m_ElementsCreated = true;
    }
    for (const char* key : {"CloseWindow", "UpTo"})
        if (CToolButton* button = m_ToolButtons.FindButton(key))
            button->m_Tip.m_Colour = TIP_COLOUR;
    SetInitialFocus();
    // Emptied before seeding because LoadVowText passes m_WhoseVow to LastValue as its default:
    // with no stored choice the value stays empty, which painting treats as the bride's.
    m_WhoseVow.Empty();
    // LoadVowText has already run inside SeedVows, so even after a failed write the box shows
    // whatever the table holds.
    if (!SeedVows())
        ShowNotice(this, "Sorry, the sample vows could not be stored.");
    LoadSponsoredLinks(SCREEN_KEY, 518, 39, 507);
    return TRUE;
}

bool frmVows::SeedVows()
{
    const bool written = CVows::SeedOnFirstVisit(SAMPLE_VOW);
    LoadVowText();
    return written;
}

void frmVows::LoadVowText()
{
    // The stored choice wins; the current value is only the fallback.
    m_WhoseVow = CSettingsTable::LastValue("VowsSelected", m_WhoseVow);
    CTextBox* box = TextBox();
    box->m_Text.Empty();
    m_VowText.Empty();
    CDbRecordsetPtr vows;
    OpenRecordset(vows, "SELECT * FROM Vows WHERE WhoseVow=?", {m_WhoseVow});
    SetCurrentRecordset(vows);
    // Each matching row overwrites the text, so with several rows for one person the last one read
    // is shown, and with none the box stays empty.
    for (; vows && !vows->IsEOF(); vows->MoveNext()) {
        m_VowText = ReadFieldString("Vow");
        box->m_Text = m_VowText;
    }
    // The box is repainted and its scroll range recomputed after its text is replaced.
    box->Paint();
    box->UpdateScrollRange();
}

void frmVows::OnPaintContent(CDC* dc)
{
    DrawSkinStrip1(dc, 92, 78, 408, 462);
    DrawBitmap(dc, PLATE, 18, 358, 74, 183, 0, 0);
    // Only "His" counts as the groom; "Hers" or an empty value shows the bride.
    const bool groom = m_WhoseVow == "His";
    DrawBitmap(dc, groom ? GROOM : BRIDE, 18, 77, 74, 288, 0, 0);
    // The switch offers the other person.
    const UINT switchBitmap = m_SwitchPressed ? SWITCH_PRESSED : SWITCH;
    // The groom's switch is drawn 105 wide from x 396 and the bride's 115 wide from x 386; both
    // end at 501, while OnSwitch tests the whole span from 386 to 501 in either case.
    if (groom)
        DrawBitmap(dc, switchBitmap, 396, 43, 105, 23, 115, 0);
    else
        DrawBitmap(dc, switchBitmap, 386, 43, 115, 23, 0, 0);
    // The old pen is selected back afterwards, so the DC leaves with the pen it came with.
    CPen pen(PS_SOLID, 1, PANEL_FRAME);
    CPen* old = dc->SelectObject(&pen);
    // Traces the panel frame as a closed rectangle from (91, 77) to (500, 540).
    dc->MoveTo(91, 77);
    dc->LineTo(500, 77);
    dc->LineTo(500, 540);
    dc->LineTo(91, 540);
    dc->LineTo(91, 77);
    dc->SelectObject(old);
    // The tutorial appears only at help stage 1, only once per screen object, and only after the
    // paint has finished.
    if (m_HelpStage == 1 && !m_TutorialShown) {
        m_TutorialShown = true;
        RunAfterPaint([this] { ShowHelpStage(TUTORIAL, 380, 240, 2, "Vows", "Close", 175, 0); });
    }
}

bool frmVows::OnSwitch(CPoint point)
{
    return PointInRect(point.x, point.y, 386, 43, 115, 23);
}

void frmVows::OnElementClick(UINT flags, CPoint point)
{
    // A mouse down on the switch only marks it pressed; the switch itself happens on button up.
    if (OnSwitch(point)) {
        m_SwitchPressed = true;
        Invalidate(FALSE);
        return;
    }
    // Any other click while the switch is pressed just releases it and does nothing else.
    if (m_SwitchPressed) {
        m_SwitchPressed = false;
        Invalidate(FALSE);
        return;
    }
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    frmBase::OnElementClick(flags, point);
    Invalidate(FALSE);
}

void frmVows::OnElementButtonUp(UINT flags, CPoint point)
{
    if (!OnSwitch(point)) {
        frmBase::OnElementButtonUp(flags, point);
        return;
    }
    m_SwitchPressed = false;
    // Only "Hers" becomes "His"; "His" and an empty value both become "Hers". So from an empty
    // choice the first click picks "Hers", and the bride's vows stay shown.
    const CString next = m_WhoseVow == "Hers" ? "His" : "Hers";
    if (!CVows::Choose(next))
        ShowNotice(this, "Sorry, your choice could not be saved.");
    m_WhoseVow = next;
    LoadVowText(); // a choice that could not be stored gives way to the stored one
    Invalidate(FALSE);
}

void frmVows::Compose()
{
    frmComposeVows composer;
    composer.m_Text = m_VowText;
    composer.m_WhoseVow = m_WhoseVow;
    // Only an accepted composer changes m_VowText. The box is then refreshed from that field
    // without reading the table again.
    if (composer.DoModal() != IDOK)
        return;
    m_VowText = composer.m_Text;
    CTextBox* box = TextBox();
    box->m_Text = m_VowText;
    box->Paint();
    box->UpdateScrollRange();
}

void frmVows::ShowHelp()
{
    const CPlannerHelpPair help[] = {
        {"How do I enter my vows?", "Click the 'Edit your vows' button at the top of the screen. A large textbox "
                                    "will appear that allows you to record your vows."},
        {"Can I record a set of vows for both bride and groom?", BOTH_ANSWER},
        {PRINT_TO_TEXT_FILE_QUESTION, PRINT_TO_TEXT_FILE_ANSWER},
    };
    // The count is fixed and must match the number of pairs in help.
    OpenHelp(help, 3);
}

void frmVows::PrintVows()
{
    // The text box key and the length of m_VowText go to the printer along with the titles.
    PrintFormattedText(*this, BOX_KEY, "Vows", "Vows", m_VowText.GetLength());
}

void frmVows::PrintVowsToFile()
{
    ExportFormattedText(*this, "Vows", m_VowText);
}
