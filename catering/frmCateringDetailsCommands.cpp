// The catering screen's presses: its tool and caption buttons, the tab to
// the dietary requirements, choosing, deleting and moving items, and help.

#include "catering/CateringHelp.h"
#include "catering/frmCateringDetails.h"
#include "catering/frmCateringItemPopup.h"

#include "framework/CScreenHistory.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "plan/catering/CCateringItemOrder.h"
#include "shell/frmHyperHelp.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// This one message serves every failed write in DeleteItem and MoveItem.
constexpr const char* kNotSaved = "Your change to the catering plan could not be saved.";

// The strips that keep the selection: the expand boxes and the scroll bar.
bool InKeepingStrip(CPoint point)
{
    // The two strips are x 22 to 46 and x 472 to 507, from y 71 to 545. A click inside either one
    // leaves the selection as it was.
    return HitTestRect(point.x, point.y, CRect(22, 71, 46, 545)) ||
           HitTestRect(point.x, point.y, CRect(472, 71, 507, 545));
}

} // namespace

void frmCateringDetails::AddToolCommands()
{
    // The move commands ask for the selected index and the item count when the button is pressed,
    // not when the commands are built.
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(kScreenKey, "VENUESMENU", "RECEPTIONMENU"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .Add("Print", [this] { PrintDetails(); })
        .Add("PrintToFile", [this] { PrintDetailsToFile(); })
        .AddLast("AddCateringItem", [this] { AddItem(); })
        .AddLast("Edit", [this] { EditSelectedItem(); })
        .AddLast("Delete", [this] { DeleteSelectedItem(); })
        .AddListMoves([this] { return SelectedIndex(); }, [this] { return m_Plan.m_ItemCount; },
                      [this](int index, int step) { MoveItem(index, step); });
}

void frmCateringDetails::OnElementClick(UINT flags, CPoint point)
{
    // Any click below y 25 outside the keeping strips clears the selection first, and a click on
    // an item reselects it further down. The tool buttons sit between y 2 and 24, so pressing one
    // keeps the selection for its command.
    if (point.y > 25 && !InKeepingStrip(point)) {
        ClearSelection();
        SetItemButtons(-1);
    }
    HitTest(point);
    if (m_HitKind == EHit::ExpandBox) {
        m_Rows.SetBoxLook(m_Plan.m_Items[m_HitIndex].m_ID, CRowStates::EBoxLook::Pressed);
        Invalidate(FALSE);
    }
    // The tabs and the tool buttons never share a point.
    m_Tabs.Press(point, kScreenKey);
    // When a tool command takes the press, the function returns here, skipping item selection and
    // the base class's click.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    if (m_HitKind == EHit::Item) {
        ClearSelection();
        m_Rows.SetSelected(m_Plan.m_Items[m_HitIndex].m_ID, true);
        SetItemButtons(m_HitIndex);
        m_ToolButtons.SetButtonDisabled("AddCateringItem", false);
    }
    Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

void frmCateringDetails::OnElementDoubleClick(UINT flags, CPoint point)
{
    // The first click of a double-click has already selected the item, so the edit opens on it. A
    // double-click anywhere else acts as a single click.
    HitTest(point);
    if (m_HitKind == EHit::Item)
        EditSelectedItem();
    else
        OnElementClick(flags, point);
}

void frmCateringDetails::AddItem()
{
    auto popup = std::make_unique<frmAddCateringItem>(this);
    // Help stage 2 opens the popup in tutorial mode at its own stage 1. Only a confirmed add moves
    // the screen on to stage 3.
    bool tutorial = m_HelpStage == 2;
    popup->m_TutorialMode = tutorial;
    popup->m_HelpStage = tutorial ? 1 : 0;
    if (popup->DoModal() != IDOK)
        return;
    LoadItems();
    m_PendingSelect = true;
    // The last index is marked for selection, as the place the reloaded list gives the new item.
    m_PendingSelectIndex = m_Plan.m_ItemCount - 1;
    if (m_HelpStage == 2)
        m_HelpStage = 3;
    Invalidate(FALSE);
}

void frmCateringDetails::EditSelectedItem()
{
    int index = -1;
    // This takes the last selected item, unlike SelectedIndex, which takes the first.
    for (int i = 0; i < m_Plan.m_ItemCount; ++i)
        if (m_Rows.IsSelected(m_Plan.m_Items[i].m_ID))
            index = i;
    if (index < 0)
        return;
    const int id = m_Plan.m_Items[index].m_ID;
    auto popup = std::make_unique<frmEditCateringItem>(this);
    popup->m_ItemID = id;
    if (popup->DoModal() == IDOK)
        LoadItems();
    // The edited item stays the one selected, wherever the reload put it.
    ClearSelection();
    m_Rows.SetSelected(id, true);
    m_Rows.KeepOnly(ShownItemIds());
    SetItemButtons(SelectedIndex());
    Invalidate(FALSE);
}

void frmCateringDetails::OpenHelp()
{
    // The help window is created with new and is not deleted here. The pairs are added in table
    // order.
    auto* help = new frmHyperHelp(nullptr);
    for (const CCateringHelpPair& pair : kCateringHelp)
        help->AddQuestion(pair.m_Question, pair.m_Answer);
    help->Open();
}

void frmCateringDetails::DeleteSelectedItem()
{
    int index = SelectedIndex();
    if (index < 0)
        return;
    frmConfirm confirm(this);
    confirm.m_Message = "Do you wish to remove the catering item '" + m_Plan.m_Items[index].m_Name + "'?";
    if (confirm.DoModal() == IDOK)
        DeleteItem(index);
}

bool frmCateringDetails::DeleteItem(int index)
{
    if (index < 0 || index >= m_Plan.m_ItemCount)
        return false;
    // The stored removal comes first, and the list in memory changes only after it succeeds. On
    // failure, one notice shows and nothing else changes.
    if (!CCateringItemOrder::Remove(m_Plan.m_Items[index].m_ID)) {
        ShowNotice(this, kNotSaved);
        return false;
    }
    // The copy is trimmed to the item count before the item is removed, so the array and the count
    // stay in step. For example, deleting index 1 of 5 items leaves 4, and the old items 2 to 4
    // move to indices 1 to 3.
    CArray<CCateringItem> remaining = m_Plan.m_Items;
    remaining.SetSize(m_Plan.m_ItemCount);
    remaining.RemoveAt(index);
    m_Plan.m_Items = std::move(remaining);
    --m_Plan.m_ItemCount;
    m_Rows.KeepOnly(ShownItemIds());
    LayOutBoxes();
    SetItemButtons(-1);
    m_ToolButtons.SetButtonDisabled("AddCateringItem", false);
    m_RelayoutPending = true;
    Invalidate(FALSE);
    return true;
}

bool frmCateringDetails::MoveItem(int index, int by)
{
    int other = index + by;
    // For example, moving the last of 4 items down gives other = 4, which is out of range, so
    // nothing moves and false is returned.
    if (index < 0 || other < 0 || other >= m_Plan.m_ItemCount)
        return false;
    if (!CCateringItemOrder::Move(m_Plan.m_Items[index].m_ID, m_Plan.m_Items[other].m_ID, by)) {
        // The list shows what the plan holds; the item stays chosen wherever it stands.
        LoadItems();
        Invalidate(FALSE);
        ShowNotice(this, kNotSaved);
        return false;
    }
    // The two items are swapped in a trimmed copy, which then replaces the plan's array.
    CArray<CCateringItem> moved = m_Plan.m_Items;
    moved.SetSize(m_Plan.m_ItemCount);
    std::swap(moved[index], moved[other]);
    m_Plan.m_Items = std::move(moved);
    // The pointer stays over the place, not the item that left it.
    const int hereId = m_Plan.m_Items[index].m_ID;
    const int thereId = m_Plan.m_Items[other].m_ID;
    if (m_Rows.IsHovered(hereId) || m_Rows.IsHovered(thereId))
        m_Rows.SetHovered(m_Rows.IsHovered(hereId) ? thereId : hereId);
    LayOutBoxes();
    // The selection is kept by id, so it follows the item to its new place, and the buttons are
    // set for that place.
    SetItemButtons(other);
    Invalidate(FALSE);
    return true;
}
