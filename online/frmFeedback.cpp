/*
 * Shows a popup feedback form with three rating check boxes that act as one choice, a multi-line
 * comment box, an email box, and Submit and Cancel buttons. Submit checks that a rating is ticked
 * and sets m_SubmitPending, so OnPaintOverlay draws a waiting box. It then queues SendFeedback to
 * run after that paint. SendFeedback builds a query with FeedbackRequest from the rating, the
 * text, today's UTC date and the email, opens it on the product site, and closes the dialog only
 * on status 200. m_Submitted and m_SubmitPending keep a second send from starting.
 */
#include "online/frmFeedback.h"

#include "framework/CNotice.h"
#include "online/FormText.h"
#include "framework/CSharedFonts.h"
#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "data/CDateUtil.h"

namespace {

// The order of the rating boxes; Rating keeps the last ticked one in this order.
const char* const RATINGS[] = {"Excellent", "Average", "Poor"};

struct CLabelText {
    int m_X;
    int m_Y;
    const char* m_Text;
};
const CLabelText LABELS[] = {
    {34, 82, "Please help us improve our product by filling out this"},
    {34, 98, "brief feedback form."},
    {34, 124, "Please describe your experience of Orvanta by"},
    {34, 142, "ticking one of the boxes below:"},
    {48, 165, "Excellent:"},
    {48, 186, "Average:"},
    {48, 207, "Poor:"},
    {34, 240, "If you have any thoughts as to how this product could"},
    {34, 257, "be improved, please share them with us below:"},
    {34, 362, "We may have questions concerning your feedback."},
    {34, 380, "Please optionally provide an email address for us here:"},
    {34, 434, "Please click the submit button to automatically send"},
    {34, 451, "this feedback to us..."},
};

} // namespace

// Each value is percent-encoded, the date parts after formatting as decimals; for example, day 5
// gives Day=5. The path is appended to the product site address.
CString FeedbackRequest(const CString& rating, const CString& text, int day, int month, int year,
                        const CString& email)
{
    return CString::Formatted("/SubmitFeedback.php?Score=%s&Text=%s&Day=%s&Month=%s&Year=%s&Email=%s",
                              net::PercentEncode(rating), net::PercentEncode(text),
                              net::PercentEncode(CString::Formatted("%i", day)),
                              net::PercentEncode(CString::Formatted("%i", month)),
                              net::PercentEncode(CString::Formatted("%i", year)), net::PercentEncode(email));
}

frmFeedback::frmFeedback(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmFeedback::OnInitDialog()
{
    // Both flags are reset on each open, so a reopened form accepts a new Submit.
    m_SubmitPending = false;
    m_Submitted = false;
    InitFramedPopup("Feedback", 425, 522, "FEEDBACK", 20, m_RightBand);
    if (!m_ElementsCreated) {
        AddCheckBox("Excellent", 118, 160, 17, 20);
        AddCheckBox("Average", 118, 182, 17, 20);
        AddCheckBox("Poor", 118, 204, 17, 20);
        AddTextBox("Feedback", 30, 279, 359, 67);
        // Targets the last text box added, which is Feedback, just above.
        m_TextBoxes[m_TextBoxes.GetCount() - 1].SetMultiLine(1);
        AddTextBox("Email", 30, 402, 359, 19);
        AddPushButton("Submit", 342, 473, 52, 22);
        AddPushButton("Cancel", 288, 473, 52, 22);
        for (int y : {117, 232, 356, 428})
            AddSeparator("HORIZONTAL", 20, y, 385);
        for (const CLabelText& label : LABELS)
            AddLabel(label.m_Text, label.m_X, label.m_Y, DT_LEFT);
        m_ElementsCreated = true;
        // Inputs are cleared only when the elements are first made.
        ClearInputs();
        if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
            close->m_Tip.m_Colour = RGB(255, 255, 200);
    }
    SetInitialFocus();
    return TRUE;
}

// A box just ticked clears the other two; clicking a ticked box unticks it.
void frmFeedback::OnElementButtonUp(UINT flags, CPoint point)
{
    for (const char* rating : RATINGS) {
        CCheckBox* box = m_CheckBoxes.FindCheckBox(rating);
        if (!box || !box->m_JustChecked)
            continue;
        // Cleared so that later button-ups do not clear the other boxes again.
        box->m_JustChecked = false;
        for (const char* other : RATINGS)
            if (CCheckBox* otherBox = m_CheckBoxes.FindCheckBox(other); otherBox && otherBox != box)
                otherBox->m_Checked = false;
        Invalidate(FALSE);
    }
    frmBase::OnElementButtonUp(flags, point);
}

void frmFeedback::OnAccept()
{
    // Ignores Submit while a send waits or after one has succeeded.
    if (m_Submitted || m_SubmitPending)
        return;
    if (Rating().IsEmpty()) {
        ShowNotice(this, "Please tick one of the check boxes before submitting this form");
        return;
    }
    m_SubmitPending = true;
    Invalidate(FALSE);
    // Sent right after the paint that shows the waiting notice.
    RunAfterPaint([this] { SendFeedback(); });
}

void frmFeedback::OnPaintOverlay(CDC* dc)
{
    // The overlay shows only while a send is pending; the brush, pen and font are restored
    // afterwards.
    if (!m_SubmitPending)
        return;
    CBrush fill(RGB(200, 220, 248));
    CPen edge(PS_SOLID, 2, RGB(0, 0, 0));
    CBrush* oldBrush = dc->SelectObject(&fill);
    CPen* oldPen = dc->SelectObject(&edge);
    dc->Rectangle(55, 210, 355, 270);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect text(65, 220, 345, 260);
    dc->DrawText("Submitting feedback. This may take a few moments...", &text, DT_CENTER | DT_WORDBREAK);
    dc->SelectObject(oldFont);
}

// When more than one box is ticked, the last of them gives the rating.
CString frmFeedback::Rating()
{
    CString rating;
    for (const char* name : RATINGS)
        if (CCheckBox* box = m_CheckBoxes.FindCheckBox(name); box && box->m_Checked)
            rating = name;
    return rating;
}

// A failed send says so and leaves everything typed for another Submit.
void frmFeedback::SendFeedback()
{
    // Does nothing if the pending flag was cleared before the queued call ran.
    if (!m_SubmitPending)
        return;
    const CDate today = CDateUtil::TodayUtc();
    const CString request =
        FeedbackRequest(Rating(), TextBoxText(*this, "Feedback"), today.day, today.month, today.year, TextBoxText(*this, "Email"));
    int status = 0;
    try {
        CInternetSession session;
        std::unique_ptr<CHttpFile> file = session.OpenURL(ProductSiteAddress() + request);
        // A missing file and a thrown CInternetException both count as status 0, which means
        // failure.
        status = file ? file->GetStatusCode() : 0;
    } catch (const CInternetException&) {
        status = 0;
    }
    // Cleared before the outcome is handled, so the overlay goes away and Submit works again after
    // a failure.
    m_SubmitPending = false;
    // Only status 200 counts as sent; the dialog then closes with IDOK.
    if (status == 200) {
        m_Submitted = true;
        EndDialog(IDOK);
        return;
    }
    Invalidate(FALSE);
    ShowNotice(this, "Your feedback could not be sent. Please check your internet connection and try again.");
}
