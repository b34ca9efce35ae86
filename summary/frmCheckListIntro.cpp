/*
 * Runs the check list's first-visit popup. OnInitDialog fills the Day, Month and Year boxes from
 * the stored wedding date, and two drawn diamonds let the user choose between the default tasks
 * and an empty list. On Accept the popup stores either the chosen future date or, when any box is
 * blank and the user agrees, a provisional date a year ahead. m_AddDefaultItems goes back to yes
 * on every init and stays public, so the caller can read it once the dialog ends with IDOK. The
 * elements are built once per object, guarded by m_ElementsCreated, while the box texts are
 * refreshed on every init.
 */
#include "summary/frmCheckListIntro.h"

#include "data/CDateUtil.h"
#include "data/CSettingsTable.h"
#include "plan/summary/CPlanSettings.h"
#include "framework/BitmapRoutines.h"
#include "framework/CDateLists.h"
#include "framework/CNotice.h"
#include "framework/frmConfirm.h"

namespace {

// OnPaintContent picks a cell by its source x offset: 0 draws the chosen diamond and BOX_SIZE
// draws the empty one, so each choice flips when the flag changes.
constexpr UINT CHOICE_BOXES = 862; // chosen diamond left, empty diamond right
// The click areas in OnElementClick use the same squares that OnPaintContent draws, so a click
// counts only on the 12-pixel diamond itself.
constexpr int YES_X = 31;
constexpr int NO_X = 206;
constexpr int BOX_Y = 224;
constexpr int BOX_SIZE = 12;

// Shown when any of the three boxes is blank; OK goes on to store the provisional date, and any
// other answer leaves the popup open.
const char BLANK_DATE_QUESTION[] =
    "You have elected to leave the date of your wedding blank. Until you specify a wedding date, Orvanta will "
    "assume a provisional date of 1 year from today's date for calculating check list timelines. This provisional "
    "date will be overridden when you set your official date later on.\r\n\r\nIf you wish to specify a date now, "
    "click 'No' below. Otherwise click 'Yes'";
const char NOT_SAVED[] = "The wedding date could not be saved. Please try again.";

} // namespace

