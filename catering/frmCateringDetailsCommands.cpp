// The catering screen's presses: its tool and caption buttons, the tab to
// the dietary requirements, choosing, deleting and moving items, and help.

#include "catering/CateringHelp.h"
#include "catering/frmCateringDetails.h"
#include "catering/frmCateringItemPopup.h"

#include "data/DatabaseRoutines.h"
#include "framework/CCateringTabs.h"
#include "framework/CScreenHistory.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"
#include "shell/frmHyperHelp.h"

#include <memory>
#include <utility>

namespace {

constexpr const char* kNotSaved = "Your change to the catering plan could not be saved.";

// The strips that keep the selection: the expand boxes and the scroll bar.
bool InKeepingStrip(CPoint point)
{
    return HitTestRect(point.x, point.y, CRect(22, 71, 46, 545)) ||
           HitTestRect(point.x, point.y, CRect(472, 71, 507, 545));
}

// One item's place in the list; throws CDbError.
void WriteMyIndex(int myIndex, int id)
{
    g_MainConnection.Execute(CString::Formatted("UPDATE CateringItems SET MyIndex=%i WHERE ID=%i", myIndex, id).ToUtf8());
}

} // namespace

void frmCateringDetails::OnElementClick(UINT flags, CPoint point)
{
    if (point.y > 25 && !InKeepingStrip(point)) {
        ClearSelection();
        SetItemButtons(-1);
    }
    HitTest(point);
    if (m_HitKind == kHitExpandBox) {
        m_Plan.m_Items[m_HitIndex].m_ExpandState = "CLICK";
        Invalidate(FALSE);
    }
    if (m_ToolButtons.IsHovered("Help")) {
        OpenHelp();
        return;
    }
    if (m_ToolButtons.IsHovered("UpTo"))
        CScreenHistory::RequestScreen(kScreenKey, "VENUESMENU", "RECEPTIONMENU");
    if (m_ToolButtons.IsHovered("Home"))
        CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN");
    if (CateringTabs::TabAt(point) == CateringTabs::kDietaryRequirements)
        CScreenHistory::RequestScreen(kScreenKey, CateringTabs::Tab(CateringTabs::kDietaryRequirements).m_ScreenKey);
    if (m_ToolButtons.IsHovered("Print"))
        PrintDetails();
    if (m_ToolButtons.IsHovered("PrintToFile"))
        PrintDetailsToFile();
    if (m_ToolButtons.IsHovered("AddCateringItem")) {
        AddItem();
        return;
    }
    if (m_ToolButtons.IsHovered("Edit")) {
        EditSelectedItem();
        return;
    }
    if (m_ToolButtons.IsHovered("Delete")) {
        DeleteSelectedItem();
        return;
    }
    int selected = SelectedIndex();
    if (m_ToolButtons.IsHovered("MoveUp") && selected > 0) {
        MoveItem(selected, -1);
        return;
    }
    if (m_ToolButtons.IsHovered("MoveDown") && selected >= 0 && selected < m_Plan.m_ItemCount - 1) {
        MoveItem(selected, +1);
        return;
    }
    if (m_HitKind == kHitItem) {
        ClearSelection();
        m_Plan.m_Items[m_HitIndex].m_Selected = true;
        SetItemButtons(m_HitIndex);
        m_ToolButtons.SetButtonDisabled("AddCateringItem", false);
    }
    Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

void frmCateringDetails::OnElementDoubleClick(UINT flags, CPoint point)
{
    HitTest(point);
    if (m_HitKind == kHitItem)
        EditSelectedItem();
    else
        OnElementClick(flags, point);
}

void frmCateringDetails::AddItem()
{
    auto popup = std::make_unique<frmAddCateringItem>(this);
    bool tutorial = m_HelpStage == 2;
    popup->m_TutorialMode = tutorial;
    popup->m_HelpStage = tutorial ? 1 : 0;
    if (popup->DoModal() != IDOK)
        return;
    LoadItems();
    m_PendingSelect = true;
    m_PendingSelectIndex = m_Plan.m_ItemCount - 1;
    if (m_HelpStage == 2)
        m_HelpStage = 3;
    Invalidate(FALSE);
}

void frmCateringDetails::EditSelectedItem()
{
    int index = -1;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i)
        if (m_Plan.m_Items[i].m_Selected)
            index = i;
    if (index < 0)
        return;
    auto popup = std::make_unique<frmEditCateringItem>(this);
    popup->m_ItemID = m_Plan.m_Items[index].m_ID;
    if (popup->DoModal() == IDOK)
        LoadItems();
    ClearSelection();
    if (index < m_Plan.m_ItemCount)
        m_Plan.m_Items[index].m_Selected = true;
    Invalidate(FALSE);
}

void frmCateringDetails::OpenHelp()
{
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

void frmCateringDetails::WriteListOrder(const CArray<CCateringItem>& items, int count)
{
    for (int j = 0; j < count; ++j)
        WriteMyIndex(j, items[j].m_ID);
}

bool frmCateringDetails::DeleteItem(int index)
{
    CArray<CCateringItem> remaining = m_Plan.m_Items;
    remaining.SetSize(m_Plan.m_ItemCount);
    int id = remaining[index].m_ID;
    remaining.RemoveAt(index);
    try {
        CDbTransaction transaction(g_MainConnection);
        g_MainConnection.Execute(CString::Formatted("DELETE FROM CateringItems WHERE ID=%i", id).ToUtf8());
        WriteListOrder(remaining, m_Plan.m_ItemCount - 1);
        transaction.Commit();
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        ShowNotice(this, kNotSaved);
        return false;
    }
    m_Plan.m_Items = std::move(remaining);
    --m_Plan.m_ItemCount;
    SetItemButtons(-1);
    m_ToolButtons.SetButtonDisabled("AddCateringItem", false);
    m_RelayoutPending = true;
    Invalidate(FALSE);
    return true;
}

bool frmCateringDetails::MoveItem(int index, int by)
{
    int other = index + by;
    if (index < 0 || other < 0 || other >= m_Plan.m_ItemCount)
        return false;
    CArray<CCateringItem> moved = m_Plan.m_Items;
    moved.SetSize(m_Plan.m_ItemCount);
    std::swap(moved[index], moved[other]);
    try {
        CDbTransaction transaction(g_MainConnection);
        auto storedIndex = [](int id) {
            CDbRecordset rs;
            rs.Open(g_MainConnection, "SELECT MyIndex FROM CateringItems WHERE ID=?", {id});
            if (rs.IsEOF())
                throw CDbError("the catering item is gone", 0);
            return ReadFieldInt(rs, "MyIndex");
        };
        int a = storedIndex(m_Plan.m_Items[index].m_ID);
        int b = storedIndex(m_Plan.m_Items[other].m_ID);
        if (a == b) {
            // Equal places cannot be exchanged: number the list afresh.
            WriteListOrder(moved, m_Plan.m_ItemCount);
        } else {
            WriteMyIndex(b, m_Plan.m_Items[index].m_ID);
            WriteMyIndex(a, m_Plan.m_Items[other].m_ID);
        }
        transaction.Commit();
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        ShowNotice(this, kNotSaved);
        return false;
    }
    m_Plan.m_Items = std::move(moved);
    SetItemButtons(other);
    Invalidate(FALSE);
    return true;
}
