/*
 * The notice popup and the message drawing shared by popups. The box is centred on the screen
 * area, shifted by any offsets and kept on screen, both at set-up and again when shown. Its body
 * text passes through FitPathsToWidth, which keeps the breaks of the message and shortens only
 * those words with a slash that are too wide.
 */
#include "framework/frmMessageBox.h"

#include "framework/CScreenArea.h"
#include "framework/CSharedFonts.h"

frmMessageBox::frmMessageBox(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

void frmMessageBox::SetSize(int width, int height)
{
    m_BoxWidth = width;
    m_BoxHeight = height;
}

// Shifted as asked, and still wholly on the screen.
CPoint frmMessageBox::PlaceOnScreen() const
{
    // The centre for the box's own size: a 400 x 280 box sits 200 left and 140 above the screen
    // area's middle.
    CPoint place(g_WindowOriginX + SCREEN_AREA_WIDTH / 2 - m_BoxWidth / 2,
                 g_WindowOriginY + SCREEN_AREA_HEIGHT / 2 - m_BoxHeight / 2);
    if (m_OffsetX != NOTICE_NO_OFFSET)
        place.x += m_OffsetX;
    if (m_OffsetY != NOTICE_NO_OFFSET)
        place.y += m_OffsetY;
    return CScreenArea::KeepOnScreen(place, CSize(m_BoxWidth, m_BoxHeight));
}

BOOL frmMessageBox::OnInitDialog()
{
    CPoint place = PlaceOnScreen();
    // The window takes its place and size here, before the base's set-up runs.
    MoveWindow(place.x, place.y, m_BoxWidth, m_BoxHeight, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 14;
    m_RightBand = 20;
    m_Heading = m_Title.IsEmpty() ? CString("ALERT") : m_Title;
    if (m_IsHelp)
        m_Heading = "HELP";
    frmBase::OnInitDialog();
    if (!m_ElementsCreated) {
        // The button sits at the bottom right: for 400 x 280 it is at 318, 239.
        AddPushButton(m_ButtonCaption, m_BoxWidth - 82, m_BoxHeight - 41, 52, 22);
        // The button is found again by its caption, so it is the one just added.
        if (m_ButtonNextCloses)
            m_PushButtons.FindPushButton(m_ButtonCaption).m_NextCloses = 1;
        m_ElementsCreated = true;
    }
    return TRUE;
}

// Centred on the screen area as every popup, then shifted.
void frmMessageBox::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
    // With no offsets, the base's centred place already matches, so there is nothing to redo.
    if (m_OffsetX == NOTICE_NO_OFFSET && m_OffsetY == NOTICE_NO_OFFSET)
        return;
    CPoint place = PlaceOnScreen();
    // The base centres by the client size and ignores the offsets, so the shifted place is applied
    // again afterwards.
    MoveWindow(place.x, place.y, m_BoxWidth, m_BoxHeight, FALSE);
}

bool frmMessageBox::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_RETURN) {
        EndDialog(IDOK);
        return true;
    }
    return false;
}

void frmMessageBox::OnPaintContent(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    // The body leaves room for the heading and the button row: for a 400 x 280 client it is 26, 78
    // to 350, 226.
    DrawPopupMessage(dc, m_Message, CRect(26, 78, client.Width() - 50, client.Height() - 54));
}

void DrawPopupMessage(CDC* dc, const CString& message, const CRect& body)
{
    CFont* oldFont = dc->SelectObject(&g_FontTahoma85Bold);
    COLORREF oldColour = dc->SetTextColor(0);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    CRect box = body;
    // An "&" in a name shows as itself.
    dc->DrawText(FitPathsToWidth(dc, message, box.Width()), &box, DT_WORDBREAK | DT_NOPREFIX);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
}

namespace {

// One path cut to fit: as much of its folder's start and end as fits
// around "...", and the file's name whole, even when the name alone is
// wider than the line.
CString FitPath(CDC* dc, const CString& path, int width)
{
    // Callers pass only words with a slash after the first character, so slash is at least 1; name
    // keeps its leading slash.
    const int slash = path.ReverseFind(L'/');
    const CString folder = path.Left(slash);
    const CString name = path.Mid(slash);
    // Each pass keeps one folder character fewer, taking from both ends: for the folder "abcdef",
    // kept 5 gives "abc...ef", then kept 4 gives "ab...ef".
    for (int kept = folder.GetLength() - 1; kept >= 0; --kept) {
        const CString cut = folder.Left((kept + 1) / 2) + "..." + folder.Right(kept / 2) + name;
        if (dc->GetTextExtent(cut).cx <= width)
            return cut;
    }
    // This is reached when even "..." plus the name is too wide, and the name is still kept whole.
    return "..." + name;
}

bool IsBreak(wchar_t c)
{
    return c == L' ' || c == L'\r' || c == L'\n' || c == L'\t';
}

} // namespace

CString FitPathsToWidth(CDC* dc, const CString& message, int width)
{
    CString fitted;
    int start = 0;
    while (start < message.GetLength()) {
        int end = start;
        while (end < message.GetLength() && !IsBreak(message.GetAt(end)))
            ++end;
        const CString word = message.Mid(start, end - start);
        // A word whose only slash is its first character is not treated as a path.
        const bool path = word.Find(L'/') >= 0 && word.ReverseFind(L'/') > 0;
        fitted += path && dc->GetTextExtent(word).cx > width ? FitPath(dc, word, width) : word;
        // The breaks are copied as they stand, so the line ends and spacing of the message survive
        // the fitting.
        while (end < message.GetLength() && IsBreak(message.GetAt(end)))
            fitted += message.GetAt(end++);
        start = end;
    }
    return fitted;
}
