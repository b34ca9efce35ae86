/*
 * Places the wedding party chart's boxes from the member counts of the two sides' groups and finds
 * the box or row under a point. Box gives a role's heading position: fixed for the single roles,
 * and for the lists a stack down the bride's column (Bridesmaids, Page Boys, Flower Girls), with
 * both Other Party Members boxes below the lower column. HitTest walks every role through Box and
 * MemberCount. ContentHeight is a separate static sum over group titles. The chart holds
 * references to the caller's arrays, so they must outlive it.
 */
#include "guests/CWeddingPartyChart.h"

#include "guests/WeddingPartyRoles.h"

#include <algorithm>

namespace {

// The single roles' places: heading at y, name row below it.
const CPartyBox SINGLE_BOXES[PARTY_SINGLE_ROLES] = {
    {127, 141, 160}, {487, 141, 160}, {42, 194, 160}, {212, 194, 160},
    {403, 194, 160}, {572, 194, 160}, {105, 248, 205}, {464, 248, 205},
};

constexpr int BRIDE_LIST_X = 105;
constexpr int GROOM_LIST_X = 464;

// The height a list gains over one row: each member past the first adds a row step, e.g. 3
// bridesmaids add 2 x 17 = 34; every title given is summed over the first count groups.
int Grown(const CArray<CWeddingPartyGroup>& groups, int count, std::initializer_list<const char*> titles)
{
    int extra = 0;
    for (int i = 0; i < count; ++i)
        for (const char* title : titles)
            if (groups[i].m_Title == title && groups[i].m_MemberCount > 1)
                extra += (groups[i].m_MemberCount - 1) * PARTY_ROW_STEP;
    return extra;
}

} // namespace

CWeddingPartyChart::CWeddingPartyChart(const CArray<CWeddingPartyGroup>& brideGroups, int brideCount,
                                       const CArray<CWeddingPartyGroup>& groomGroups, int groomCount)
    : m_Bride(brideGroups), m_BrideCount(brideCount), m_Groom(groomGroups), m_GroomCount(groomCount)
{
}

const CWeddingPartyGroup* CWeddingPartyChart::GroupOf(int kind) const
{
    const CPartyRole* role = FindPartyRole(kind);
    if (!role)
        return nullptr;
    const CArray<CWeddingPartyGroup>& groups = role->m_Bride ? m_Bride : m_Groom;
    int count = role->m_Bride ? m_BrideCount : m_GroomCount;
    // Searching from the end makes the last group with the title win when a side holds it twice.
    for (int i = count - 1; i >= 0; --i)
        if (groups[i].m_Title == role->m_Title)
            return &groups[i];
    return nullptr;
}

int CWeddingPartyChart::MemberCount(int kind) const
{
    const CWeddingPartyGroup* group = GroupOf(kind);
    return group ? group->m_MemberCount : 0;
}

int CWeddingPartyChart::BoxHeight(int kind) const
{
    if (IsSingleRoleKind(kind))
        return 2 * PARTY_ROW_HEIGHT;
    // An empty list keeps room for one row: 0 or 1 member gives 17 + 18 + 1 = 36, 3 members give
    // 51 + 19 = 70.
    return std::max(MemberCount(kind), 1) * PARTY_ROW_STEP + PARTY_ROW_HEIGHT + 1;
}

int CWeddingPartyChart::PageBoysTop() const
{
    // One row step below the bridesmaids' box: with one bridesmaid 302 + 36 + 17 = 355.
    return PARTY_LIST_TOP + BoxHeight(9) + PARTY_ROW_STEP;
}

int CWeddingPartyChart::FlowerGirlsTop() const
{
    return PageBoysTop() + BoxHeight(11) + PARTY_ROW_STEP;
}

