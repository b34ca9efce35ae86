#pragma once
// What parts the two feed lists (the Dir Ivurur Ivu and the articles list):
// their table, columns, remembered-choice type and download.

#include "plan/online/CFeedTable.h"

class CFeedKind {
public:
    const char* m_Table;         // "AllSeeingEyeEntries" / "Articles"
    const char* m_TitleColumn;   // "Title" / "ArticleName"
    const char* m_WebsiteColumn; // shown in an open entry
    const char* m_LandingColumn; // opened by the title
    const char* m_SettingsType;  // Settings.Type of the remembered choices
    const char* m_FetchPath;     // the site's page of new entries
    int m_RecordFields;          // fields of a reply record, the action last
    bool* m_Fetched;             // the once-a-run flag
    bool m_IsArticles;

    // What the plan model's feed routines need of it.
    CFeedTable Table() const { return {m_Table, m_TitleColumn, m_SettingsType, m_RecordFields, m_IsArticles}; }
};

const CFeedKind& EyeFeed();
const CFeedKind& ArticlesFeed();
