#pragma once
// What parts the two feed lists (the Dir Ivurur Ivu and the articles list):
// their table, columns, remembered-choice type and download.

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
};

const CFeedKind& EyeFeed();
const CFeedKind& ArticlesFeed();
