#pragma once
// The entries a feed list shows, loaded from its table for the three
// choices of its drop-downs, and the choices remembered in Settings.

#include "online/CArticleListEntry.h"
#include "online/CFeedKind.h"
#include "platform/db/CDbValue.h"
#include "platform/text/CString.h"

#include <vector>

// The texts of the drop-downs "Category", "SortBy" and "Read".
struct CFeedChoices {
    CString m_Category;
    CString m_SortBy;
    CString m_Filter;
};

class CFeedList {
public:
    explicit CFeedList(const CFeedKind& kind) : m_Kind(kind) {}

    // The query for the choices, the category bound as its one value.
    struct CQuery {
        CString m_Sql;
        CDbParams m_Params;
    };
    static CQuery ComposeQuery(const CFeedKind& kind, const CString& category, const CString& sortBy,
                               int filterIndex);

    // Before the drop-downs exist: the three defaults when LastCategory is missing.
    void PrepareRememberedChoices() const;
    // The remembered texts over the given ones; a later row wins.
    CFeedChoices RestoreRememberedChoices(CFeedChoices choices) const;

    // Rebuilds the entries for the choices and remembers them; open entries
    // stay open by title. The caller shows the list from its top.
    void Load(const CFeedChoices& choices);
    void SaveListState();
    void RestoreListState();

    const CFeedKind& m_Kind;
    CString m_Category;
    CString m_SortBy;
    CString m_Filter;
    int m_FilterIndex = 0;
    std::vector<CString> m_ExpandedTitles;
    std::vector<CArticleListEntry> m_Entries;
    int m_EntryCount = 0;
    bool m_LayoutChanged = false;
};
