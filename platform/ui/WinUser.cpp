/*
 * Implements the free user-interface functions over Qt. A cursor handle is the IDC number itself
 * cast to a pointer, and kCursors translates it to and from a Qt shape. The screen metrics come
 * from Qt's primary screen, converted into the windows' pixels. Key state and, when known, the
 * pointer position come from the input CInputState has recorded.
 */
#include "platform/ui/WinUser.h"

#include "platform/ui/CInputState.h"
#include "platform/ui/CWindowScale.h"
#include "platform/ui/CWndWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <utility>

namespace {

// These are the only cursors LoadCursor accepts. For example, LoadCursor(nullptr, IDC_HAND)
// returns the handle of value 32649, which SetCursor turns into Qt::PointingHandCursor.
constexpr std::array<std::pair<int, Qt::CursorShape>, 11> kCursors{{
    {IDC_ARROW, Qt::ArrowCursor},
    {IDC_IBEAM, Qt::IBeamCursor},
    {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor},
    {IDC_SIZENWSE, Qt::SizeFDiagCursor},
    {IDC_SIZENESW, Qt::SizeBDiagCursor},
    {IDC_SIZEWE, Qt::SizeHorCursor},
    {IDC_SIZENS, Qt::SizeVerCursor},
    {IDC_SIZEALL, Qt::SizeAllCursor},
    {IDC_NO, Qt::ForbiddenCursor},
    {IDC_HAND, Qt::PointingHandCursor},
}};

// The handle carries the id unchanged, so FromHandle(ToHandle(id)) == id.
HCURSOR ToHandle(int id) { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id)); }
int FromHandle(HCURSOR cursor) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(cursor)); }

// The primary screen, or its work area, in the windows' pixels: what lies
// wholly on it.
CRect PrimaryScreen(bool workArea)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the rectangle is empty, so every metric reads 0.
    if (!screen)
        return CRect();
    const QRect area = workArea ? screen->availableGeometry() : screen->geometry();
    // CRect takes an exclusive right and bottom, so these are left + width and top + height.
    return CWindowScale::InsideToWindow(
        CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height()));
}

} // namespace

SHORT GetKeyState(int virtualKey) { return CInputState::KeyState(virtualKey); }

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return PrimaryScreen(false).Width();
    case SM_CYSCREEN: return PrimaryScreen(false).Height();
    case SM_CXFULLSCREEN: return PrimaryScreen(true).Width();
    case SM_CYFULLSCREEN: return PrimaryScreen(true).Height();
    // An index not listed here reads as 0.
    default: return 0;
    }
}

BOOL SystemParametersInfo(UINT action, UINT, void* pv, UINT)
{
    // Any other action, or a null pv, returns FALSE and writes nothing.
    if (action != SPI_GETWORKAREA || !pv)
        return FALSE;
    *static_cast<RECT*>(pv) = PrimaryScreen(true);
    return TRUE;
}

BOOL GetCursorPos(LPPOINT point)
{
    // The position recorded from input is preferred; Qt's own position is used only before any is
    // known, converted the same way.
    if (CInputState::PointerKnown()) {
        *point = CInputState::Pointer();
    } else {
        QPoint p = QCursor::pos();
        *point = CWindowScale::ToWindow(CPoint(p.x(), p.y()));
    }
    return TRUE;
}

HCURSOR LoadCursor(HINSTANCE, int cursorId)
{
    for (const auto& [id, shape] : kCursors)
        if (id == cursorId)
            return ToHandle(id);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = GetCursor();
    CWndWidget* target = CWndWidget::CursorTarget();
    // With no target or a null cursor nothing changes, but the current cursor is still returned.
    if (!target || !cursor)
        return previous;
    for (const auto& [id, shape] : kCursors)
        if (id == FromHandle(cursor) && target->cursor().shape() != shape)
            target->setCursor(shape);
    return previous;
}

HCURSOR GetCursor()
{
    CWndWidget* target = CWndWidget::CursorTarget();
    // With no target, and at the end for any shape outside the table, the answer is the arrow.
    Qt::CursorShape current = target ? target->cursor().shape() : Qt::ArrowCursor;
    for (const auto& [id, shape] : kCursors)
        if (shape == current)
            return ToHandle(id);
    return ToHandle(IDC_ARROW);
}