int CWeddingPartyChart::OtherMembersTop() const
{
    // Below whichever column ends lower, the flower girls on the bride's side or the groom's men
    // on the other.
    return std::max(FlowerGirlsTop() + BoxHeight(12) + PARTY_ROW_STEP, PARTY_LIST_TOP + BoxHeight(10) + PARTY_ROW_STEP);
}

CPartyBox CWeddingPartyChart::Box(int kind) const
{
    // A member-row code maps to its role, so a row's box is its role's box.
    if (kind > PARTY_MEMBER_KIND)
        kind -= PARTY_MEMBER_KIND;
    if (kind >= 1 && kind <= PARTY_SINGLE_ROLES)
        return SINGLE_BOXES[kind - 1];
    switch (kind) {
    case 9:
        return {BRIDE_LIST_X, PARTY_LIST_TOP, PARTY_LIST_WIDTH};
    case 10:
        return {GROOM_LIST_X, PARTY_LIST_TOP, PARTY_LIST_WIDTH};
    case 11:
        return {BRIDE_LIST_X, PageBoysTop(), PARTY_LIST_WIDTH};
    case 12:
        return {BRIDE_LIST_X, FlowerGirlsTop(), PARTY_LIST_WIDTH};
    case 13:
        return {BRIDE_LIST_X, OtherMembersTop(), PARTY_LIST_WIDTH};
    case 14:
        return {GROOM_LIST_X, OtherMembersTop(), PARTY_LIST_WIDTH};
    default:
        // A code outside 1 to 14 gives an empty box at the origin with no width.
        return {};
    }
}

CPartyChartHit CWeddingPartyChart::HitTest(CPoint point, int scroll, bool selecting) const
{
    CPartyChartHit hit;
    // Boxes are in chart coordinates, so the scroll is taken off to meet the window point; each
    // test covers one row's height.
    auto in = [&](const CPartyBox& box, int top) {
        return PointInRect(point.x, point.y, box.m_X, top - scroll, box.m_Width, PARTY_ROW_HEIGHT);
    };
    for (int kind = 1; kind <= PARTY_ROLE_COUNT; ++kind) {
        CPartyBox box = Box(kind);
        int n = MemberCount(kind);
        // Hits overwrite rather than return, so the role or row tested later wins where rectangles
        // touch.
        if (in(box, box.m_Y))
            hit = {kind, 0};
        if (IsSingleRoleKind(kind)) {
            if (in(box, box.m_Y + PARTY_ROW_HEIGHT))
                hit = {selecting && n == 0 ? kind : kind + PARTY_MEMBER_KIND, 0};
            continue;
        }
        // An empty list shows one blank row, which only a selection takes, as the heading.
        if (n == 0) {
            if (selecting && in(box, box.m_Y + PARTY_ROW_HEIGHT))
                hit = {kind, 0};
            continue;
        }
        // Row i lies at the heading's top + 18 + 17 x i, the list's own row step, and reports i as
        // the member's position.
        for (int i = 0; i < n; ++i)
            if (in(box, box.m_Y + PARTY_ROW_HEIGHT + PARTY_ROW_STEP * i))
                hit = {kind + PARTY_MEMBER_KIND, i};
    }
    return hit;
}

int CWeddingPartyChart::ContentHeight(const CArray<CWeddingPartyGroup>& brideGroups, int brideCount,
                                      const CArray<CWeddingPartyGroup>& groomGroups, int groomCount)
{
    // The bride column grows with three lists and the groom column with one; the larger growth
    // counts, then the larger of the two Other Party Members growths: with no list over one
    // member, 253 + 142 + 0 = 395.
    int a = 142 + Grown(brideGroups, brideCount, {"Bridesmaids", "Page Boy", "Flower Girl"});
    int b = 36 + Grown(groomGroups, groomCount, {"Groom's Men"});
    int ob = Grown(brideGroups, brideCount, {"Other Party Members"});
    int og = Grown(groomGroups, groomCount, {"Other Party Members"});
    return 253 + std::max(a, b) + std::max(ob, og);
}
