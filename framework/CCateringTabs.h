#pragma once
// The two tabs of the catering section, "Catering Details" and "Dietary
// Requirements", on the catering screen and on the dietary requirements
// screen. Both screens draw and press the same strip, so it stays in one
// place when the user switches between them, below the section's heading.

#include "platform/gdi/CDC.h"

namespace CateringTabs {

enum ETab { kCateringDetails = 0, kDietaryRequirements = 1 };

// The strip's band: the current tab rises two pixels above kStripTop + 2
// and the list of either screen begins at kStripBottom.
constexpr int kStripTop = 74;
constexpr int kStripBottom = 94;

struct CTab {
    CRect m_Fill;    // the other tab's fill; the current one stands taller
    CRect m_Caption;
    CRect m_Press;   // all four edges belong to it
    const char* m_Text;
    const char* m_ScreenKey;
};

const CTab& Tab(ETab tab);
// Draws both tabs; the current one in the colour of the list panel.
void Draw(CDC* dc, ETab current);
// The tab whose press rectangle holds the point, or -1.
int TabAt(CPoint point);

} // namespace CateringTabs
