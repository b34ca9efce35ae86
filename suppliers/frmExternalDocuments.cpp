// The external documents screen's set-up and its list: loading, taking in
// what the popups wrote, renaming, deleting and moving.

#include "suppliers/frmExternalDocuments.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CNotice.h"
#include "framework/CScreenArea.h"
#include "plan/documents/CDocumentChanges.h"
#include "shell/frmHyperHelp.h"
#include "suppliers/SiblingScreens.h"

namespace {

constexpr const char* FORM_NAME = "ExternalDocs";
constexpr COLORREF TOOL_TIP_COLOUR = RGB(255, 255, 200);

} // namespace

frmExternalDocuments::frmExternalDocuments(CWnd* parent)
    : frmSiblingList(parent, ESiblingTab::Documents, kScreenKey,
                     {"Edit", "AddDocument", "Delete", "OpenDocument", "MoveUp", "MoveDown"})
{
    // The screen's own element tips use the same colour passed to every tool button below.
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    // Room for ten categories up front; more still fit, as the vector just grows.
    m_Categories.reserve(10);
    // Binds each button key to its action; the keys match those that AddToolButtons creates.
    AddToolCommands();
}

frmExternalDocuments::~frmExternalDocuments() = default;

BOOL frmExternalDocuments::OnInitDialog()
{
    InitListFrame(FORM_NAME, "EXTERNAL DOCUMENTS", {53, 196, 232, 295});
    m_LayoutChanged = false;
    // Buttons are added only on the first set-up, so a repeated OnInitDialog does not add them
    // twice.
    if (!m_ElementsCreated)
        AddToolButtons();
    // The base set-up runs after the buttons exist and before they are enabled or greyed below.
    frmBase::OnInitDialog();
    m_ElementsCreated = true;

    // At start nothing is selected, so only adding a category is offered and the four buttons that
    // act on a selected row are greyed.
    EnableToolButton(*this, "AddCategory", true);
    for (const char* key : {"Edit", "Delete", "AddDocument", "OpenDocument"})
        EnableToolButton(*this, key, false);

    UpdateScrollRange();
    LoadSponsoredLinks("DOCUMENTS", 518, 39, 507);
    return TRUE;
}

// Each key here must also be bound in AddToolCommands and is enabled or greyed by key in the
// selection code.
void frmExternalDocuments::AddToolButtons()
{
    CToolButtonBar& bar = m_ToolButtons;
    bar.AddButton("AddCategory", 784, 783, 787, 60, 4, 41, 19, TOOL_TIP_COLOUR, "Add a category", this, 0);
    bar.AddButton("AddDocument", 793, 792, 796, 106, 4, 29, 19, TOOL_TIP_COLOUR,
                  "Add a document to the highlighted category", this, 0);
    bar.AddButton("Edit", 399, 397, 400, 140, 4, 24, 24, TOOL_TIP_COLOUR, "Edit", this, 0);
    bar.AddButton("Delete", 405, 403, 406, 165, 4, 26, 19, TOOL_TIP_COLOUR, "Delete", this, 0);
    bar.AddButton("OpenDocument", 822, 823, 824, 205, 4, 19, 19, TOOL_TIP_COLOUR, "Open the highlighted document",
                  this, 0);
    bar.AddButton("MoveUp", 445, 443, 441, 446, 444, 442, 240, 4, 25, 19, TOOL_TIP_COLOUR, "Move Category Up", this,
                  0);
    bar.AddButton("MoveDown", 451, 449, 452, 447, 450, 448, 266, 4, 23, 19, TOOL_TIP_COLOUR, "Move Category Down",
                  this, 0);
    bar.AddButton("Print", 860, 861, 860, 301, 4, 22, 19, TOOL_TIP_COLOUR, "Print External Documents List", this, 0);
    bar.AddButton("PrintToFile", 898, 897, 898, 327, 4, 38, 19, TOOL_TIP_COLOUR,
                  "Print External Documents List To Text File", this, 0);
    AddHelpButton(0, 0);
}

void frmExternalDocuments::OnDestroy()
{
    m_Categories.clear();
    frmBase::OnDestroy();
}

// --- the list

void frmExternalDocuments::LoadCategories()
{
    // Replaces the whole list with the stored rows, then places each block and recomputes the
    // scroll total from the new positions.
    m_Categories = ReadDocumentCategories();
    LayoutList();
    UpdateScrollRange();
}

