#pragma once
// Where one feed list keeps its entries: the table, its title column, the
// Settings type of the choices it remembers, and the shape of a record of
// its download.

struct CFeedTable {
    const char* m_Table;        // "AllSeeingEyeEntries" / "Articles"
    const char* m_TitleColumn;  // "Title" / "ArticleName"
    const char* m_SettingsType; // Settings.Type of the remembered choices
    int m_RecordFields;         // fields of a download record, the action last
    bool m_IsArticles;
};
