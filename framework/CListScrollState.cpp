/*
 * Wraps CListScroll's rules and the scroll bar around one list's three scroll numbers. A form can
 * then change its offset and hand it to the bar in a single call.
 */
#include "framework/CListScrollState.h"

#include "framework/CListScroll.h"

#include <algorithm>

void CListScrollState::ShowScrollRange()
{
    m_ScrollBar.SetRange(m_ScrollTotal, m_ScrollVisible, m_ScrollOffset);
}

void CListScrollState::ClampScrollOffset()
{
    CListScroll::ClampOffset(m_ScrollTotal, m_ScrollVisible, m_ScrollOffset);
    ShowScrollRange();
}

bool CListScrollState::ScrollToShow(int drawnTop, int drawnBottom, int listTop, int listBottom, int gapAbove,
                                      int gapBelow)
{
    // Only the offset moves; the bar keeps showing the old position until ShowScrollRange is
    // called.
    return CListScroll::BringIntoView(drawnTop, drawnBottom, listTop, listBottom, m_ScrollOffset, gapAbove, gapBelow);
}

void CListScrollState::WheelScroll(int delta)
{
    // The bar changes m_ScrollOffset through the reference it is given.
    m_ScrollBar.Wheel(delta, m_ScrollTotal, m_ScrollVisible, m_ScrollOffset);
}

void CListScrollState::FollowThumb()
{
    m_ScrollBar.UpdateRange(m_ScrollTotal, m_ScrollVisible, m_ScrollOffset);
}

bool CListScrollState::FollowChangedThumb()
{
    if (!m_ScrollBar.HasChanged())
        return false;
    FollowThumb();
    return true;
}

void CListScrollState::PageUp()
{
    m_ScrollOffset = std::max(m_ScrollOffset - m_ScrollVisible, 0);
    ShowScrollRange();
}

void CListScrollState::PageDown()
{
    m_ScrollOffset += m_ScrollVisible;
    if (m_ScrollOffset + m_ScrollVisible > m_ScrollTotal)
        m_ScrollOffset = m_ScrollTotal - m_ScrollVisible;
    ShowScrollRange();
}
