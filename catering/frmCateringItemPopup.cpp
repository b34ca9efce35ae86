// The catering item popups: fields by charge type, the guests and meal
// options they load, the checks of the accept and the row it writes.

#include "catering/frmCateringItemPopup.h"

#include "plan/catering/CCateringItem.h"
#include "plan/catering/CChosenGuests.h"
#include "plan/guests/CGuestReads.h"
#include "data/DatabaseRoutines.h"
#include "framework/CNotice.h"
#include "data/CMoney.h"
#include "textbox/CNumberEntry.h"

#include <climits>

namespace {

// One choice in the Charged drop-down: its text, the key stored as Type, its one or two boxes
// (nullptr where there is no second), and the labels shown with it.
struct CChargeType {
    const char* m_Text;    // the drop-down's text
    const char* m_Key;     // written into Type
    const char* m_Boxes[2]; // the first box shows whether the type is on screen
    // Indexes into kLabels; Per Glass, for example, shows 6 and 7.
    std::initializer_list<int> m_Labels;
};

// CreateElements adds these texts to the drop-down in this order. For Per Table the first box is
// the count, which is why PriceBoxOf has a case for it.
const CChargeType kChargeTypes[] = {
    {"Per Head", CCateringItem::kPerHead, {"Price", nullptr}, {4, 12}},
    {"Per Bottle", CCateringItem::kPerBottle, {"PricePerBottle", "NumBottles"}, {10, 11}},
    {"Per Glass", CCateringItem::kPerGlass, {"PricePerGlass", "NumGlasses"}, {6, 7}},
    {"Per Table", CCateringItem::kPerTable, {"ItemsPerTable", "PricePerTableItem"}, {2, 3}},
    {"Per Unit", CCateringItem::kPerUnit, {"PricePerUnit", "NumUnits"}, {8, 9}},
    {"One Off Cost", CCateringItem::kOneOffCost, {"OneOffCost", nullptr}, {5}},
};

// Every type-specific box, all of which HideChargeTypeFields hides; SpecifyGuests is among them.
const char* const kChargeBoxes[] = {"OneOffCost", "ItemsPerTable", "PricePerTableItem", "Price", "NumGlasses",
                                    "PricePerGlass", "PricePerUnit", "NumUnits", "PricePerBottle", "NumBottles",
                                    "SpecifyGuests"};

// Labels 0 and 1 always show; 2 to 12 show only with the types that list them.
const char* const kLabels[13] = {"Item Name:", "Charged:", "Items Per Table:", "Price Per Item:", "Price Per Head:",
                                 "Cost:", "Number of Glasses:", "Price Per Glass:", "Number of Units:",
                                 "Price Per Unit:", "Number of Bottles:", "Price Per Bottle:",
                                 "If this item is a main meal, specify here:"};
// The y of each label, by index. Types share y 123 and 145, since only one type's labels show at a
// time.
const int kLabelY[13] = {80, 101, 123, 145, 452, 123, 123, 145, 123, 145, 123, 145, 474};

// A text box off screen is not painted, pressed or reached by Tab; its text stays.
void ShowBox(CTextBox& box, bool shown)
{
    box.m_Enabled = shown ? 1 : 0;
    box.m_Visible = shown ? 1 : 0;
}

const CChargeType* ChargeTypeOf(const CString& text)
{
    // Matched on the drop-down text, not the key. Empty or unknown text gives nullptr.
    for (const CChargeType& type : kChargeTypes)
        if (text == type.m_Text)
            return &type;
    return nullptr;
}

// The box that holds the type's price.
const char* PriceBoxOf(const CChargeType& type)
{
    // Per Table's first box is ItemsPerTable, so its price is named here; for Per Glass,
    // m_Boxes[0] is already PricePerGlass.
    const CString key = type.m_Key;
    if (key == CCateringItem::kPerHead)
        return "Price";
    if (key == CCateringItem::kPerTable)
        return "PricePerTableItem";
    return type.m_Boxes[0];
}

const char* const kTooLarge = "Please enter a smaller number, or click 'Cancel'";

} // namespace

