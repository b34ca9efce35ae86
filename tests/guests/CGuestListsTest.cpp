// The two-list mechanics of the guest pickers: the exchange sort, the move
// walk and the row under a point.

#include "plan/guests/CGuestLists.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Ids run 1, 2, 3 in the order given and every entry is shown, so Ids() spells out the order after
// a sort or move.
CArray<CGuestRecord> Guests(std::initializer_list<std::pair<const char*, const char*>> names)
{
    CArray<CGuestRecord> list;
    int id = 1;
    for (const auto& [first, last] : names) {
        CGuestRecord g;
        g.m_ID = id++;
        g.m_FirstName = first;
        g.m_LastName = last;
        g.m_Shown = true;
        list.Add(g);
    }
    return list;
}

CString Ids(const CArray<CGuestRecord>& list)
{
    CString ids;
    for (const CGuestRecord& g : list)
        ids += CString::Formatted("%i", g.m_ID);
    return ids;
}

TEST(GuestLists, SortsByLastThenFirstNameByteByByte)
{
    // The comparison is by bytes, so "Zoe" sorts before "anna" because capitals have lower codes,
    // and "Émile" sorts after "z" because its first byte lies above 'z'. Among the equal "Al Lee"
    // keys, the later entry comes out first.
    struct {
        CArray<CGuestRecord> list;
        const char* order;
    } cases[] = {
        {Guests({{"anna", "Smith"}, {"Zoe", "Smith"}}), "21"},                 // capitals first
        {Guests({{"Al", "Lee"}, {"Al", "Lee"}, {"Al", "Ames"}}), "321"},       // the exchange walks past equal keys
        {Guests({{"Émile", "Zola"}, {"z", "Zola"}, {"Bo", "O'Brien"}}), "321"}, // accents after z
    };
    for (auto& c : cases) {
        CGuestLists::Sort(c.list);
        EXPECT_EQ(Ids(c.list), c.order);
    }
}

TEST(GuestLists, MovesTheShownSelectedEntriesInOrderAndClearsTheirFlags)
{
    CArray<CGuestRecord> left = Guests({{"C", "Cole"}, {"A", "Ames"}, {"B", "Bell"}, {"D", "Dean"}});
    CArray<CGuestRecord> right;
    left[0].m_Selected = left[2].m_Selected = left[3].m_Selected = true;
    left[0].m_Hover = true;
    left[3].m_Shown = false; // filtered out: stays
    // Only the shown, selected entries Cole (1) and Bell (3) move. Dean (4) is filtered out and
    // stays, and the right list comes out sorted with its flags cleared.
    EXPECT_EQ(CGuestLists::Move(left, right, true), 2);
    EXPECT_EQ(Ids(left), "24");
    EXPECT_EQ(Ids(right), "31"); // sorted: Bell, Cole
    EXPECT_FALSE(right[0].m_Selected || right[1].m_Selected || right[1].m_Hover);
    // The call with false moves both entries back, even though their selection was cleared, and
    // the left list comes out sorted by last name.
    EXPECT_EQ(CGuestLists::Move(right, left, false), 2);
    EXPECT_EQ(Ids(left), "2314"); // Ames, Bell, Cole, then Dean
}

TEST(GuestLists, FindsTheRowUnderAContentPosition)
{
    CArray<CGuestRecord> list = Guests({{"A", "A"}, {"B", "B"}, {"C", "C"}});
    for (int i = 0; i < 3; ++i) {
        list[i].m_ListTop = 15 * i;
        list[i].m_ListBottom = 15 * i + 14;
    }
    list[1].m_Shown = false;
    struct {
        int y, row;
    } cases[] = {{0, 0}, {14, 0}, {20, -1}, {30, 2}, {44, 2}, {45, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CGuestLists::RowAt(list, c.y), c.row) << c.y;
}

} // namespace
