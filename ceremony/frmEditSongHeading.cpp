#include "ceremony/frmEditSongHeading.h"

#include "data/DatabaseRoutines.h"

namespace {

const CTitlePopupText EDIT_HEADING = {"Edit Heading", "EDIT HEADING", "CategoryTitle",
                                      "Enter a title for this song category",
                                      "Please enter a category title, or click 'Cancel'"};

} // namespace

frmEditSongHeading::frmEditSongHeading(CWnd* parent) : frmMusicTitlePopup(parent, EDIT_HEADING) {}

bool frmEditSongHeading::Store(const CString& title)
{
    if (!ExecuteSql(g_MainConnection, CString::Formatted("UPDATE %sMusicSongCategories SET Title='%s' WHERE ID=%i",
                                                         Prefix(), EscapeQuotes(title), m_HeadingID)))
        return false;
    m_Title = title;
    return true;
}