// A count typed in a digits box: empty is 0. A count that is not whole (a
// pasted 12,5) or does not fit is refused with a notice; false then.
bool frmCateringItemPopup::ParseCount(const CString& text, int& count)
{
    if (text.IsEmpty()) {
        count = 0;
        return true;
    }
    // A leading minus is refused on its own check, as well as any text IsWhole rejects.
    if (!CNumberEntry::IsWhole(text) || text.Left(1) == "-")
        return Refuse(CNumberEntry::WHOLE_ONLY);
    long long value = 0;
    // Digits are added into a long long, and parsing stops at the first digit that takes the value
    // past INT_MAX. "2147483648" is refused at its last digit, and a long run of digits never
    // overflows value.
    for (int i = 0; i < text.GetLength(); ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > INT_MAX)
            return Refuse(kTooLarge);
    }
    count = static_cast<int>(value);
    return true;
}

// A price as the user typed it, in their decimal separator: one amount
// within the money range, read in the C locale. Refused with a notice
// otherwise; false then.
bool frmCateringItemPopup::ReadPrice(const CString& text, double& price)
{
    // A non-empty refusal string is the notice to show.
    const CString refusal = CNumberEntry::DecimalRefusal(text);
    if (!refusal.IsEmpty())
        return Refuse(refusal);
    price = CNumberEntry::ReadDecimal(text);
    if (price > static_cast<double>(CMoney::MAX_TYPED))
        return Refuse(kTooLarge);
    return true;
}

frmCateringItemPopup::frmCateringItemPopup(CWnd* parent, bool isEdit) : frmBase(parent, IDD_FORM), m_IsEdit(isEdit)
{
    m_IsPopup = true;
}

CTextBox* frmCateringItemPopup::FindBox(const CString& key)
{
    for (CTextBox& box : m_TextBoxes)
        if (box.m_Key == key)
            return &box;
    return nullptr;
}

CDropDownBox* frmCateringItemPopup::FindDropDown(const CString& key)
{
    for (CDropDownBox& box : m_DropDowns)
        if (box.m_Key == key)
            return &box;
    return nullptr;
}

CString frmCateringItemPopup::Text(const CString& key)
{
    // Text boxes are searched before drop-downs. A key that neither holds gives an empty string.
    if (CTextBox* box = FindBox(key))
        return box->m_Text;
    if (CDropDownBox* box = FindDropDown(key))
        return box->m_Text;
    return CString();
}

void frmCateringItemPopup::SetText(const CString& key, const CString& text)
{
    if (CTextBox* box = FindBox(key))
        box->m_Text = text;
    else if (CDropDownBox* box = FindDropDown(key))
        box->m_Text = text;
}

BOOL frmCateringItemPopup::OnInitDialog()
{
    if (!m_IsEdit) {
        // An add popup is taken to be a frmAddCateringItem.
        bool tutorial = static_cast<frmAddCateringItem*>(this)->m_TutorialMode;
        GetHelpStage("AddCateringItem");
        // Outside tutorial mode the stage read by GetHelpStage is zeroed, so the add popup shows
        // no help boxes.
        if (!tutorial)
            m_HelpStage = 0;
    }
    InitFramedPopup(m_IsEdit ? "Edit Catering Item" : "Add Catering Item", 588, 540,
                    m_IsEdit ? "EDIT CATERING ITEM" : "ADD A CATERING ITEM", 14, 20);
    // Elements are built once; CreateElements sets the flag when it finishes.
    if (!m_ElementsCreated)
        CreateElements();
    LoadGuests();
    // This must run before LoadItem. LoadItem frees the edited item's own option, and calling this
    // afterwards would mark that option as taken again.
    ReadTakenMealOptions();
    LoadItem();
    // Recorded after LoadItem, so the next paint does not see the loaded Type as a change.
    m_LastChargeType = Text("Type");
    SetInitialFocus();
    return TRUE;
}

