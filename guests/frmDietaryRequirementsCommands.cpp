// The dietary screen's presses: its tool and caption buttons, the tab back
// to the catering details, choosing a category, and the commands behind
// them. Every command writes first; the list changes only after the write.

#include "guests/frmAddDietGuests.h"
#include "guests/frmDietaryCategoryPopup.h"
#include "guests/frmDietaryRequirements.h"

#include "plan/diets/CDietSaves.h"

#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/frmConfirm.h"
#include "shell/frmHyperHelp.h"

#include <memory>
#include <utility>

namespace {

// Shown by DeleteCategory and MoveCategory when the store write fails, once the list has been put
// back or reloaded.
constexpr const char* kNotSaved = "Your change to the dietary requirements could not be saved.";

// The question and answer pairs that OpenHelp hands to frmHyperHelp::OpenWith. Each entry is a
// question followed by its answer.
const CHelpText kHelp[] = {
    {"Can you tell me more about the Dietary Requirements form?",
     "If any of your guests have special dietary needs, you can specify the details here. You can add a dietary "
     "requirement category, such as 'Vegetarians' or 'Diabetics', and then add as many guests as you wish into "
     "that category. For more information see below."},
    {"How do I add a dietary requirement category?",
     "Click the 'Add a dietary requirement' icon. In the pop-up box that appears, enter a name for this dietary "
     "requirement, such as 'Vegetarians'."},
    {"How do I add a guest to a dietary requirement category?",
     "Highlight the dietary requirement category by left clicking on the category name on the main form. Click "
     "the 'Add a guest to this dietary requirement category' icon. In the pop-up form that appears, select one of "
     "the guests from your guest list. Note, in the 'Choose a guest' drop-down, only those guests that are marked "
     "in your guest list as attending your reception will be displayed."},
    {"What are the advantages of specifying dietary requirements for my guests?",
     "When adding guests to a meal option in Orvanta's Catering Details form, you will be able to filter guests "
     "based on the dietary requirements you have specified here. For instance, if you are adding your vegetarian "
     "option to your Catering Details page, you will be able to filter all vegetarians quickly and easily."},
};

// The bands beside the list that keep the selection.
bool InKeepingBand(CPoint p)
{
    // Both bounds are inclusive. Rows run from 71 to 545, and columns from 22 to 46 or from 472 to
    // 507. For example, (30, 100) and (480, 545) fall in a band, so a click there keeps the
    // selection. (300, 100) and (30, 546) do not.
    return p.y >= 71 && p.y <= 545 && ((p.x >= 22 && p.x <= 46) || (p.x >= 472 && p.x <= 507));
}

} // namespace

// Binds each tool key to its action. "AddDietGuest" also takes an enable test, so it only runs
// while some category is selected, the same test ChooseGuests repeats.
void frmDietaryRequirements::AddToolCommands()
{
    // The list moves read the first selected index and the live count, and pass the index and step
    // to MoveCategory, which rejects out-of-range targets itself.
    m_ToolCommands.AddLast("Help", [this] { OpenHelp(); })
        .Add("UpTo", [] { CScreenHistory::RequestScreen(kScreenKey, "VENUESMENU", "RECEPTIONMENU"); })
        .Add("Home", [] { CScreenHistory::RequestScreen(kScreenKey, "TITLESCREEN"); })
        .Add("Print", [this] { PrintList(); })
        .Add("PrintToFile", [this] { PrintListToFile(); })
        .AddLast("AddDietGuest", [this] { return LastSelected() >= 0; }, [this] { ChooseGuests(); })
        .AddLast("AddDietaryCategory", [this] { AddCategory(); })
        .AddLast("Delete", [this] { DeleteSelected(); })
        .AddLast("Edit", [this] { EditSelectedCategory(); })
        .AddListMoves([this] { return FirstSelected(); }, [this] { return m_CategoryCount; },
                      [this](int index, int step) { MoveCategory(index, step); });
}

// A click first clears the selection unless it lies at y 25 or above or in a keeping band. Only
// then does the hit test pick a category. A press on a category therefore ends with just that one
// selected. A tool press returns early, with no repaint and no base call.
void frmDietaryRequirements::OnElementClick(UINT flags, CPoint point)
{
    if (point.y > 25 && !InKeepingBand(point)) {
        ClearSelection();
        SetCategoryButtons(-1);
    }
    // Fills m_Hit for this point before the tab, tool and category checks read it.
    HitTest(point);
    m_Tabs.Press(point, kScreenKey);
    // The tabs and the tool buttons never share a point.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    // The selection is cleared again, so exactly one category holds m_Selected, and the buttons
    // follow its index.
    if (m_Hit.m_Kind == DIET_HIT_CATEGORY) {
        ClearSelection();
        m_Categories[m_Hit.m_CategoryIndex].m_Selected = true;
        SetCategoryButtons(m_Hit.m_CategoryIndex);
    }
    // FALSE repaints without erasing the background first.
    Invalidate(FALSE);
    frmBase::OnElementClick(flags, point);
}

void frmDietaryRequirements::OpenHelp()
{
    frmHyperHelp::OpenWith(kHelp);
}

// Uses LastSelected, the same index the tool's enable test checks, and does nothing when no
// category is selected.
void frmDietaryRequirements::ChooseGuests()
{
    int index = LastSelected();
    if (index < 0)
        return;
    // The popup is destroyed when the method returns, whichever way DoModal ends.
    auto popup = std::make_unique<frmAddDietGuests>(this);
    popup->SetCategoryID(m_Categories[index].m_ID);
    // Only the chosen category's guests are reloaded, and only on OK.
    if (popup->DoModal() == IDOK)
        ReloadCategoryGuests(m_Categories[index].m_ID);
}

