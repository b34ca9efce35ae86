// The two-list mechanics of the guest pickers: the exchange sort, the move
// walk and the row under a point, over guest records and their row states.

#include "framework/CPickLists.h"
#include "plan/guests/CGuestRecord.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using GuestLists = CPickLists<CGuestRecord>;

CArray<CGuestRecord> Guests(std::initializer_list<std::pair<const char*, const char*>> names)
{
    CArray<CGuestRecord> list;
    int id = 1;
    for (const auto& [first, last] : names) {
        CGuestRecord g;
        g.m_ID = id++;
        g.m_FirstName = first;
        g.m_LastName = last;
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
    struct {
        CArray<CGuestRecord> list;
        const char* order;
    } cases[] = {
        {Guests({{"anna", "Smith"}, {"Zoe", "Smith"}}), "21"},                 // capitals first
        {Guests({{"Al", "Lee"}, {"Al", "Lee"}, {"Al", "Ames"}}), "321"},       // the exchange walks past equal keys
        {Guests({{"Émile", "Zola"}, {"z", "Zola"}, {"Bo", "O'Brien"}}), "321"}, // accents after z
    };
    for (auto& c : cases) {
        GuestLists::Sort(c.list);
        EXPECT_EQ(Ids(c.list), c.order);
    }
}

TEST(GuestLists, MovesTheShownSelectedEntriesInOrderAndClearsTheirFlags)
{
    CArray<CGuestRecord> left = Guests({{"C", "Cole"}, {"A", "Ames"}, {"B", "Bell"}, {"D", "Dean"}});
    CArray<CGuestRecord> right;
    CRowStates rows;
    for (int id : {1, 3, 4})
        rows.SetSelected(id, true);
    rows.SetHovered(1);
    rows.SetShown(4, false); // filtered out: stays
    EXPECT_EQ(GuestLists::Move(left, right, rows, true), 2);
    EXPECT_EQ(Ids(left), "24");
    EXPECT_EQ(Ids(right), "31"); // sorted: Bell, Cole
    EXPECT_FALSE(rows.IsSelected(1) || rows.IsSelected(3) || rows.IsHovered(1));
    EXPECT_TRUE(rows.IsSelected(4)) << "the entry that stayed keeps its selection";
    EXPECT_EQ(GuestLists::Move(right, left, rows, false), 2);
    EXPECT_EQ(Ids(left), "2314"); // Ames, Bell, Cole, then Dean
}

TEST(GuestLists, FindsTheRowUnderAContentPosition)
{
    CArray<CGuestRecord> list = Guests({{"A", "A"}, {"B", "B"}, {"C", "C"}});
    CRowStates rows;
    EXPECT_EQ(GuestLists::LayOut(list, rows, 15), 45);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows.Span(list[i].m_ID).m_Bottom, 15 * i + 14);
    rows.SetShown(list[1].m_ID, false); // hidden after the layout: its place finds nothing
    struct {
        int y, row;
    } cases[] = {{0, 0}, {14, 0}, {20, -1}, {30, 2}, {44, 2}, {45, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GuestLists::RowAt(list, rows, c.y), c.row) << c.y;
}

} // namespace
