/*
 * Sets up the title popup to add a category heading to either music list. Storing inserts the
 * heading and keeps its new ID and title.
 */
#include "ceremony/frmAddSongHeading.h"

#include "plan/ceremony/CMusicHeadings.h"

namespace {

const CTitlePopupText ADD_HEADING = {"Add Heading", "ADD HEADING", "CategoryTitle",
                                     "Enter a title for this song category",
                                     "Please enter a category title, or click 'Cancel'"};

} // namespace

frmAddSongHeading::frmAddSongHeading(CWnd* parent) : frmMusicTitlePopup(parent, ADD_HEADING) {}

bool frmAddSongHeading::Store(const CString& title)
{
    const int id = CMusicHeadings::AddHeading(m_IsReception, title);
    // A negative ID means no row was added, so m_NewID and m_Title keep their old values.
    if (id < 0)
        return false;
    m_NewID = id;
    m_Title = title;
    return true;
}
