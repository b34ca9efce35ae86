/*
 * Builds the two feed-list screens, each passing frmFeedList its feed kind and one fixed look
 * (screen key, hit counter, heading, bitmap, widths, category style).
 */
#include "online/frmAllSeeingEye.h"
#include "online/frmArticles.h"

namespace {

const CFeedScreenLook EYE_LOOK{"ALLSEEINGEYE", "AllSeeingEye", "DIR IVURUR IVU", 1026, 245, 266, false};
const CFeedScreenLook ARTICLES_LOOK{"ARTICLES", "Articles", "ARTICLES", 1039, 261, 281, true};

} // namespace

frmAllSeeingEye::frmAllSeeingEye(CWnd* parent) : frmFeedList(parent, EyeFeed(), EYE_LOOK) {}

frmArticles::frmArticles(CWnd* parent) : frmFeedList(parent, ArticlesFeed(), ARTICLES_LOOK) {}
