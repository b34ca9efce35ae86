#include "ceremony/frmAddSongHeading.h"

#include "data/DatabaseRoutines.h"

namespace {

const CTitlePopupText ADD_HEADING = {"Add Heading", "ADD HEADING", "CategoryTitle",
                                     "Enter a title for this song category",
                                     "Please enter a category title, or click 'Cancel'"};

} // namespace

frmAddSongHeading::frmAddSongHeading(CWnd* parent) : frmMusicTitlePopup(parent, ADD_HEADING) {}

bool frmAddSongHeading::Store(const CString& title)
{
    const int position =
        NextPosition(CString::Formatted("SELECT * FROM %sMusicSongCategories ORDER BY MyIndex", Prefix()));
    const std::int64_t id = InsertAndGetId(
        g_MainConnection, CString::Formatted("INSERT INTO %sMusicSongCategories (Title, MyIndex) VALUES ('%s', %i)",
                                             Prefix(), EscapeQuotes(title), position));
    if (id < 0)
        return false;
    m_NewID = static_cast<int>(id);
    m_Title = title;
    return true;
}