frmCheckListIntro::frmCheckListIntro(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

// The choice goes back to yes on every init, even when the elements already exist. The boxes are
// made read-only, so their text can only come from the lists or from LoadWeddingDate.
BOOL frmCheckListIntro::OnInitDialog()
{
    InitFramedPopup("Set Wedding Date", 460, 310, "YOUR CHECK LIST", 14, 0);
    m_AddDefaultItems = true;
    if (!m_ElementsCreated) {
        AddLabel("Enter the date of your wedding. If you have not yet set a\r\ndate, either enter an estimate, or "
                 "leave these fields blank.",
                 31, 81, 0);
        AddLabel("Day", 31, 120, 0);
        AddDropDown("Day", 61, 120, 62, 19, CDateLists::DayItems(true));
        AddLabel("Month", 143, 120, 0);
        AddDropDown("Month", 189, 120, 107, 19, CDateLists::MonthItems());
        AddLabel("Year", 314, 120, 0);
        AddDropDown("Year", 350, 120, 67, 19, CDateLists::YearItems(2003, 2030));
        AddSeparator("HORIZONTAL", 14, 150, 425);
        AddLabel("Many weddings share common check list tasks. Orvanta\r\ncan add these common taks for you now. "
                 "Would you like us\r\nto do this?",
                 31, 164, 0);
        AddLabel("Yes (Recommended)", 48, 222, 0);
        AddLabel("No, I will start from scratch", 223, 222, 0);
        AddSeparator("HORIZONTAL", 14, 250, 425);
        AddPushButton("Accept", 371, 263, 52, 22);
        for (CDropDownBox& box : m_DropDowns)
            box.m_Editable = false;
        m_ElementsCreated = true;
    }
    LoadWeddingDate();
    m_DropDowns.FindDropDown("Day")->m_Text = m_Day;
    m_DropDowns.FindDropDown("Month")->m_Text = m_Month;
    m_DropDowns.FindDropDown("Year")->m_Text = m_Year;
    if (CToolButton* close = m_ToolButtons.FindButton("CloseWindow"))
        close->Hide();
    SetInitialFocus();
    return TRUE;
}

// Every row is applied in turn, so the last row wins. A row whose first value is "9999" blanks all
// three boxes.
void frmCheckListIntro::LoadWeddingDate()
{
    std::vector<CSettingRow> rows;
    CSettingsTable::Read("WeddingDate", rows);
    for (const CSettingRow& row : rows) {
        if (row.m_Value1 == "9999") {
            m_Day.Empty();
            m_Month.Empty();
            m_Year.Empty();
            continue;
        }
        m_Day = row.m_Value1;
        m_Year = row.m_Value3;
        // The stored month is a number shown by name. A number that MonthName does not know leaves
        // m_Month as it was.
        CString month = MonthName(row.m_Value2.ToInt());
        if (!month.IsEmpty())
            m_Month = month;
    }
}

void frmCheckListIntro::OnNext(int)
{
    // Ends with 0 rather than IDOK, so the caller sees no accepted date.
    EndDialog(0);
}

void frmCheckListIntro::OnElementClick(UINT flags, CPoint point)
{
    // Each diamond changes the flag only when it is not already the current choice, which saves a
    // repaint on a repeated click.
    if (PointInRect(point.x, point.y, YES_X, BOX_Y, BOX_SIZE, BOX_SIZE) && !m_AddDefaultItems) {
        m_AddDefaultItems = true;
        Invalidate(FALSE);
    }
    if (PointInRect(point.x, point.y, NO_X, BOX_Y, BOX_SIZE, BOX_SIZE) && m_AddDefaultItems) {
        m_AddDefaultItems = false;
        Invalidate(FALSE);
    }
    frmBase::OnElementClick(flags, point);
}

void frmCheckListIntro::OnPaintContent(CDC* dc)
{
    DrawBitmap(dc, CHOICE_BOXES, YES_X, BOX_Y, BOX_SIZE, BOX_SIZE, m_AddDefaultItems ? 0 : BOX_SIZE, 0);
    DrawBitmap(dc, CHOICE_BOXES, NO_X, BOX_Y, BOX_SIZE, BOX_SIZE, m_AddDefaultItems ? BOX_SIZE : 0, 0);
}

void frmCheckListIntro::OnAccept()
{
    CDropDownBox* day = m_DropDowns.FindDropDown("Day");
    CDropDownBox* month = m_DropDowns.FindDropDown("Month");
    CDropDownBox* year = m_DropDowns.FindDropDown("Year");
    bool stored = false;
    // A date counts as given only when all three boxes hold text. One blank box sends it down the
    // provisional path.
    if (day->m_Text.IsEmpty() || month->m_Text.IsEmpty() || year->m_Text.IsEmpty()) {
        frmConfirm confirm(this);
        confirm.m_Message = BLANK_DATE_QUESTION;
        if (confirm.DoModal() != IDOK)
            return;
        stored = StoreProvisionalDate();
    } else {
        // A day below 10 is rewritten through DayText before the boxes are read.
        if (day->m_Text.ToInt() < 10)
            day->m_Text = CDateLists::DayText(day->m_Text);
        CDate chosen;
        // An unreadable date and a date of today or earlier both get the same notice, and the
        // popup stays open.
        if (!CDateLists::ReadBoxes(day->m_Text, month->m_Text, year->m_Text, chosen) ||
            CDateLists::IsTodayOrPast(chosen)) {
            ShowNotice(this, "The specified date cannot be in the past.");
            return;
        }
        stored = StoreWeddingDate();
    }
    // A store that fails keeps the popup open with a notice, so the user can retry.
    if (!stored) {
        ShowNotice(this, NOT_SAVED);
        return;
    }
    Invalidate(FALSE);
    EndDialog(IDOK);
}

// A year from today; 29 February becomes the 28th, which every year has.
bool frmCheckListIntro::StoreProvisionalDate()
{
    CDate today = CDateUtil::TodayUtc();
    if (today.day == 29 && today.month == 2)
        today.day = 28;
    // Stored under its own key, so an existing WeddingDate entry is left as it is.
    return CPlanSettings::StoreDate("ProvisionalWeddingDate", CDate{today.day, today.month, today.year + 1});
}

bool frmCheckListIntro::StoreWeddingDate()
{
    // Called only after OnAccept has read the same boxes and checked the date, so the result of
    // ReadBoxes is not checked here.
    CDate chosen;
    CDateLists::ReadBoxes(m_DropDowns.FindDropDown("Day")->m_Text, m_DropDowns.FindDropDown("Month")->m_Text,
                          m_DropDowns.FindDropDown("Year")->m_Text, chosen);
    return CPlanSettings::StoreDate("WeddingDate", chosen);
}
