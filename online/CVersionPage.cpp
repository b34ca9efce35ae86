// Step 4 of the start-up online update: the latest version from the
// version page, at every start.

#include "online/CSplashSteps.h"

#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/CStartupState.h"
#include "data/CUpdateCheck.h"
#include "data/ReplyReader.h"

namespace {

// The page is examined as the site has always served it: in pieces of 49
// bytes, of which only the last is read, so only a short page counts.
constexpr int PIECE = 49;
constexpr int PAGE_CAP = 64 * 1024;

} // namespace

void FetchLatestVersion()
{
    CString page;
    try {
        CInternetSession session;
        const CString path = g_TestMode || g_BetaDownload ? "/images/cltest.htm" : "/images/cl.htm";
        std::unique_ptr<CHttpFile> file = session.OpenURL(ProductSiteAddress() + path);
        if (!file)
            return;
        if (file->GetStatusCode() == 200) {
            CString piece;
            while (file->Read(piece, PIECE) > 0 && page.GetLength() <= PAGE_CAP)
                page += piece;
        }
        file->Close();
    } catch (const CInternetException&) {
        g_LatestVersion = 0;
        return;
    }
    const int pieces = (page.GetLength() + PIECE - 1) / PIECE;
    const CString last = pieces > 0 ? page.Mid((pieces - 1) * PIECE) : CString();
    const int end = last.Find(reply::FieldEnd());
    if (end < 0)
        return;
    g_LatestVersion = CUpdateCheck::VersionFromText(last.Left(end));
}
