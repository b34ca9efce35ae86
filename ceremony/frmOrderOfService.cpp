/*
 * Shows the stored order of service in a read-only, borderless text box inside a framed panel, and
 * routes the toolbar to composing, printing, text export and help. LoadText puts the stored text
 * both in m_OrderOfServiceText and in the box. ShowText keeps the two equal after a composer
 * returns OK. The box's text is stored on Enter and again when the window is destroyed, while
 * printing and export read m_OrderOfServiceText.
 */
#include "ceremony/frmOrderOfService.h"

#include "framework/CFormattedTextPrinter.h"
#include "ceremony/CPlannerHelp.h"
#include "ceremony/frmComposeOrderOfService.h"
#include "data/UsageCounters.h"
#include "framework/CNotice.h"
#include "framework/ElementLookup.h"
#include "plan/ceremony/COrderOfService.h"

namespace {

constexpr const char* SCREEN_KEY = "ORDEROFSERVICE";
constexpr const char* BOX_KEY = "OrderOfService";
constexpr COLORREF PANEL_FRAME = RGB(30, 60, 88);

const char* const HOW_TO_RECORD =
    "Click the 'Compose or edit your order of service' icon at the top of the screen. A large text box will open "
    "in which you can compose your order of service, with bold, italic, underlined and centred text.\r\n\r\n"
    "If you have already written your order of service in a word processor, you can link the document instead "
    "from the 'Associated Documents' page, which you reach from the Overview section of the Orvanta home page.";

} // namespace

frmOrderOfService::frmOrderOfService(CWnd* parent) : frmPlannerScreen(parent, SCREEN_KEY, "SERVICEMENU")
{
    AddCaptionCommands();
    // Commands are keyed by the tool buttons' names, and OnElementClick passes button presses to
    // them.
    m_ToolCommands.Add("Print", [this] { PrintOrderOfService(); })
        .Add("PrintToFile", [this] { PrintOrderOfServiceToFile(); })
        .AddLast("Help", [this] { ShowHelp(); })
        .Add("Edit", [this] { Compose(); });
}

CTextBox* frmOrderOfService::TextBox()
{
    return FindElementByKey(m_TextBoxes, BOX_KEY);
}

BOOL frmOrderOfService::OnInitDialog()
{
    RecordHit("PlanOrderOfService");
    GetHelpStage("OrderOfService");
    InitPlannerFrame("ORDER OF SERVICE");
    // The dividers are reset first, so a repeated init does not append more. They sit just left of
    // Edit (x 60) and Print (x 100).
    m_CaptionDividerCount = 0;
    m_CaptionDividers[m_CaptionDividerCount++] = 52;
    m_CaptionDividers[m_CaptionDividerCount++] = 91;
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButton("Edit", 840, 841, 841, 60, 4, 25, 19, TIP_COLOUR,
                                "Compose or edit your order of service", this, 0);
        m_ToolButtons.AddButton("Print", 860, 861, 860, 100, 4, 22, 19, TIP_COLOUR, "Print Order Of Service", this, 0);
        m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 126, 4, 38, 19, TIP_COLOUR,
                                "Print Order Of Service To Text File", this, 0);
        AddHelpButton(0, 0);
    }
    frmBase::OnInitDialog();
    // The panel outline is drawn on the frame DC after frmBase::OnInitDialog. The null brush
    // leaves the inside unfilled, and the old pen and brush go back before the local pen is
    // destroyed.
    if (m_FrameDC) {
        CPen pen(PS_SOLID, 1, PANEL_FRAME);
        CPen* old = m_FrameDC->SelectObject(&pen);
        CBrush* oldBrush = static_cast<CBrush*>(m_FrameDC->SelectStockObject(NULL_BRUSH));
        m_FrameDC->Rectangle(25, 79, 498, 532);
        m_FrameDC->SelectObject(oldBrush);
        m_FrameDC->SelectObject(old);
    }
    // The box is created only after frmBase::OnInitDialog. It has no border of its own because the
    // panel outline frames it.
    if (!m_ElementsCreated) {
        AddTextBox(BOX_KEY, 29, 79, 470, 454);
        CTextBox* box = TextBox();
        box->SetMultiLine(1);
        box->m_Visible = 0; // shown, not edited here
        box->m_Border = 0;
        m_ElementsCreated = true;
    }
    SetInitialFocus();
    TextBox()->ClearSelection();
    // Loads the text each time the window initialises, after the box exists.
    LoadText();
    LoadSponsoredLinks(SCREEN_KEY, 518, 39, 507);
    return TRUE;
}

void frmOrderOfService::ShowText(const CString& text)
{
    m_OrderOfServiceText = text;
    CTextBox* box = TextBox();
    box->m_Text = text;
    // Paints the box and updates its scroll range, so the range fits the new text's length.
    box->Paint();
    box->UpdateScrollRange();
}

void frmOrderOfService::LoadText()
{
    CString text;
    COrderOfService::ReadStored(text);
    m_OrderOfServiceText = text;
    TextBox()->m_Text = text;
}

bool frmOrderOfService::SaveText()
{
    // Stores the box's text, not m_OrderOfServiceText. LoadText and ShowText keep the two the
    // same.
    return COrderOfService::Store(TextBox()->m_Text);
}

bool frmOrderOfService::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Enter saves the text and shows a notice only when the store fails. The base class still
    // receives the key.
    if (key == VK_RETURN && !SaveText())
        ShowNotice(this, "Sorry, your order of service could not be saved.");
    return frmBase::OnKeyDown(key, repeat, flags);
}

// Leaving stores the shown text as well; the composer has stored it already.
void frmOrderOfService::OnDestroy()
{
    // TextBox is null when the window is destroyed before init created the box, and then nothing
    // is stored.
    if (TextBox())
        SaveText();
    frmBase::OnDestroy();
}

void frmOrderOfService::OnPaintContent(CDC* dc)
{
    DrawSkinStrip1(dc, 26, 80, 467, 452);
    // The stage-1 box is shown once per window. The stored stage passed on to it is 2.
    if (m_HelpStage == 1 && !m_TutorialShown) {
        m_TutorialShown = true;
        RunAfterPaint([this] {
            ShowHelpStage("This is the Order of Service screen.\r\n\r\nTo begin, click the 'Compose or edit your "
                          "order of service' icon at the top of the screen.",
                          340, 200, 2, "OrderOfService", "Close", 175, 0);
        });
    }
}

void frmOrderOfService::OnElementClick(UINT flags, CPoint point)
{
    // Press is true when a tool button's command ran. Otherwise the click goes to the base class.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    frmBase::OnElementClick(flags, point);
}

void frmOrderOfService::Compose()
{
    // The composer works on a copy. On Cancel, the shown text and the stored text stay as they
    // were.
    frmComposeOrderOfService composer;
    composer.m_Text = m_OrderOfServiceText;
    if (composer.DoModal() == IDOK)
        ShowText(composer.m_Text);
}

void frmOrderOfService::ShowHelp()
{
    const CPlannerHelpPair help[] = {
        {"How do I record my Order of Service?", HOW_TO_RECORD},
        {PRINT_TO_TEXT_FILE_QUESTION, PRINT_TO_TEXT_FILE_ANSWER},
    };
    // The count must equal the number of pairs in help.
    OpenHelp(help, 2);
}

void frmOrderOfService::PrintOrderOfService()
{
    PrintFormattedText(*this, BOX_KEY, "Order Of Service", "Order of Service", m_OrderOfServiceText.GetLength());
}

void frmOrderOfService::PrintOrderOfServiceToFile()
{
    ExportFormattedText(*this, "Order Of Service", m_OrderOfServiceText);
}
