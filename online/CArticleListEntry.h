#pragma once
// One entry of a feed list in memory, filled from its table row.

#include "platform/text/CString.h"

class CDbRecordset;
class CFeedKind;

class CArticleListEntry {
public:
    // Fills the entry from the row; opens it closed and unselected.
    void Fill(const CDbRecordset& row, const CFeedKind& kind);

    int m_ID = 0;
    CString m_Title;
    bool m_Selected = false;
    CString m_Description;
    bool m_ViewHover = false;
    bool m_FavouriteHover = false;
    int m_Views = 0;
    bool m_Expanded = false;
    int m_Bottom = 0;
    int m_DescriptionHeight = 0;
    int m_Top = 0;
    int m_TitleHeight = 0;
    // The widths the title and the description were measured at: the texts
    // do not change once filled, so a layout measures an entry again only
    // for a new width, and a description only once the entry is open.
    int m_MeasuredWidth = -1;
    int m_DescriptionWidth = -1;
    int m_TitleTextHeight = 0;
    bool m_StarRated = false;
    bool m_Read = false;
    bool m_Favourite = false;
    CString m_Category;
    int m_DateAddedYear = 0;
    int m_DateAddedMonth = 0;
    int m_DateAddedDay = 0;
    CString m_Website;
    CString m_LandingPage;
};
