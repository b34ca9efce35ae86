/*
 * Copies one table row into a list entry, taking the title, website and landing page from the
 * columns the feed kind names, so the same routine fills entries of either feed table.
 */
#include "online/CArticleListEntry.h"

#include "online/CFeedKind.h"
#include "data/DatabaseRoutines.h"

void CArticleListEntry::Fill(const CDbRecordset& row, const CFeedKind& kind)
{
    // The marks in memory compare exactly: only 'N' is unread.
    m_StarRated = ReadFieldString(row, "StarRated") == "Y";
    m_Views = ReadFieldInt(row, "Views");
    m_DateAddedDay = ReadFieldInt(row, "DateAddedDay");
    m_DateAddedMonth = ReadFieldInt(row, "DateAddedMonth");
    m_DateAddedYear = ReadFieldInt(row, "DateAddedYear");
    m_Favourite = ReadFieldString(row, "Favourites") == "Y";
    m_LandingPage = ReadFieldString(row, kind.m_LandingColumn);
    m_Website = ReadFieldString(row, kind.m_WebsiteColumn);
    // Any mark but 'N', an empty one included, counts as read.
    m_Read = ReadFieldString(row, "ReadYet") != "N";
    m_Description = ReadFieldString(row, "Description");
    m_Title = ReadFieldString(row, kind.m_TitleColumn);
    m_Category = ReadFieldString(row, "Category");
    m_ID = ReadFieldInt(row, "ID");
    m_Expanded = false;
    m_Selected = false;
}
