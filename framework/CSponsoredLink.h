#pragma once
// One advert of the sponsored-links panel.

#include "platform/text/CString.h"

class CSponsoredLink {
public:
    CString m_ImagePath; // the banner file; empty when its name is not a plain file name
    CString m_WebLink;   // may be empty
    int m_Height = 0;    // the banner as last drawn; 0 when it was not drawn
    int m_Width = 0;
    int m_X = 0;
    int m_Y = 0;
    bool m_Shown = false; // the advert on display at its position
    int m_Position = 0;   // its slot in the column, 1 at the top
};
