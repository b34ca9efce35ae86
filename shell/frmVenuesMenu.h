#pragma once
// The planning menu of one big event (service, reception or honeymoon): up
// to three panels of items, each opening a planning screen or the supplier
// directory on a category. The item under the pointer is lit.

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"

#include <span>

// One menu item: its text and what a click asks for. A directory item asks
// for "ADVERTISERS" with its category as the sub-key.
struct CMenuItem {
    const char* m_Text;
    const char* m_Screen;   // null for a directory item
    const char* m_Category; // null for a screen item
};

struct CMenuPanel {
    const char* m_Title;
    std::span<const CMenuItem> m_Items;
};

struct CVenueMenu {
    const char* m_Mode;
    const char* m_Heading;
    const char* m_Counter;
    std::span<const CMenuPanel> m_Panels;
};

class frmVenuesMenu : public frmBase {
public:
    explicit frmVenuesMenu(CWnd* owner = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;

    // The menu of a mode, or null for a mode that is none of the three.
    static const CVenueMenu* FindMenu(const CString& mode);
    // Finds the lit item for a point; false when the point is on none.
    bool ItemAt(CPoint point, int& panel, int& row) const;

    CString m_Mode; // SERVICE, RECEPTION or HONEYMOON; set before the window is made
    int m_ItemTop = 134;
    int m_PanelX[3] = {41, 284, 527};
    int m_ItemGap = 9;
    int m_ItemWidth = 212;
    int m_ItemHeight = 30;
    int m_HitCounts[3] = {};
    int m_HoverPanel = 0;
    int m_HoverRow = 0;
    bool m_HoverActive = false;

private:
    CToolCommands m_ToolCommands;
};
