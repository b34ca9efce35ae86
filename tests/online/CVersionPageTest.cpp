// The version page: what each page makes of the latest version, and which
// page test and beta modes read.

#include "online/CSplashSteps.h"

#include "shell/CStartupState.h"
#include "data/CUpdateCheck.h"
#include "data/RegistryRoutines.h"

#include "COnlineFixture.h"

TEST_F(COnlineFixture, TheVersionPageGivesTheLatestVersion)
{
    struct Case {
        const char* what;
        std::string page;
        int status;
        // The text before #~ is read as the number, and "#~" alone gives 0. A missing marker, an
        // error status, an empty page, or the 60-character page (5 plus 55) leaves the previous 5.
        float latest; // before: 5
    };
    const Case cases[] = {
        {"a version", "2.1#~", 200, 2.1f},
        {"no number", "#~", 200, 0.0f},
        {"no marker", "2.1", 200, 5.0f},
        {"a long page", "3.5#~" + std::string(55, 'x'), 200, 5.0f},
        {"an error page", "<html>Not Found</html>", 404, 5.0f},
        {"an empty page", "", 200, 5.0f},
    };
    for (const Case& c : cases) {
        CFakeReply reply;
        reply.m_Status = c.status;
        reply.m_Body = c.page;
        m_Site->Serve("/images/cl.htm", reply);
        g_LatestVersion = 5.0f;
        FetchLatestVersion();
        EXPECT_EQ(g_LatestVersion, c.latest) << c.what;
    }

    // With no reachable site the version drops to 0, unlike a bad page, which keeps it.
    RegWriteString(kProgramKey, "SiteAddress", CLOSED_SITE_ADDRESS);
    g_LatestVersion = 5.0f;
    FetchLatestVersion();
    EXPECT_EQ(g_LatestVersion, 0.0f) << "no site";
}

TEST_F(COnlineFixture, TestAndBetaModesReadTheTestPage)
{
    m_Site->Serve("/images/cltest.htm", "9.5#~");
    // Each mode is cleared right after its fetch, so the next pass tests only the other mode.
    for (bool* mode : {&g_TestMode, &g_BetaDownload}) {
        *mode = true;
        FetchLatestVersion();
        *mode = false;
        EXPECT_EQ(g_LatestVersion, 9.5f);
    }
    EXPECT_EQ(m_Site->Targets(), (std::vector<std::string>{"/images/cltest.htm", "/images/cltest.htm"}));
    // Reset so that no later test sees 9.5.
    g_LatestVersion = 0;
}
