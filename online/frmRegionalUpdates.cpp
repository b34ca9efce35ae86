/*
 * Downloads feature advert records from the product site and stores them one per paint, while a
 * bar of up to 58 squares shows progress. Each paint draws the texts and the bar, then queues
 * DoPaintWork to run after it. The first run reads the whole reply, and each later run stores one
 * record and calls Invalidate, which brings the next paint and so the next record. Once the
 * records run out, Continue is moved into view and OnAccept closes the popup.
 */
#include "online/frmRegionalUpdates.h"

#include "framework/BannerImages.h"
#include "framework/CSharedFonts.h"
#include "framework/ProductSite.h"
#include "online/CSplashDownloads.h"
#include "platform/net/CInternetSession.h"
#include "plan/online/CDownloadStore.h"
#include "data/ReplyReader.h"

#include <algorithm>

namespace {

constexpr int WIDTH = 485;
constexpr int HEIGHT = 468;
constexpr int MAX_SQUARES = 58;
const COLORREF BAR_FILL = RGB(170, 170, 192);
const COLORREF BAR_INNER = RGB(118, 119, 159);
const COLORREF SQUARE_FILL = RGB(118, 119, 156);

const char* const EXPLANATION =
    "Thankyou\r\n\r\nOrvanta is checking to see whether there are any updates local to your chosen country. "
    "Depending on your connection speed, this may take a few minutes.\r\n\r\nNote: This check is only conducted the "
    "first time you use Orvanta.";
const char* const SUGGESTIONS =
    "While you are waiting for this update, allow us to make a few suggestions on how best to use your Orvanta "
    "software.\r\n\r\nWe recommend that you begin by building your guest list. Other components of Orvanta use your "
    "guest list. For instance, the seating planner allows you to place guests from your guest list around your "
    "reception tables. The catering planner lets you set specific dietary requirements for your guests.\r\n\r\nOnce "
    "you have finished building your guest list, explore the product freely. Each form will give you some help the "
    "first time you use it.\r\n\r\nAnd don't forget to visit our online forum so that you can share the experience "
    "of preparing for your wedding with other brides across the world. Just click the 'Forum' link at the bottom "
    "left of the Orvanta home page.";

// Draws a rectangle with a one-pixel black outline and the given fill. The previously selected pen
// and brush are put back before the local ones are destroyed, since a GDI object still selected
// into a device context should not be deleted.
void OutlinedBox(CDC* dc, const CRect& box, COLORREF fill)
{
    CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush(fill);
    CPen* oldPen = dc->SelectObject(&outline);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(box.left, box.top, box.right, box.bottom);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

} // namespace

frmRegionalUpdates::frmRegionalUpdates(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmRegionalUpdates::OnInitDialog()
{
    // Every field the download uses starts over here, so a popup opened again downloads afresh.
    m_Done = false;
    m_RecordsStored = 0;
    m_ProgressPercent = 0;
    m_Phase = 0;
    m_Reply.Empty();
    InitFramedPopup("Regional Updates", WIDTH, HEIGHT, "DOWNLOADING REGIONAL UPDATES", 20, m_RightBand);
    if (!m_ElementsCreated) {
        AddSeparator("HORIZONTAL", 20, 186, 445);
        AddSeparator("HORIZONTAL", 20, 411, 445);
        // Out of sight until the download is complete.
        AddPushButton("Continue", 554, 420, 72, 22);
        if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
            close->Hide();
        m_ElementsCreated = true;
        ClearInputs();
    }
    SetInitialFocus();
    return TRUE;
}

void frmRegionalUpdates::OnPaintContent(CDC* dc)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    CRect explanation(36, 86, 449, 182);
    dc->DrawText(EXPLANATION, &explanation, DT_LEFT | DT_WORDBREAK);
    CRect suggestions(36, 193, 449, 410);
    dc->DrawText(SUGGESTIONS, &suggestions, DT_LEFT | DT_WORDBREAK);
    if (!m_Done) {
        DrawProgress(dc);
    } else {
        CRect client;
        GetClientRect(&client);
        // The completion note sits on one line in the bottom 45 pixels of the client area, 36
        // pixels in from the left.
        CRect note(client.left + 36, client.bottom - 45, client.right, client.bottom);
        dc->DrawText("[Download complete...click continue when ready]", &note, DT_LEFT | DT_SINGLELINE);
    }
    dc->SelectObject(oldFont);

    // The download works between paints, one record each time.
    if (!m_Done && !m_WorkPending) {
        // This is set before the work is queued, so repaints that come before the work runs queue
        // nothing more.
        m_WorkPending = true;
        RunAfterPaint([this] {
            DoPaintWork();
            m_WorkPending = false; // paints during a download wait add no work
        });
    }
}

void frmRegionalUpdates::DrawProgress(CDC* dc)
{
    OutlinedBox(dc, CRect(36, 423, 447, 435), BAR_FILL);
    CPen inner(PS_SOLID, 1, BAR_INNER);
    CPen* oldPen = dc->SelectObject(&inner);
    dc->MoveTo(37, 424);
    dc->LineTo(445, 424);
    dc->LineTo(445, 433);
    dc->LineTo(37, 433);
    dc->LineTo(37, 424);
    dc->SelectObject(oldPen);

    // The percentage stays at 0 until ReadReply sets 20, and from then on stored records fill the
    // remaining 80. For example, 5 of 10 stored gives 5 * 80 / 10 + 20 = 60, and a reply that
    // announces no records gives 100 at once.
    if (m_ProgressPercent >= 20)
        m_ProgressPercent = m_RecordCount > 0 ? m_RecordsStored * 80 / m_RecordCount + 20 : 100;
    m_ProgressPercent = std::min(m_ProgressPercent, 100);
    // At 60 percent this gives 60 * 58 / 100 = 34 squares, each 6 pixels wide on a 7-pixel pitch
    // from x 39, so the 58th square ends at x 444, inside the bar.
    const int squares = std::min(MAX_SQUARES, m_ProgressPercent * MAX_SQUARES / 100);
    for (int i = 0; i < squares; ++i)
        OutlinedBox(dc, CRect(39 + 7 * i, 426, 45 + 7 * i, 432), SQUARE_FILL);
}

void frmRegionalUpdates::DoPaintWork()
{
    // Phase 0 reads the reply once and ReadReply leaves the phase at 2, so the finish test below
    // already applies on that same run; phase 1 lasts only during the read.
    if (m_Phase == 2) {
        StoreOneRecord();
    } else if (m_Phase == 0) {
        m_Phase = 1;
        ReadReply();
    }
    // Complete when every announced record is stored, or when the reply
    // holds no further record (a short reply must not leave the user stuck).
    const bool finished = m_RecordsStored >= m_RecordCount || m_Reply.Find(reply::RecordEnd()) < 0;
    if (m_Phase == 2 && finished && !m_Done) {
        CPushButton& next = m_PushButtons.FindPushButton("Continue");
        // Continue was created at x 554, beyond the popup's 485-pixel width, so moving it to 387
        // brings it into view; m_Done keeps this to a single time.
        next.m_X = 387;
        m_Done = true;
    }
    Invalidate(FALSE);
}

// A failed request ends the download as complete, so "Continue" still comes.
void frmRegionalUpdates::ReadReply()
{
    CString text;
    try {
        CInternetSession session;
        std::unique_ptr<CHttpFile> file =
            session.OpenURL(ProductSiteAddress() + "/DBFeatureAds.asp?Year=1&Month=1&Day=1");
        if (file)
            reply::ReadWhole(*file, text);
    } catch (const CInternetException&) {
        text.Empty();
    }
    // The count announced at the head of the reply is taken out, and what remains in m_Reply is
    // the records. Phase 2 and 20 percent then let the storing and the bar begin.
    m_RecordCount = reply::TakeCount(text, m_Reply);
    m_Phase = 2;
    m_ProgressPercent = 20;
}

void frmRegionalUpdates::StoreOneRecord()
{
    CString record;
    // With no record left to take, nothing is counted or stored.
    if (!reply::TakeRecord(m_Reply, record))
        return;
    // A record is counted even when it splits into no fields, so the bar and the finish test still
    // advance.
    const std::vector<CString> f = reply::SplitFields(record, 8);
    ++m_RecordsStored;
    if (f.empty())
        return;
    CDownloadStore::StoreRegionalFeatureAd(f);
    // A field 6 of "Y" asks for the banner named in field 5.
    if (reply::Field(f, 6) == "Y")
        FetchBanner(reply::Field(f, 5));
}

void frmRegionalUpdates::OnAccept()
{
    EndDialog(IDOK);
}
