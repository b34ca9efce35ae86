#pragma once
// The text box drives its scroll bar through these few calls. A bar type
// without range and drag handling (the form layer's early stand-in) simply
// stays hidden and never drags; the text still scrolls with the caret.

#include "framework/CScrollBarElement.h"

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
