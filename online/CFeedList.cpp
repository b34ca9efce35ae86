/*
 * Builds a list's query from its three drop-down choices, loads the matching rows as entries and
 * keeps the choices in Settings; a reload saves which entries were open and reopens them by title.
 */
#include "online/CFeedList.h"

#include "data/CSettingsTable.h"
#include "data/DatabaseRoutines.h"
#include "plan/online/CFeedStore.h"

#include <algorithm>
#include <iterator>

namespace {

// Filter texts and conditions pair by index; index 0, Show All, adds no condition.
const char* const FILTER_TEXTS[] = {"Show All", "Show Read", "Show Unread", "Show Favorites", "Show Star Rated"};
// The columns compare without case, as the file's text columns do.
const char* const FILTER_CONDITIONS[] = {"", "ReadYet='Y'", "ReadYet='N'", "Favourites='Y'", "StarRated='Y'"};

} // namespace

CFeedList::CQuery CFeedList::ComposeQuery(const CFeedKind& kind, const CString& category, const CString& sortBy,
                                          int filterIndex)
{
    std::vector<CString> conditions;
    CDbParams params;
    // The category is bound as a parameter, never pasted into the text.
    if (!(category == "All Categories")) {
        conditions.push_back("Category=?");
        params.push_back(category);
    }
    // An index outside the table adds no condition, as Show All does.
    if (filterIndex > 0 && filterIndex < static_cast<int>(std::size(FILTER_CONDITIONS)))
        conditions.push_back(FILTER_CONDITIONS[filterIndex]);
    CString sql = CString("SELECT * FROM ") + kind.m_Table;
    for (size_t i = 0; i < conditions.size(); ++i)
        sql += (i == 0 ? " WHERE " : " AND ") + conditions[i];
    // Example: category 'Travel', filter index 2 and any sort but 'Most Recent' on Articles give
    // SELECT * FROM Articles WHERE Category=? AND ReadYet='N' ORDER BY Views DESC, with 'Travel'
    // bound.
    if (sortBy == "Most Recent")
        sql += " ORDER BY DateAddedYear DESC, DateAddedMonth DESC, DateAddedDay DESC, ID";
    else if (filterIndex == 0)
        sql += " ORDER BY Views DESC, ID";
    else
        sql += " ORDER BY Views DESC";
    return {sql, params};
}

void CFeedList::PrepareRememberedChoices() const
{
    CFeedStore::PrepareRememberedChoices(m_Kind.Table());
}

CFeedChoices CFeedList::RestoreRememberedChoices(CFeedChoices choices) const
{
    try {
        // Rows of the feed's settings type are read in order, so a later row with the same name
        // overwrites an earlier one; other names are ignored.
        for (const CSettingRow& row : CSettingsTable::RowsOfType(g_MainConnection, m_Kind.m_SettingsType)) {
            if (row.m_Name == "LastCategory")
                choices.m_Category = row.m_Value1;
            else if (row.m_Name == "LastSortBy")
                choices.m_SortBy = row.m_Value1;
            else if (row.m_Name == "LastFilter")
                choices.m_Filter = row.m_Value1;
        }
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the drop-downs keep their own texts
    }
    return choices;
}

void CFeedList::Load(const CFeedChoices& choices)
{
    m_Category = choices.m_Category;
    m_SortBy = choices.m_SortBy;
    m_Filter = choices.m_Filter;
    // A filter text matching none of the five leaves the previous index in place.
    for (size_t i = 0; i < std::size(FILTER_TEXTS); ++i) {
        if (m_Filter == FILTER_TEXTS[i]) {
            m_FilterIndex = static_cast<int>(i);
            break;
        }
    }

    m_EntryCount = 0;
    // Only a reload has open entries to carry over; the first load skips saving and restoring.
    const bool hadEntries = !m_Entries.empty();
    if (hadEntries) {
        SaveListState();
        m_Entries.clear();
    }

    try {
        CDbRecordsetPtr rs = CreateRecordset();
        const CQuery query = ComposeQuery(m_Kind, m_Category, m_SortBy, m_FilterIndex);
        OpenForwardOnlyRecordset(rs, query.m_Sql, query.m_Params);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            m_Entries.emplace_back();
            ++m_EntryCount;
            m_Entries.back().Fill(*rs, m_Kind);
        }
        rs->Close();
    } catch (const CDbError& e) {
        ReportDatabaseError(e); // the rows read so far are listed
    } catch (...) {
        // The rows read so far are listed.
    }

    // The choices are remembered even when reading the rows failed part way.
    CFeedStore::RememberChoices(m_Kind.Table(), m_Category, m_SortBy, m_Filter);

    if (hadEntries)
        RestoreListState();
    m_LayoutChanged = true;
}

void CFeedList::SaveListState()
{
    m_ExpandedTitles.clear();
    for (const CArticleListEntry& entry : m_Entries)
        if (entry.m_Expanded)
            m_ExpandedTitles.push_back(entry.m_Title);
}

void CFeedList::RestoreListState()
{
    for (CArticleListEntry& entry : m_Entries)
        if (std::find(m_ExpandedTitles.begin(), m_ExpandedTitles.end(), entry.m_Title) != m_ExpandedTitles.end())
            entry.m_Expanded = true;
}