void frmExternalDocuments::ReloadCategories()
{
    // The shown list is moved aside so the fresh read can be matched to it by ID rather than
    // position; a category not found in it keeps what the read gave it.
    const std::vector<CDocumentCategory> shown = std::move(m_Categories);
    LoadCategories();
    for (CDocumentCategory& category : m_Categories)
        for (const CDocumentCategory& before : shown) {
            if (before.m_ID != category.m_ID)
                continue;
            category.m_Expanded = before.m_Expanded;
            category.m_Selected = before.m_Selected;
            for (CDocumentEntry& document : category.m_Documents) {
                const int was = before.IndexOfDocument(document.m_ID);
                // A document not in the old list (was is -1) comes back unselected.
                document.m_Selected = was >= 0 && before.m_Documents[static_cast<size_t>(was)].m_Selected;
            }
        }
    // Laid out again because the restored expanded flags change block heights after LoadCategories
    // already placed them.
    LayoutList();
    UpdateScrollRange();
    // The buttons are set for the restored selection, or greyed if none survived.
    FollowSelection();
    Invalidate(FALSE);
}

void frmExternalDocuments::AppendNewDocuments(int categoryIndex)
{
    // An index outside the list does nothing.
    if (categoryIndex < 0 || categoryIndex >= CategoryCount())
        return;
    CDocumentCategory& category = m_Categories[static_cast<size_t>(categoryIndex)];
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT * FROM Documents WHERE CatID=? ORDER BY MyIndex", {category.m_ID});
    // A database error ends the read quietly; documents appended before it stay in the list.
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext()) {
            const int id = ReadFieldInt(*rows, "ID");
            // Documents already listed are skipped, so only rows added since are appended after
            // the existing ones; e.g. list IDs 4 and 7 with stored rows 4, 7 and 9 append only 9.
            if (category.IndexOfDocument(id) >= 0)
                continue;
            category.m_Documents.emplace_back().Set(id, ReadFieldString(*rows, "DocName"), CString(),
                                                    ReadFieldString(*rows, "DocPath"));
        }
    } catch (const CDbError&) {
    }
    // Set even when nothing new was read.
    m_LayoutChanged = true;
}

void frmExternalDocuments::AddCategoryToList(const CString& name, int id)
{
    // The new category joins at the end while no other row stays selected.
    ClearSelection();
    CDocumentCategory& category = m_Categories.emplace_back();
    category.m_ID = id;
    category.m_CatName = name;
    m_LayoutChanged = true;
}

void frmExternalDocuments::SetCategoryName(const CString& name, int categoryIndex)
{
    // An out-of-range index is ignored; only the shown name changes, since the rename popup
    // already stored it.
    if (categoryIndex >= 0 && categoryIndex < CategoryCount())
        m_Categories[static_cast<size_t>(categoryIndex)].m_CatName = name;
}

bool frmExternalDocuments::DeleteCategory(int categoryIndex)
{
    if (categoryIndex < 0 || categoryIndex >= CategoryCount())
        return false;
    // The database row goes first; on failure the list is untouched and false lets the caller show
    // the notice.
    if (!CDocumentChanges::RemoveCategory(m_Categories[static_cast<size_t>(categoryIndex)].m_ID))
        return false;
    m_Categories.erase(m_Categories.begin() + categoryIndex);
    // The buttons follow whatever is still selected, and grey when nothing is.
    FollowSelection();
    m_LayoutChanged = true;
    Invalidate(FALSE);
    return true;
}

bool frmExternalDocuments::DeleteDocument(int categoryIndex, int documentIndex)
{
    if (categoryIndex < 0 || categoryIndex >= CategoryCount())
        return false;
    CDocumentCategory& category = m_Categories[static_cast<size_t>(categoryIndex)];
    if (documentIndex < 0 || documentIndex >= category.DocumentCount())
        return false;
    if (!CDocumentChanges::RemoveDocument(category.m_Documents[static_cast<size_t>(documentIndex)].m_ID))
        return false;
    category.m_Documents.erase(category.m_Documents.begin() + documentIndex);
    FollowSelection();
    m_LayoutChanged = true;
    Invalidate(FALSE);
    return true;
}

