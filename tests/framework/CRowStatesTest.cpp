// The row states a list screen keeps by record id: a reload in another
// order, rows gone and rows new, and a row that moves to another list.

#include "framework/CRowStates.h"

#include <gtest/gtest.h>

namespace {

using EBoxLook = CRowStates::EBoxLook;

TEST(RowStates, StateFollowsTheIdThroughAReloadAndNeverPassesToAnotherRow)
{
    CRowStates rows;
    // Rows 10, 20, 30 as first loaded: 10 selected, 20 expanded and under
    // the pointer, 30 hidden with its box pressed.
    rows.SetSelected(10, true);
    rows.SetExpanded(20, true);
    rows.SetHovered(20);
    rows.SetShown(30, false);
    rows.SetBoxLook(30, EBoxLook::Pressed);
    rows.SetSpan(30, 100, 169);

    // The reload brings 30, 10 and a new 40; 20 is gone.
    rows.KeepOnly({30, 40, 10});
    EXPECT_TRUE(rows.IsSelected(10));
    EXPECT_FALSE(rows.IsShown(30));
    EXPECT_EQ(rows.BoxLook(30), EBoxLook::Pressed);
    EXPECT_EQ(rows.Span(30).m_Bottom, 169);
    EXPECT_EQ(rows.HoveredId(), CRowStates::kNoRow) << "the row under the pointer went";

    // A later row that takes the gone row's id, and the new one, start plain.
    rows.KeepOnly({10, 20, 30, 40});
    for (int id : {20, 40}) {
        EXPECT_FALSE(rows.IsSelected(id) || rows.IsExpanded(id) || rows.IsHovered(id)) << id;
        EXPECT_TRUE(rows.IsShown(id)) << id;
        EXPECT_EQ(rows.BoxLook(id), EBoxLook::Normal) << id;
        EXPECT_EQ(rows.Span(id).m_Top, 0) << id;
    }
}

TEST(RowStates, ARowThatMovesLeavesItsSelectionAndHoverAndKeepsTheRest)
{
    CRowStates rows;
    EXPECT_TRUE(rows.SetHovered(7));
    EXPECT_FALSE(rows.SetHovered(7)) << "no change to report";
    EXPECT_TRUE(rows.ToggleSelected(7));
    rows.SetSelected(8, true);
    rows.SetExpanded(7, true);
    rows.SetShown(7, false);
    rows.LetGo(7);
    EXPECT_FALSE(rows.IsSelected(7));
    EXPECT_EQ(rows.HoveredId(), CRowStates::kNoRow);
    EXPECT_TRUE(rows.IsExpanded(7));
    EXPECT_FALSE(rows.IsShown(7));
    EXPECT_TRUE(rows.IsSelected(8)) << "another row keeps its selection";
    EXPECT_FALSE(rows.IsHovered(CRowStates::kNoRow)) << "no row is the row under nothing";
}

} // namespace
