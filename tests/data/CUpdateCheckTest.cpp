/*
 * Tests CUpdateCheck against the registry's Version value and the global g_LatestVersion from the
 * site: an update is offered only when the site's number is nonzero and newer than the installed
 * one. Missing, empty or unparsable installed text counts as older, and only the leading number of
 * the text is compared.
 */
#include "data/CUpdateCheck.h"

#include "data/RegistryRoutines.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

TEST(UpdateCheck, ANewerVersionIsOfferedOnlyWhenTheSiteKnowsOne)
{
    const struct {
        const char* installed; // nullptr: no value "Version"
        float latest;
        bool offered;
    } cases[] = {
        {"1.030000", 1.03f, false}, // equal in single precision
        {"1.03", 1.04f, true},
        {"1.04", 1.03f, false},
        {nullptr, 0.5f, true},
        {"", 0.5f, true},
        {"rubbish", 0.5f, true},
        {"1.05 beta", 1.04f, false}, // the leading number counts
        {" 1.04", 1.04f, false},
        {"nan", 1.04f, true},
        {nullptr, 0.0f, false}, // the site could not be read
        {"1.030000", 0.0f, false},
    };
    // The global is restored afterwards, so later tests see the value they started with.
    float savedLatest = g_LatestVersion;
    for (const auto& c : cases) {
        CTempFolder temp;
        if (c.installed)
            RegWriteString(kProgramKey, "Version", c.installed);
        g_LatestVersion = c.latest;
        EXPECT_EQ(CUpdateCheck::UpdateAvailable(), c.offered)
            << (c.installed ? c.installed : "(none)") << " vs " << c.latest;
    }
    g_LatestVersion = savedLatest;
}

TEST(UpdateCheck, AVersionWrittenAfterAnUpdateIsNotOfferedAgain)
{
    for (float latest : {1.04f, 1.1f, 2.0f, 1.333f, 10.25f}) {
        // The version is formatted with %f, as the hand-over records it, for example 1.333f as
        // "1.333000", and read back; it must not count as newer than itself.
        float installed = CUpdateCheck::VersionFromText(CString::Formatted("%f", latest));
        EXPECT_FALSE(CUpdateCheck::IsNewer(latest, installed)) << latest;
    }
}
