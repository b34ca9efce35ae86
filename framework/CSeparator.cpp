/*
 * Draws each separator from a two-pixel rule bitmap sized to its length along its direction; the
 * list's Add builds a rule from an orientation text and a single length.
 */
#include "framework/CSeparator.h"

#include "framework/BitmapRoutines.h"

namespace {

constexpr UINT HORIZONTAL_RULE = 838; // 800 x 2
constexpr UINT VERTICAL_RULE = 837;   // 2 x 800

} // namespace

void CSeparator::Paint(CDC* dc)
{
    if (IsHorizontal())
        DrawBitmap(dc, HORIZONTAL_RULE, m_X, m_Y, m_HorizontalLength, 2, 0, 0);
    else
        DrawBitmap(dc, VERTICAL_RULE, m_X, m_Y, 2, m_VerticalLength, 0, 0);
}

void CSeparatorList::Add(const CString& orientation, int x, int y, int length)
{
    CSeparator& separator = Add();
    separator.m_Orientation = orientation;
    separator.m_X = x;
    separator.m_Y = y;
    // The other length keeps its default of 1.
    if (separator.IsHorizontal())
        separator.m_HorizontalLength = length;
    else
        separator.m_VerticalLength = length;
}