bool frmExternalDocuments::MoveCategory(int categoryIndex, int direction)
{
    // Example: index 0 with direction -1 gives neighbour -1, so false and no write; the same holds
    // for the last index moving +1.
    const int neighbour = categoryIndex + direction;
    if (categoryIndex < 0 || categoryIndex >= CategoryCount() || neighbour < 0 || neighbour >= CategoryCount())
        return false;
    auto& list = m_Categories;
    if (!CDocumentChanges::MoveCategory(list[static_cast<size_t>(categoryIndex)].m_ID,
                                        list[static_cast<size_t>(neighbour)].m_ID, direction))
        return RefuseMove();
    // Swapped only after the plan accepted, so the list order matches the stored order.
    std::swap(list[static_cast<size_t>(categoryIndex)], list[static_cast<size_t>(neighbour)]);
    m_LayoutChanged = true;
    return true;
}

bool frmExternalDocuments::MoveDocument(int categoryIndex, int documentIndex, int direction)
{
    if (categoryIndex < 0 || categoryIndex >= CategoryCount())
        return false;
    auto& list = m_Categories[static_cast<size_t>(categoryIndex)].m_Documents;
    const int count = static_cast<int>(list.size());
    const int neighbour = documentIndex + direction;
    // Both the document and its neighbour must lie within the same category's documents; there is
    // no move across categories.
    if (documentIndex < 0 || documentIndex >= count || neighbour < 0 || neighbour >= count)
        return false;
    if (!CDocumentChanges::MoveDocument(list[static_cast<size_t>(documentIndex)].m_ID,
                                        list[static_cast<size_t>(neighbour)].m_ID, direction))
        return RefuseMove();
    std::swap(list[static_cast<size_t>(documentIndex)], list[static_cast<size_t>(neighbour)]);
    m_LayoutChanged = true;
    return true;
}

// Not stored (the list was stale) or not written: the list shows what the
// plan holds, and the couple is told.
bool frmExternalDocuments::RefuseMove()
{
    ReloadCategories();
    ShowNotice(this, CHANGE_NOT_SAVED);
    return false;
}

int frmExternalDocuments::IndexOfCategory(int id) const
{
    // Linear search by ID; -1 when no category has it.
    for (int i = 0; i < CategoryCount(); ++i)
        if (m_Categories[static_cast<size_t>(i)].m_ID == id)
            return i;
    return -1;
}

// --- layout and scrolling

void frmExternalDocuments::LayoutList()
{
    // Example: a collapsed block at 100 spans 100–126 and the next starts at 130; an expanded one
    // with two documents spans 100–178 (24 heading + 50 rows + 4), its rows at 124–146 and
    // 149–171, and the next block starts at 182.
    int y = 100;
    for (CDocumentCategory& category : m_Categories) {
        // Refreshed on each layout; the hit test offers the expand icon only when this is true.
        category.m_HasDocuments = category.DocumentCount() > 0;
        category.m_Top = y;
        if (category.m_Expanded) {
            category.m_Bottom = category.m_Top + 24 + 25 * category.DocumentCount() + 4;
            int rowTop = category.m_Top + 24;
            for (CDocumentEntry& document : category.m_Documents) {
                document.m_Top = rowTop;
                document.m_Bottom = rowTop + 22;
                rowTop = document.m_Bottom + 3;
            }
        } else {
            category.m_Bottom = category.m_Top + 26;
        }
        y = category.m_Bottom + 4;
    }
}

void frmExternalDocuments::UpdateScrollRange()
{
    // Height from the first block's top to the last one's bottom: blocks 100–126 and 130–156 give
    // 56, and an empty list gives 0; the offset is then clamped into the new range.
    m_ScrollTotal = m_Categories.empty() ? 0 : m_Categories.back().m_Bottom - m_Categories.front().m_Top;
    ClampScrollOffset();
    Invalidate(FALSE);
}

void frmExternalDocuments::ScrollToCategory(int index)
{
    if (index < 0 || index >= CategoryCount())
        return;
    // The block's heading and first row, not the whole block, come into view.
    const CDocumentCategory& category = m_Categories[static_cast<size_t>(index)];
    // List coordinates become screen ones by subtracting the scroll offset; the band to show ends
    // 47 below an expanded block's top and 28 below a collapsed one's.
    const int top = category.m_Top - m_ScrollOffset;
    ScrollToShow(top, top + (category.m_Expanded ? 47 : 28), 100, 531);
    ShowScrollRange();
    Invalidate(FALSE);
}
