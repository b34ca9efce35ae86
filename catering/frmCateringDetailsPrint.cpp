// The catering list on paper and in a text file: a heading, each item with
// its charge line and amount, the guests of the expanded per-head items,
// and the total.

#include "catering/frmCateringDetails.h"

namespace {

// The printed and exported charge line; a per-table item counts its items
// on all tables.
CString PrintedChargeLine(const CCateringItem& item)
{
    // A per-glass item at 3.5 for 40 glasses gives "3.50 per glass x 40 glasses".
    double price = item.m_Price;
    struct {
        const char* type;
        const char* format;
    } const lines[] = {
        {CCateringItem::kPerHead, "%.2f per head x %i guests"},
        {CCateringItem::kPerTable, "%.2f per table x %i tables"},
        {CCateringItem::kPerGlass, "%.2f per glass x %i glasses"},
        {CCateringItem::kPerBottle, "%.2f per bottle x %i bottles"},
        {CCateringItem::kPerUnit, "%.2f per unit x %i units"},
    };
    // m_Type is matched against each type key. A one-off cost has no price or count line, and an
    // unknown type gives an empty string.
    for (const auto& line : lines)
        if (item.m_Type == line.type)
            return CString::Formatted(line.format, price, item.m_Quantity);
    if (item.m_Type == CCateringItem::kOneOffCost)
        return "One-off Cost";
    return CString();
}

CString Amount(double value)
{
    // Rounded to whole cents, then formatted as the screen's amounts are.
    return CCateringPlan::FormatCents(CCateringPlan::Cents(value));
}

} // namespace

// The total is the grand total the screen shows, to the penny: adding whole
// parts item by item would lose each item's pence.
void frmCateringDetails::PrintDetails()
{
    // If printing does not start, nothing below runs.
    if (!PrintBegin("Catering Details", false))
        return;
    CFont heading, itemFont, lineFont;
    // CreatePointFont takes tenths of a point: 12 pt here, then 9 pt and 8 pt.
    heading.CreatePointFont(120, "Arial Bold", &m_Print.m_PrintDC);
    itemFont.CreatePointFont(90, "Arial Bold", &m_Print.m_PrintDC);
    lineFont.CreatePointFont(80, "Arial", &m_Print.m_PrintDC);
    // The font found on the printer DC is put back before PrintEnd.
    CFont* oldFont = m_Print.m_PrintDC.SelectObject(&heading);
    PrintLine("Catering Details", DT_CENTER);
    // Each amount goes a sixth of the page width from the right-hand printing.
    int amountIndent = m_Print.m_PrintPageWidth / 6;
    for (int i = 0; i < m_Plan.m_ItemCount; ++i) {
        const CCateringItem& item = m_Plan.m_Items[i];
        m_Print.m_PrintDC.SelectObject(&itemFont);
        PrintLine(" ", DT_LEFT);
        PrintRule(true);
        PrintLine(item.m_Name, DT_LEFT);
        PrintRule(false);
        m_Print.m_PrintDC.SelectObject(&lineFont);
        // The charge line and the amount share one line: the print position is moved back after
        // each, and the blank PrintLine that follows advances once.
        int y = m_Print.m_PrintY;
        PrintLineIndented(PrintedChargeLine(item), 0, DT_LEFT);
        m_Print.m_PrintY = y;
        PrintLineRight(Amount(item.m_Total), amountIndent, DT_LEFT);
        m_Print.m_PrintY = y;
        PrintLine(" ", DT_LEFT);
        // Guests are listed only for items for which ShowsGuests holds, each with a rule above it.
        if (ShowsGuests(item)) {
            PrintRule(false);
            PrintLine("Guests", DT_LEFT);
            for (int k = 0; k < item.m_GuestNames.GetSize(); ++k) {
                PrintRule(false);
                PrintLine("  " + item.m_GuestNames[k], DT_LEFT);
            }
        }
        PrintRule(true);
    }
    m_Print.m_PrintDC.SelectObject(&itemFont);
    PrintLine(" ", DT_LEFT);
    int y = m_Print.m_PrintY;
    PrintLineIndented("Total", 0, DT_LEFT);
    m_Print.m_PrintY = y;
    PrintLineRight(CCateringPlan::FormatCents(m_GrandTotal), amountIndent, DT_LEFT);
    m_Print.m_PrintY = y;
    PrintLine(" ", DT_LEFT);
    m_Print.m_PrintDC.SelectObject(oldFont);
    PrintEnd();
}

void frmCateringDetails::PrintDetailsToFile()
{
    // WriteDetails, which ends with ExportEnd, runs only when the export has begun.
    if (ExportBegin("Catering Details"))
        WriteDetails();
}

void frmCateringDetails::WriteDetails()
{
    ExportLine("Catering Details");
    for (int i = 0; i < m_Plan.m_ItemCount; ++i) {
        const CCateringItem& item = m_Plan.m_Items[i];
        ExportLine(" ");
        ExportRule();
        ExportLine(item.m_Name);
        ExportDashRule();
        // The charge line gets a limit of 49 and is then padded with 50 - n spaces, so the amount
        // starts at column 50. A 30-character line gets 20 spaces.
        int n = ExportText(PrintedChargeLine(item), 49);
        ExportSpaces(50 - n);
        ExportText(Amount(item.m_Total), 9999);
        ExportLine(" ");
        if (ShowsGuests(item)) {
            ExportDashRule();
            ExportLine("Guests");
            for (int k = 0; k < item.m_GuestNames.GetSize(); ++k) {
                ExportDashRule();
                ExportLine("  " + item.m_GuestNames[k]);
            }
        }
        ExportRule();
    }
    ExportLine(" ");
    // "Total" is padded in the same way, so the grand total lines up under the item amounts.
    int n = ExportText("Total", 5);
    ExportSpaces(50 - n);
    ExportText(CCateringPlan::FormatCents(m_GrandTotal), 9999);
    ExportLine(" ");
    ExportEnd();
}
