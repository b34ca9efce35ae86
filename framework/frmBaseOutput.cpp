// What the form base offers its screens beyond drawing and input: text
// export and printing, the sponsored-links panel, pictures from files and
// the tutorial stages. Each is a small class of its own; the form passes on.

#include "framework/frmBase.h"

#include "framework/CNotice.h"
#include "framework/CPictureLoader.h"
#include "framework/frmTutorialPrompt.h"
#include "platform/ui/WinUser.h"

// --- text export

bool frmBase::ExportBegin(const CString& title)
{
    // The form adds nothing to export: every export method forwards its arguments to m_Export and
    // returns its result unchanged, so the order the calls need is m_Export's.
    return m_Export.ExportBegin(title);
}

void frmBase::ExportLine(const CString& text)
{
    m_Export.ExportLine(text);
}

int frmBase::ExportText(const CString& text, int n)
{
    return m_Export.ExportText(text, n);
}

void frmBase::ExportSpaces(int n)
{
    m_Export.ExportSpaces(n);
}

void frmBase::ExportNewLine()
{
    m_Export.ExportNewLine();
}

void frmBase::ExportRule()
{
    m_Export.ExportRule();
}

void frmBase::ExportDashRule()
{
    m_Export.ExportDashRule();
}

bool frmBase::ExportEnd()
{
    return m_Export.ExportEnd();
}

// --- printing

bool frmBase::PrintBegin(const CString& title, bool landscape)
{
    // Printing is handled the same way, with every call forwarded to m_Print.
    return m_Print.PrintBegin(title, landscape);
}

void frmBase::PrintLine(const CString& text, UINT format)
{
    m_Print.PrintLine(text, format);
}

void frmBase::PrintLineIndented(const CString& text, int indent, UINT format)
{
    m_Print.PrintLineIndented(text, indent, format);
}

void frmBase::PrintLineRight(const CString& text, int indent, UINT format)
{
    m_Print.PrintLineRight(text, indent, format);
}

int frmBase::PrintTextAt(const CString& text, int xIndent, int y, UINT format)
{
    return m_Print.PrintTextAt(text, xIndent, y, format);
}

int frmBase::MeasurePrintText(const CString& text, UINT format)
{
    return m_Print.MeasurePrintText(text, format);
}

void frmBase::PrintRule(bool black)
{
    m_Print.PrintRule(black);
}

CString frmBase::PrintParagraph(const CString& text, int indent)
{
    return m_Print.PrintParagraph(text, indent);
}

bool frmBase::PrintEnd()
{
    return m_Print.PrintEnd();
}

// --- the sponsored-links panel

void frmBase::LoadSponsoredLinks(const CString& featureKey, int x, int y, int height)
{
    const bool panel = m_AdPanel.Load(featureKey, x, y, height);
    // The supplier check runs even when Load fails, so the form name can change without any panel
    // being drawn.
    if (m_AdPanel.IsSupplierPanel())
        m_FormName = "SUPPLIERS";
    if (!panel)
        return;
    DrawSponsoredLinks(x, y, height);
    // The rotation timer starts only if the panel has at least one sponsored link.
    if (m_AdPanel.m_SponsoredLinkCount > 0)
        SetTimer(IDT_ADROTATION, AD_TURN_INTERVAL);
}

void frmBase::DrawSponsoredLinks(int x, int y, int height)
{
    CRect client;
    GetClientRect(&client);
    // The panel is drawn into m_FrameDC, the frame background that OnPaint copies first, so it
    // needs BuildFrame to have run; the callback fills its backdrop with skin strip 5.
    m_AdPanel.Draw(m_FrameDC.get(), CSize(client.Width(), client.Height()), x, y, height,
                   [this](CDC* dc, int left, int top, int width, int h) { DrawSkinStrip(5, dc, left, top, width, h); });
}

void frmBase::TurnSponsoredLinks()
{
    // When Turn reports no change there is nothing to redraw; otherwise the panel is redrawn where
    // Load placed it.
    if (!m_AdPanel.Turn())
        return;
    DrawSponsoredLinks(m_AdPanel.m_AdPanelX, m_AdPanel.m_AdPanelY, m_AdPanel.m_AdPanelHeight);
    Invalidate(FALSE);
}

bool frmBase::ClickSponsoredLinks(CPoint point)
{
    return m_AdPanel.Click(point);
}

bool frmBase::HoverSponsoredLinks(CPoint point)
{
    // A link shows the hand cursor; any hover other than Outside returns true, and OnMouseMove
    // then stops before updating the pointer or elements.
    const EAdHover hover = m_AdPanel.Hover(point);
    if (hover == EAdHover::Link)
        SetCursor(LoadCursor(nullptr, IDC_HAND));
    return hover != EAdHover::Outside;
}

// --- pictures

BOOL frmBase::LoadPictureFile(const CString& path, CPicture& picture)
{
    const CString failure = CPictureLoader::Load(path, picture);
    // An empty failure text means the picture loaded; any other text is shown as a notice and
    // FALSE is returned.
    if (failure.IsEmpty())
        return TRUE;
    ShowNotice(this, failure);
    return FALSE;
}

BOOL frmBase::DrawPicture(CDC*, const CString& path, int& height, int& width)
{
    // The DC is ignored and nothing is drawn: the picture is loaded only to report its pixel size,
    // and height and width stay untouched on failure.
    CPicture picture;
    if (!LoadPictureFile(path, picture))
        return FALSE;
    const CSize size = CPictureLoader::PixelSize(picture);
    height = size.cy;
    width = size.cx;
    return TRUE;
}

BOOL frmBase::LoadPicture(CDC* dc, const CString& path, const CRect& rect)
{
    // A null DC or an empty path fails quietly, without a notice.
    if (!dc || path.IsEmpty())
        return FALSE;
    CPicture picture;
    if (!LoadPictureFile(path, picture))
        return FALSE;
    return CPictureLoader::Render(picture, dc, rect) ? TRUE : FALSE;
}

// --- help stages and the tutorial offer

void frmBase::GetHelpStage(const CString& formName)
{
    // The current stage is handed to Read and replaced by what it returns.
    m_HelpStage = CHelpStages::Read(formName, m_HelpStage);
}

void frmBase::ShowHelpStage(const CString& text, int width, int height, int stage, const CString& formName,
                            const CString& buttonCaption, int offsetX, int offsetY)
{
    m_HelpStage = stage;
    CHelpStages::Show(text, width, height, stage, formName, buttonCaption, offsetX, offsetY);
}

int frmBase::AskTutorial()
{
    return frmTutorialPrompt::Ask();
}

void frmBase::OfferTutorial(const CString& formName)
{
    // The offer is made only at HELP_STAGE_OFFER and at most once per form object; the flag is set
    // before the prompt is deferred, so calls made while it waits do not queue a second one.
    if (m_HelpStage != HELP_STAGE_OFFER || m_TutorialOffered)
        return;
    m_TutorialOffered = true;
    // The prompt waits until after a paint; the form name is captured by value, so the lambda
    // keeps its own copy.
    RunAfterPaint([this, formName] {
        CHelpStages::TakeTutorialChoice(AskTutorial(), formName, m_HelpStage);
        Invalidate(FALSE);
    });
}
