/*
 * Builds each feed's description once, on first call, and hands the same object back after; the
 * articles feed links its title and its open entry to one column.
 */
#include "online/CFeedKind.h"

#include "shell/CStartupState.h"

const CFeedKind& EyeFeed()
{
    static const CFeedKind kind{"AllSeeingEyeEntries", "Title", "Website", "LandingPage", "ALLSEEINGEYE",
                                "/GetLatestEye.asp", 13, &g_EyeFetched, false};
    return kind;
}

const CFeedKind& ArticlesFeed()
{
    static const CFeedKind kind{"Articles", "ArticleName", "Weblink", "Weblink", "Articles",
                                "/GetLatestArticles.asp", 17, &g_ArticlesFetched, true};
    return kind;
}