void frmCateringItemPopup::CreateElements()
{
    AddTextBox("ItemName", 107, 77, 448, 19);
    CStringArray types;
    for (const CChargeType& type : kChargeTypes)
        types.Add(type.m_Text);
    AddDropDown("Type", 107, 99, 355, 19, types);
    AddTextBox("Price", 137, 449, 418, 19);
    CStringArray options;
    // Options 0 to kCount inclusive, which makes kCount + 1 entries.
    for (int option = 0; option <= CMainMealOptions::kCount; ++option)
        options.Add(CMainMealOptions::Text(option));
    AddDropDown("MainMealOptions", 291, 472, 264, 19, options);
    struct {
        const char* key;
        int x, y, width;
        bool decimal;
    } const boxes[] = {
        {"ItemsPerTable", 137, 121, 60, false}, {"PricePerTableItem", 137, 143, 60, true},
        {"OneOffCost", 107, 121, 150, true},    {"NumGlasses", 157, 121, 60, false},
        {"PricePerGlass", 157, 143, 60, true},  {"NumUnits", 140, 121, 60, false},
        {"PricePerUnit", 140, 143, 60, true},   {"NumBottles", 157, 121, 60, false},
        {"PricePerBottle", 157, 143, 60, true}, {"SpecifyGuests", 447, 293, 60, false},
    };
    for (const auto& box : boxes)
        AddTextBox(box.key, box.x, box.y, box.width, 19);
    for (CDropDownBox& drop : m_DropDowns)
        drop.m_Editable = false;
    // Price is decimal, table entries are decimal or digits-only by their flag, and any other box,
    // such as ItemName, gets neither.
    for (CTextBox& box : m_TextBoxes) {
        bool decimal = box.m_Key == "Price";
        bool digits = false;
        for (const auto& spec : boxes)
            if (box.m_Key == spec.key) {
                decimal = spec.decimal;
                digits = !spec.decimal;
            }
        box.m_DecimalOnly = decimal ? 1 : 0;
        box.m_DigitsOnly = digits ? 1 : 0;
    }
    if (CTextBox* specify = FindBox("SpecifyGuests"))
        specify->SetPenColour(RGB(34, 54, 84));
    // All 13 labels are added in kLabels order, at x 26.
    for (int i = 0; i < 13; ++i)
        AddLabel(kLabels[i], 26, kLabelY[i], 0);
    // Every type-specific field starts hidden until a type is chosen.
    HideChargeTypeFields();
    if (!m_IsEdit)
        SetText("MainMealOptions", "Not A Main Meal");
    AddAcceptCancelRow();
    m_ElementsCreated = true;
}

void frmCateringItemPopup::SetLabelsShown(std::initializer_list<int> labels, bool shown)
{
    // Indices beyond the labels that exist are ignored.
    for (int label : labels)
        if (label < m_Labels.GetCount())
            m_Labels[label].m_Visible = shown;
}

