// The address book's paint: the tabs and panel, one title row per entry
// and, expanded, its card with the mail and web links; the note and detail
// icons; the "Find a service or supplier" link; then, after the paint, the
// scroll range, the first visit's help and the chooser.

#include "suppliers/frmAddressBook.h"

#include "framework/BitmapRoutines.h"
#include "framework/CSharedFonts.h"
#include "platform/gdi/CPen.h"
#include "suppliers/SiblingScreens.h"

namespace {

// The form name passed to ShowHelpStage with the first visit's help.
constexpr const char* FORM_NAME = "AddressBook";
constexpr UINT DETAIL_ICONS = 781;
constexpr UINT NOTE_ICON = 466;
constexpr UINT NOTE_ICON_MASK = 465;
constexpr UINT FIND_LINK = 958;
// A link's text and underline share one colour, switched to LINK_HOVER_COLOUR while the pointer is
// over that link.
constexpr COLORREF LINK_COLOUR = RGB(51, 82, 129);
constexpr COLORREF LINK_HOVER_COLOUR = RGB(120, 157, 178);
// DT_NOPREFIX makes an '&' in a name or address draw as itself rather than as an underlined
// accelerator.
constexpr UINT TEXT_FORMAT = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

// Shown once, after a paint, while m_HelpStage is 1.
const char FIRST_VISIT[] =
    "Welcome to the services address book.\r\n\r\n"
    "Here you can record the names and addresses of any business that you hire during the course of your wedding "
    "plan (addresses of guests are recorded in your guest list page, elsewhere in the product).\r\n\r\n"
    "We have included a 'dummy' entry to illustrate the form. Notice, you can click on the email address to open an "
    "email to the company. Or click on the website address to visit the company's website\r\n\r\n"
    "Use the icons at the top of the screen to add your own addresses.\r\n\r\n"
    "Remember to use our useful search facility to locate companies in your local area. Just click the 'Find a "
    "service or supplier' link on the form.";

// A link: measured, underlined from where its address starts, drawn; its
// rectangle is where a press opens it.
CRect DrawLink(CDC* dc, const CString& text, int addressOffset, int top, int right, bool hover)
{
    // DT_CALCRECT shrinks r to the text's extent from x 64, so the returned rectangle covers only
    // the drawn text. addressOffset skips the label — 72 for "Email Address: " and 91 for "Web
    // Site Address: " — so only the address is underlined.
    const COLORREF colour = hover ? LINK_HOVER_COLOUR : LINK_COLOUR;
    CRect r(64, top, right, top + 20);
    dc->DrawText(text, &r, TEXT_FORMAT | DT_CALCRECT);
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(r.left + addressOffset, r.bottom - 1);
    dc->LineTo(r.right, r.bottom - 1);
    dc->SelectObject(old);
    dc->SetTextColor(colour);
    // Drawn through a copy, so the measured r is what the caller stores for HitTest.
    CRect drawn = r;
    dc->DrawText(text, &drawn, TEXT_FORMAT);
    dc->SetTextColor(RGB(0, 0, 0));
    return r;
}

} // namespace

void frmAddressBook::OnPaintContent(CDC* dc)
{
    // On the first visit a lone entry is shown expanded.
    if (m_HelpStage == 1 && EntryCount() == 1)
        m_Entries.front().m_Expanded = true;
    DrawSiblingTabs(dc, ESiblingTab::AddressBook);
    // Layout runs on every paint, so positions follow the scroll offset and any expansion; HitTest
    // relies on these positions.
    LayoutEntries();
    const int sbw = ScrollAllowance();
    dc->SelectClipRgn(&m_ListRegion);
    dc->SetBkMode(TRANSPARENT);
    // Only the entries the list shows are drawn (the selection frame's pen
    // reaches a pixel past a card); one wholly outside it keeps no link to
    // press.
    for (CAddressBookEntry& entry : m_Entries) {
        // With the list top at 100, an entry whose bottom is 98 is still painted (98 + 2 is not
        // below 100), while one ending at 97 is culled.
        if (entry.m_Bottom + 2 < m_ListRect.top || entry.m_Top - 2 >= m_ListRect.bottom) {
            entry.m_EmailRect = CRect();
            entry.m_WebRect = CRect();
            continue;
        }
        PaintEntry(dc, entry, sbw);
    }
    // The clip goes back to the whole window so the link above the list can draw. Its bitmap
    // source row is 44 when pressed, 22 when hovered, else 0.
    dc->SelectClipRgn(&m_WindowRegion);
    DrawBitmap(dc, FIND_LINK, 343, 45, 161, 22, 0, m_FindLinkPressed ? 44 : m_FindLinkHover ? 22 : 0);
}

