/*
 * Sets up the title popup to rename a heading of either music list. The popup opens with m_Title
 * and replaces it only after the rename succeeds.
 */
#include "ceremony/frmEditSongHeading.h"

#include "plan/ceremony/CMusicHeadings.h"

namespace {

const CTitlePopupText EDIT_HEADING = {"Edit Heading", "EDIT HEADING", "CategoryTitle",
                                      "Enter a title for this song category",
                                      "Please enter a category title, or click 'Cancel'"};

} // namespace

frmEditSongHeading::frmEditSongHeading(CWnd* parent) : frmMusicTitlePopup(parent, EDIT_HEADING) {}

bool frmEditSongHeading::Store(const CString& title)
{
    // m_IsReception chooses the list and m_HeadingID the row. If the rename fails, m_Title keeps
    // the old title.
    if (!CMusicHeadings::RenameHeading(m_IsReception, m_HeadingID, title))
        return false;
    m_Title = title;
    return true;
}
