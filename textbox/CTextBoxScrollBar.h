#pragma once
// The text box drives its scroll bar through these few calls. A bar type
// without range and drag handling (the form layer's early stand-in) simply
// stays hidden and never drags; the text still scrolls with the caret.

#include "framework/CScrollBarElement.h"

#include <concepts>

// Once the bar has its range handling, every call below must reach it: a
// changed signature stops the build here instead of leaving the bar idle.
template <class Bar>
concept ScrollBarWithRange = requires(Bar& bar, int n) { bar.SetRange(n, n, n); };
template <class Bar>
concept ScrollBarTheBoxDrives = requires(Bar& bar, int n, int& out) {
    bar.SetRange(n, n, n);
    bar.UpdateRange(n, n, out);
    bar.BeginDrag(n, n);
    { bar.DragTo(n) } -> std::convertible_to<bool>;
    bar.EndDrag();
};
static_assert(!ScrollBarWithRange<CScrollBarElement> || ScrollBarTheBoxDrives<CScrollBarElement>,
              "the text box drives its scroll bar with SetRange, UpdateRange(total, visible, int& offset), "
              "BeginDrag, DragTo and EndDrag");

template <class Bar>
void BarInit(Bar& bar)
{
    if constexpr (requires { bar.Init(); })
        bar.Init();
}

template <class Bar>
void BarSetRange(Bar& bar, int total, int visible, int offset)
{
    if constexpr (requires { bar.SetRange(total, visible, offset); })
        bar.SetRange(total, visible, offset);
}

template <class Bar>
void BarUpdateRange(Bar& bar, int total, int visible, int& offset)
{
    if constexpr (requires { bar.UpdateRange(total, visible, offset); })
        bar.UpdateRange(total, visible, offset);
}

template <class Bar>
void BarBeginDrag(Bar& bar, int x, int y)
{
    if constexpr (requires { bar.BeginDrag(x, y); })
        bar.BeginDrag(x, y);
}

template <class Bar>
bool BarDragTo(Bar& bar, int y)
{
    if constexpr (requires { bar.DragTo(y); })
        return bar.DragTo(y);
    else
        return false;
}

template <class Bar>
void BarEndDrag(Bar& bar)
{
    if constexpr (requires { bar.EndDrag(); })
        bar.EndDrag();
}