void frmAddressBook::PaintEntry(CDC* dc, CAddressBookEntry& entry, int sbw)
{
    // The scroll allowance narrows the row the same way HitTest does, so the drawn and pressable
    // areas match.
    const int w = 445 - sbw;
    const int top = entry.m_Top;
    const int height = entry.m_Bottom - entry.m_Top;
    // A row lights up when the pointer is on it or on either of its links.
    if (entry.m_Hover || entry.m_EmailHover || entry.m_WebHover)
        DrawSkinStrip7(dc, 48, top, w, height);
    else
        DrawSkinStrip4(dc, 48, top, w, height);
    if (entry.m_Expanded)
        DrawSkinStrip1(dc, 58, top + 21, w - 20, height - 26);

    CFont* old = dc->SelectObject(&g_FontArial9Bold);
    dc->SetTextColor(RGB(255, 255, 255));
    CRect title(54, top + 4, 48 + w - 10, top + 24);
    dc->DrawText(CString::Formatted(" %s: %s", entry.m_ServiceType, entry.m_Name), &title, TEXT_FORMAT);

    // Cleared on every paint, so a collapsed card keeps no link to press; they are set again below
    // only for links actually drawn.
    entry.m_EmailRect = CRect();
    entry.m_WebRect = CRect();
    if (entry.m_Expanded) {
        dc->SelectObject(&g_FontTahoma85);
        dc->SetTextColor(RGB(0, 0, 0));
        // Detail lines step 15 pixels from top + 23, skipping empty fields. With Address1,
        // Postcode and an email, they sit at 23, 38 and 53. Unlike AddressLines, the card includes
        // the country.
        int ty = top + 23;
        const int right = 48 + w - 4;
        for (const CString* line : {&entry.m_Address1, &entry.m_Address2, &entry.m_Address3, &entry.m_County,
                                    &entry.m_Country, &entry.m_Postcode}) {
            if (line->IsEmpty())
                continue;
            CRect r(64, ty, right, ty + 20);
            dc->DrawText(*line, &r, TEXT_FORMAT);
            ty += 15;
        }
        if (!entry.m_Phone.IsEmpty()) {
            CRect r(64, ty, right, ty + 20);
            dc->DrawText("Telephone: " + entry.m_Phone, &r, TEXT_FORMAT);
            ty += 15;
        }
        if (!entry.m_Email.IsEmpty()) {
            entry.m_EmailRect = DrawLink(dc, "Email Address: " + entry.m_Email, 72, ty, right, entry.m_EmailHover);
            ty += 15;
        }
        if (!entry.m_Website.IsEmpty())
            entry.m_WebRect = DrawLink(dc, "Web Site Address: " + entry.m_Website, 91, ty, right, entry.m_WebHover);
    }
    dc->SelectObject(old);

    // The 2-pixel frame is drawn after the strips and text, so it sits on top of them.
    if (entry.m_Selected) {
        CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
        CPen* oldPen = dc->SelectObject(&pen);
        dc->MoveTo(46, top + 1);
        dc->LineTo(494 - sbw, top + 1);
        dc->LineTo(494 - sbw, entry.m_Bottom);
        dc->LineTo(46, entry.m_Bottom);
        dc->LineTo(46, top);
        dc->SelectObject(oldPen);
    }
    // The icon's source column is 15 when the card is expanded and 0 when it is collapsed.
    if (entry.m_HasDetails)
        DrawBitmap(dc, DETAIL_ICONS, 30, top + 5, 15, 15, entry.m_Expanded ? 15 : 0, 0);
    // Drawn at the same 14 by 10 spot that HitTest treats as the note icon.
    if (!entry.m_MyNotes.IsEmpty())
        DrawMaskedBitmap(dc, NOTE_ICON, NOTE_ICON_MASK, 477 - sbw, top + 4, 14, 10, 0, 0);
}

void frmAddressBook::OnPaint()
{
    // m_MemDC is checked before the base paint; the follow-up work below runs only when it was
    // set.
    const bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (!painting)
        return;
    // Each flag is cleared before it is acted on, so each request runs once. Scrolling to the
    // selection comes after the base paint, whose layout gives current positions.
    if (m_LayoutChanged) {
        m_LayoutChanged = false;
        UpdateScrollRange();
    }
    if (m_ScrollToSelection) {
        m_ScrollToSelection = false;
        for (int i = 0; i < EntryCount(); ++i)
            if (m_Entries[static_cast<size_t>(i)].m_Selected)
                ScrollIntoView(i);
    }
    if (m_HelpStage == 1 && !m_HelpQueued) {
        m_HelpQueued = true; // queued once; the box then stores the next stage
        RunAfterPaint([this] { ShowHelpStage(FIRST_VISIT, 450, 360, 2, FORM_NAME, "Close", 145, 50); });
    }
    // The chooser starts only after the paint has finished.
    if (m_OpenFinder) {
        m_OpenFinder = false;
        RunAfterPaint([this] { RunFinder(); });
    }
}
