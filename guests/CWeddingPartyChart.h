#pragma once
// Where the wedding party chart puts each role's box, in chart coordinates
// (the window's y plus the scroll offset): the eight single roles at fixed
// places, the lists growing with their members, the lower boxes pushed
// down by the lists above them. The paint, the hover and the selection all
// take their boxes from here.

#include "guests/CWeddingPartyGroup.h"

#include "platform/text/CArray.h"
#include "platform/types/WinTypes.h"

constexpr int PARTY_ROW_HEIGHT = 18; // a heading or a name row
constexpr int PARTY_ROW_STEP = 17;   // rows of a list share their border line
constexpr int PARTY_LIST_WIDTH = 205;
constexpr int PARTY_LIST_TOP = 302;   // the bridesmaids and the groom's men
constexpr int PARTY_VIEW_HEIGHT = 415; // the part of the chart that shows at once

// A box or row under a point: the code (0 none, 1 to 14 a heading, 21 to 34
// a name row) and, for a list's row, the member's position.
struct CPartyChartHit {
    int m_Kind = 0;
    int m_Index = 0;
};

struct CPartyBox {
    int m_X = 0;
    int m_Y = 0;     // the heading's top
    int m_Width = 0;
};

class CWeddingPartyChart {
public:
    CWeddingPartyChart(const CArray<CWeddingPartyGroup>& brideGroups, int brideCount,
                       const CArray<CWeddingPartyGroup>& groomGroups, int groomCount);

    // The group a role shows: the last of its side with the role's title;
    // null when the side has none.
    const CWeddingPartyGroup* GroupOf(int kind) const;
    // The members a role's box counts (0 when its group is missing).
    int MemberCount(int kind) const;
    // Heading and name rows: 36 for a single role, max(n, 1) x 17 + 19 for a list.
    int BoxHeight(int kind) const;
    CPartyBox Box(int kind) const;
    int PageBoysTop() const;
    int FlowerGirlsTop() const;
    int OtherMembersTop() const;

    // The box or row under the point at scroll offset S. The hover takes a
    // single role's name row whether or not it is filled and no empty row of
    // a list; a selection takes an empty name row or empty list row as the
    // role's heading. Edges count, and a later box wins a shared edge.
    CPartyChartHit HitTest(CPoint point, int scroll, bool selecting) const;

    // From the title box's top to the bottom of the lower "Other Party
    // Members" box: 395 when no list has more than one member.
    static int ContentHeight(const CArray<CWeddingPartyGroup>& brideGroups, int brideCount,
                             const CArray<CWeddingPartyGroup>& groomGroups, int groomCount);

private:
    const CArray<CWeddingPartyGroup>& m_Bride;
    int m_BrideCount;
    const CArray<CWeddingPartyGroup>& m_Groom;
    int m_GroomCount;
};