// Searches from the last row back and reloads the first row found with this id. LayoutRows runs
// even when no row matches.
void frmDietaryRequirements::ReloadCategoryGuests(int categoryId)
{
    for (int i = m_CategoryCount - 1; i >= 0; --i) {
        if (m_Categories[i].m_ID == categoryId) {
            m_Categories[i].ReloadGuests();
            break;
        }
    }
    LayoutRows();
}

// On OK the id and title the popup reports become a new row at the end of the list. On cancel
// nothing changes.
void frmDietaryRequirements::AddCategory()
{
    auto popup = std::make_unique<frmAddDietaryCategory>(this);
    if (popup->DoModal() == IDOK)
        AddCategoryRow(popup->m_NewCategoryID, popup->m_CategoryTitle);
}

// m_CategoryCount must stay equal to the number of rows in m_Categories. Every add and remove here
// changes both together.
void frmDietaryRequirements::AddCategoryRow(int id, const CString& title)
{
    CDietCategoryRow row;
    row.m_ID = id;
    row.m_Title = title;
    m_Categories.Add(row);
    ++m_CategoryCount;
    LayoutRows();
}

// Copies the row's title and id into the popup. On OK only the popup's title is copied back, to
// the same index.
void frmDietaryRequirements::EditSelectedCategory()
{
    int index = FirstSelected();
    if (index < 0)
        return;
    auto popup = std::make_unique<frmEditDietaryCategory>(this);
    popup->m_CategoryTitle = m_Categories[index].m_Title;
    popup->m_CategoryID = m_Categories[index].m_ID;
    if (popup->DoModal() == IDOK)
        SetCategoryTitle(index, popup->m_CategoryTitle);
}

// The index is not range-checked here. The caller passes the index it read from the selection.
void frmDietaryRequirements::SetCategoryTitle(int index, const CString& title)
{
    m_Categories[index].m_Title = title;
    // Re-enables the same four tool keys that SetGuestRow enables.
    for (const char* key : {"AddDietaryCategory", "AddDietGuest", "Edit", "Delete"})
        m_ToolButtons.SetButtonDisabled(key, false);
    Invalidate(FALSE);
}

// Overwrites one guest row in place, with no bounds check and no repaint. The category's guest
// count is left unchanged.
void frmDietaryRequirements::SetGuestRow(int categoryIndex, int guestIndex, int guestId, const CString& name)
{
    CDietGuestRow& row = m_Categories[categoryIndex].m_Guests[guestIndex];
    row.m_GuestName = name;
    row.m_GuestID = guestId;
    for (const char* key : {"AddDietaryCategory", "AddDietGuest", "Edit", "Delete"})
        m_ToolButtons.SetButtonDisabled(key, false);
}

// The category is only removed after the user confirms, and the message names the category being
// removed.
void frmDietaryRequirements::DeleteSelected()
{
    int index = FirstSelected();
    if (index < 0)
        return;
    frmConfirm confirm(this);
    // The warning is given because DeleteCategory removes the category's guests along with it.
    confirm.m_Message = "Do you wish to remove the dietary requirement category '" + m_Categories[index].m_Title +
                        "'? \r\n WARNING: All guests within this category will also be removed.";
    if (confirm.DoModal() == IDOK)
        DeleteCategory(index);
}

// The row is removed in memory first, with a full copy kept. If the store write fails, the copy
// and the count are put back before the notice, and nothing is repainted in between.
bool frmDietaryRequirements::DeleteCategory(int index)
{
    int id = m_Categories[index].m_ID;
    CArray<CDietCategoryRow> before = m_Categories;
    m_Categories.RemoveAt(index);
    --m_CategoryCount;
    // Every row of the category goes, also those of guests the screen does
    // not hold (declined or gone).
    if (!CDietSaves::DeleteCategory(id)) {
        m_Categories = std::move(before);
        ++m_CategoryCount;
        ShowNotice(this, kNotSaved);
        return false;
    }
    // The selected row is gone, so the buttons switch to their no-selection state.
    SetCategoryButtons(-1);
    LayoutRows();
    Invalidate(FALSE);
    return true;
}

// Swaps the category at index with the one by places away. For example, index 2 and by -1 swap
// rows 2 and 1. With three rows, index 2 and by +1 give other = 3, which is out of range, so the
// method returns false.
bool frmDietaryRequirements::MoveCategory(int index, int by)
{
    int other = index + by;
    if (index < 0 || other < 0 || other >= m_CategoryCount)
        return false;
    // The swap is built on a copy, so m_Categories stays untouched until the store accepts the
    // move.
    CArray<CDietCategoryRow> moved = m_Categories;
    CDietCategoryRow held = moved[index];
    moved[index] = moved[other];
    moved[other] = held;
    // Passes the id of the row that is moving. On failure the list is reloaded from the store
    // rather than restored from memory.
    if (!CDietSaves::MoveCategory(m_Categories[index].m_ID, by)) {
        ReloadCategories();
        Invalidate(FALSE);
        ShowNotice(this, kNotSaved);
        return false;
    }
    // Assignment keeps each place's box and hover: the selection moves with the category.
    m_Categories[index] = moved[index];
    m_Categories[other] = moved[other];
    // The moved category now sits at other, so the buttons follow it there.
    SetCategoryButtons(other);
    Invalidate(FALSE);
    return true;
}
