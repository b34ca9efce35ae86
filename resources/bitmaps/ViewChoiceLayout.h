#pragma once
// Where the budget view chooser's picture (bitmap 492) puts its words and
// its pictures of the sheet, as it draws them.

#include "platform/types/WinTypes.h"

struct CViewChoiceLayout {
    CRect m_Introduction;   // the words at the top
    CRect m_Description[2]; // each view's words, as wrapped
    CRect m_Sample[2];      // each view's picture of the sheet
};

CViewChoiceLayout LayOutViewChoice();
