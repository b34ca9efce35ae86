#pragma once
// The two tabs of the catering section, "Catering Details" and "Dietary
// Requirements", in the band above the catering list. One place for their
// fill, caption and press rectangles, so the dietary screen's way back uses
// the same ones.

#include "platform/gdi/CDC.h"

namespace CateringTabs {

enum ETab { kCateringDetails = 0, kDietaryRequirements = 1 };

struct CTab {
    CRect m_Fill;
    CRect m_Caption;
    CRect m_Press;
    const char* m_Text;
    const char* m_ScreenKey;
};

const CTab& Tab(ETab tab);
// Draws both tabs; the current one in the colour of the list panel.
void Draw(CDC* dc, ETab current);
// The tab whose press rectangle holds the point, or -1.
int TabAt(CPoint point);

} // namespace CateringTabs
