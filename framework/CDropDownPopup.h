#pragma once
// The list window of a drop-down box. Stand-in: the reports the form reads
// after painting a box; the window itself comes with the drop-down boxes.

class CDropDownPopup {
public:
    int m_Chosen = 0;      // closed with a choice; the box takes it at its next paint
    int m_ClosedByTab = 0; // closed with Tab; the form moves the focus on
};