void frmCateringItemPopup::HideChargeTypeFields()
{
    SetLabelsShown({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false);
    for (const char* key : kChargeBoxes)
        if (CTextBox* box = FindBox(key))
            ShowBox(*box, false);
    if (CDropDownBox* options = FindDropDown("MainMealOptions"))
        options->m_Visible = false;
}

void frmCateringItemPopup::ShowChargeTypeFields()
{
    const CChargeType* type = ChargeTypeOf(Text("Type"));
    if (!type)
        return;
    bool perHead = type->m_Key == CString(CCateringItem::kPerHead);
    // Choosing Per Head at help stage 1 moves the add popup on to stage 2, which RunTutorialStep
    // acts on.
    if (perHead && !m_IsEdit && m_HelpStage == 1)
        m_HelpStage = 2;
    CTextBox* first = FindBox(type->m_Boxes[0]);
    // If the type's first box is already enabled, its fields are showing and are left as they are.
    // A missing box also stops here.
    if (!first || first->m_Enabled)
        return;
    HideChargeTypeFields();
    // A nullptr second key is skipped.
    for (const char* key : type->m_Boxes)
        if (CTextBox* box = key ? FindBox(key) : nullptr)
            ShowBox(*box, true);
    SetLabelsShown(type->m_Labels, true);
    if (perHead)
        m_Chooser.m_ListsChanged = true;
    if (perHead)
        if (CDropDownBox* options = FindDropDown("MainMealOptions")) {
            options->m_Visible = true;
            // An empty meal option is filled with the default.
            if (options->m_Text.IsEmpty())
                options->m_Text = "Not A Main Meal";
        }
    // Repaints without erasing the background.
    Invalidate(FALSE);
}

void frmCateringItemPopup::OnPaintContent(CDC* dc)
{
    frmBase::OnPaintContent(dc);
    // A new Charged choice is noticed only here, by comparing against the last text seen, so the
    // fields change on the next paint.
    if (Text("Type") != m_LastChargeType) {
        m_LastChargeType = Text("Type");
        ShowChargeTypeFields();
    }
    if (ChooserShown())
        PaintChooser(dc);
    RunTutorialStep();
}

void frmCateringItemPopup::OnShowWindow(BOOL show, UINT status)
{
    if (show && !m_IsEdit) {
        // An add popup is cleared each time it is shown. The last type is forgotten, so any type
        // text on the next paint counts as a change.
        ClearInputs();
        m_LastChargeType.Empty();
    }
    frmBase::OnShowWindow(show, status);
}

void frmCateringItemPopup::LoadGuests()
{
    m_NotIncludedGuests.RemoveAll();
    m_IncludedGuests.RemoveAll();
    // Every reception guest starts as not included.
    CGuestReads::ReceptionGuests(m_NotIncludedGuests);
    m_Chooser.Reset();
    if (m_IsEdit) {
        CDbRecordset item;
        try {
            item.Open(g_MainConnection, "SELECT * FROM CateringItems WHERE ID=?",
                      {static_cast<frmEditCateringItem*>(this)->m_ItemID});
            if (!item.IsEOF()) {
                m_ItemMealOption = ReadFieldInt(item, "MainMealOption");
                // The stored IDs move their guests into Included in stored order. Each ID moves at
                // most one guest, and an ID not found among the reception guests is dropped.
                for (int id : ChosenGuests::Ids(ReadFieldString(item, "ChosenGuests")))
                    for (int i = 0; i < m_NotIncludedGuests.GetSize(); ++i)
                        if (m_NotIncludedGuests[i].m_ID == id) {
                            m_IncludedGuests.Add(m_NotIncludedGuests[i]);
                            m_NotIncludedGuests.RemoveAt(i);
                            break;
                        }
            }
        } catch (const CDbError& e) {
            ReportDatabaseError(e);
        }
    }
    CMainMealOptions options;
    options.Load(g_MainConnection);
    // Slots 1 to kCount are filled, indexed by option number.
    for (int option = 1; option <= CMainMealOptions::kCount; ++option)
        m_MealOptionGuests[static_cast<size_t>(option)] = options.ChosenGuestsOf(option);
    MarkGuestsInMealOptions();
}

void frmCateringItemPopup::MarkGuestsInMealOptions()
{
    for (int option = 1; option <= CMainMealOptions::kCount; ++option) {
        // When editing, the item's own option is skipped. For an item on option 2, guests in
        // options 1 and 3 are marked but not those in 2.
        if (m_IsEdit && option == m_ItemMealOption)
            continue;
        const CString& chosen = m_MealOptionGuests[static_cast<size_t>(option)];
        for (CArray<CGuestRecord>* list : {&m_IncludedGuests, &m_NotIncludedGuests})
            for (int i = 0; i < list->GetSize(); ++i)
                if (ChosenGuests::Contains(chosen, (*list)[i].m_ID))
                    m_Chooser.MarkInMealOption((*list)[i].m_ID);
    }
}

// Only per-head items hold a meal option; a stored option on another type
// names no one's meal and blocks nothing.
void frmCateringItemPopup::ReadTakenMealOptions()
{
    // Cleared first. If the query fails, no option is marked taken, so none is blocked.
    m_TakenMealOptions.fill(false);
    CDbRecordset rs;
    try {
        rs.Open(g_MainConnection, "SELECT MainMealOption FROM CateringItems WHERE Type=?", {CCateringItem::kPerHead});
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return;
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        int option = ReadFieldInt(rs, "MainMealOption");
        // Values outside 1 to kCount, such as 0, are ignored.
        if (option >= 1 && option <= CMainMealOptions::kCount)
            m_TakenMealOptions[static_cast<size_t>(option)] = true;
    }
}

CString frmCateringItemPopup::EncodeChosenGuests() const
{
    CString chosen;
    // IDs are appended in Included order; with no guests the result is an empty string.
    for (int i = 0; i < m_IncludedGuests.GetSize(); ++i)
        chosen = ChosenGuests::Append(chosen, m_IncludedGuests[i].m_ID);
    return chosen;
}

bool frmCateringItemPopup::Refuse(const CString& message)
{
    ShowNotice(this, message);
    // Returning false lets callers write "return Refuse(...)".
    return false;
}

bool frmCateringItemPopup::CheckPerHead(int mealOption)
{
    CString price = Text("Price");
    if (price.IsEmpty())
        return Refuse("Please enter a price per head for this catering item, or click 'Cancel'");
    // An exact guest count is required only outside guest mode; zero included guests is refused in
    // either mode.
    if (!m_GuestMode && Text("SpecifyGuests").IsEmpty())
        return Refuse("Please enter a specific number of guests");
    if (m_IncludedGuests.GetSize() == 0)
        return Refuse("The number of guests selected currently totals zero.");
    auto checkCharacters = [&] {
        // Only digits and separators pass, so a price with a currency sign or a space is refused.
        for (int i = 0; i < price.GetLength(); ++i)
            if ((price[i] < L'0' || price[i] > L'9') && !CNumberEntry::IsSeparator(price.Mid(i, 1)))
                return Refuse("Please enter only digits or decimal points in the 'Price' field");
        return true;
    };
    auto checkOption = [&] {
        if (mealOption != 0 && m_TakenMealOptions[static_cast<size_t>(mealOption)])
            return Refuse("The chosen meal option has already been taken by another item.");
        return true;
    };
    // && stops at the first failure, so one notice shows. When editing, a taken option is reported
    // before bad characters; when adding, the other way round.
    return m_IsEdit ? checkOption() && checkCharacters() : checkCharacters() && checkOption();
}

void frmCateringItemPopup::OnAccept()
{
    if (Text("ItemName").IsEmpty()) {
        Refuse("Please enter a name for this catering item, or click 'Cancel'");
        return;
    }
    const CChargeType* type = ChargeTypeOf(Text("Type"));
    if (!type) {
        Refuse("Please choose how this catering item is charged, or click 'Cancel'");
        return;
    }
    CCateringItemFields fields;
    fields.m_Name = Text("ItemName");
    fields.m_Type = type->m_Key;
    bool countsFit = true;
    if (fields.m_Type == CCateringItem::kPerHead) {
        fields.m_MealOption = CMainMealOptions::FromText(Text("MainMealOptions"));
        if (!CheckPerHead(fields.m_MealOption))
            return;
        fields.m_ChosenGuests = EncodeChosenGuests();
        // In guest mode the quantity is not read from SpecifyGuests.
        if (!m_GuestMode)
            countsFit = ParseCount(Text("SpecifyGuests"), fields.m_Quantity);
    } else if (fields.m_Type == CCateringItem::kPerTable) {
        // A per-table count goes into m_TableMultiplier, not m_Quantity.
        countsFit = ParseCount(Text("ItemsPerTable"), fields.m_TableMultiplier);
    } else if (fields.m_Type == CCateringItem::kOneOffCost) {
        fields.m_Quantity = 1;
    } else {
        // For bottle, glass and unit types, the second box is the count.
        countsFit = ParseCount(Text(type->m_Boxes[1]), fields.m_Quantity);
    }
    // Counts are checked before the price. A refusal has already shown its notice, and the short
    // circuit keeps it to one.
    if (!countsFit || !ReadPrice(Text(PriceBoxOf(*type)), fields.m_Price))
        return;
    // WriteItem adds or edits, depending on the popup's class.
    if (!WriteItem(fields)) {
        Refuse("This catering item could not be saved.");
        return;
    }
    // The dialog closes only after a successful save.
    EndDialog(IDOK);
}

bool frmAddCateringItem::WriteItem(const CCateringItemFields& fields)
{
    // Add's result counts as success when it is zero or more.
    return CCateringItemSave::Add(fields) >= 0;
}

void frmAddCateringItem::RunTutorialStep()
{
    if (m_TutorialMode) {
        // The flag is cleared before the notice is queued, so the notice shows once.
        m_TutorialMode = false;
        RunAfterPaint([this] {
            CNoticeRequest request;
            request.m_Message = "For the sake of this tutorial, let's assume that your wedding will have two meal "
                                "options - one for meat eaters, and one for vegetarians.\r\n\r\nEnter a name for "
                                "this catering item, then select 'Per Head' from the 'Charged' drop down.\r\n\r\n"
                                "[Close this help box first]";
            request.m_IsHelp = true;
            request.m_BoxWidth = 360;
            request.m_BoxHeight = 300;
            request.m_OffsetX = 280;
            ShowNotice(this, request);
        });
    }
    // Stage 2 is set when Per Head is chosen. Each stage moves on before its box is queued, so a
    // repaint does not queue the box again.
    if (m_HelpStage == 2) {
        m_HelpStage = 3;
        RunAfterPaint([this] {
            ShowHelpStage("Notice that several new elements have appeared on the form.\r\n\r\nThe two large boxes, "
                          "'Not Yet Included' and 'Included', show which of your guests will have this meal "
                          "option. The four buttons between them move guests from one box to the other.\r\n\r\n"
                          "Left-click a guest in the 'Not Yet Included' box, then click the button marked '>'.",
                          300, 380, 3, "AddCateringItem", "Close", 315, 0);
        });
    } else if (m_HelpStage == 4) {
        m_HelpStage = 5;
        RunAfterPaint([this] {
            ShowHelpStage("That's it.\r\n\r\nYou have added a guest to this item. Now make it one of your main "
                          "meal options: change the drop-down at the bottom that says 'Not A Main Meal' to 'Main "
                          "meal <adult>'.\r\n\r\nMain meals let the Orvanta seating planner colour-code your guests "
                          "by their meal, which your caterer will find a great help.\r\n\r\nFinally, enter a Price "
                          "Per Head and click 'Accept'.",
                          330, 365, 5, "AddCateringItem", "Close", -150, 0);
        });
    }
}

void frmEditCateringItem::LoadItem()
{
    CDbRecordset rs;
    try {
        rs.Open(g_MainConnection, "SELECT * FROM CateringItems WHERE ID=?", {m_ItemID});
    } catch (const CDbError& e) {
        // On a query error the fields stay as they were.
        ReportDatabaseError(e);
        return;
    }
    if (rs.IsEOF())
        return;
    SetText("ItemName", ReadFieldString(rs, "Name"));
    CString key = ReadFieldString(rs, "Type");
    // Two decimals, so a stored 12.5 shows as "12.50".
    CString price = CString::Formatted("%.2f", ReadFieldFloat(rs, "Price"));
    const CChargeType* type = nullptr;
    for (const CChargeType& candidate : kChargeTypes)
        if (key == candidate.m_Key)
            type = &candidate;
    // An unknown stored type stops here, after the name, with Type left empty and the charge
    // fields hidden.
    if (!type)
        return;
    SetText("Type", type->m_Text);
    if (key == CCateringItem::kPerHead) {
        SetText("Price", price);
        int option = ReadFieldInt(rs, "MainMealOption");
        if (option >= 1 && option <= CMainMealOptions::kCount)
            m_TakenMealOptions[static_cast<size_t>(option)] = false;
        SetText("MainMealOptions", CMainMealOptions::Text(option));
    } else if (key == CCateringItem::kPerTable) {
        SetText("PricePerTableItem", price);
        // The per-table count is read from TableMultiplier, the same field OnAccept fills.
        SetText("ItemsPerTable", CString::Formatted("%i", ReadFieldInt(rs, "TableMultiplier")));
    } else if (key == CCateringItem::kOneOffCost) {
        SetText("OneOffCost", price);
    } else {
        // For bottle, glass and unit types, the first box holds the price and the second the
        // count.
        SetText(type->m_Boxes[0], price);
        SetText(type->m_Boxes[1], CString::Formatted("%i", ReadFieldInt(rs, "Quantity")));
    }
    // Shows the fields of the loaded type.
    ShowChargeTypeFields();
}

bool frmEditCateringItem::WriteItem(const CCateringItemFields& fields)
{
    // The save counts as done when Edit returns true.
    return CCateringItemSave::Edit(m_ItemID, fields);
}
