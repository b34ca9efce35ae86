/*
 * Builds the catering list from CateringItems and works out each item's quantity, charge line and
 * total. LoadItems reads the guests once and fills m_Items in MyIndex order through SetFields,
 * which trims declined guests. It then fills the names of per-head items, counts the tables and
 * sets the quantities, so ComputeQuantity, ChargeLine and the totals depend on a load having run
 * first. Money goes through Cents, Product and AddCents in 64-bit cents, held at the limits rather
 * than wrapping, and ComputeTotal writes each result back into m_Total.
 */
#include "plan/catering/CCateringPlan.h"

#include "plan/catering/CChosenGuests.h"
#include "data/DatabaseRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>

void CCateringPlan::LoadItems()
{
    m_ItemCount = 0;
    // Every guest in one read: the chosen guests of the items are looked up in it.
    CCateringGuests guests;
    guests.Load(m_Connection);
    CDbRecordset rs;
    try {
        rs.Open(m_Connection, "SELECT * FROM CateringItems ORDER BY MyIndex");
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CCateringItem item;
        item.SetFields(guests, ReadFieldInt(rs, "ID"), ReadFieldString(rs, "Name"), ReadFieldString(rs, "Type"),
                       ReadFieldInt(rs, "Quantity"), ReadFieldFloat(rs, "Price"),
                       ReadFieldInt(rs, "TableMultiplier"), ReadFieldFloat(rs, "Total"),
                       ReadFieldString(rs, "ChosenGuests"), ReadFieldString(rs, "MyNotes"),
                       ReadFieldInt(rs, "MainMealOption"));
        // SetAtGrow overwrites the slots an earlier load filled and grows the array past them;
        // SetSize below trims whatever is left over.
        m_Items.SetAtGrow(m_ItemCount, item);
        ++m_ItemCount;
    }
    // What an earlier, longer load left past the count is not part of the list.
    m_Items.SetSize(m_ItemCount);

    // Names are filled after the loop, from m_ChosenGuests as SetFields already trimmed it.
    for (int i = 0; i < m_ItemCount; ++i)
        if (m_Items[i].IsPerHead())
            LoadGuestNames(guests, m_Items[i]);
    m_TableCount = CountTables();
    ComputeQuantities();
}

void CCateringPlan::LoadGuestNames(const CCateringGuests& guests, CCateringItem& item)
{
    // Cleared first, so that a second call for the same item does not add its names twice.
    item.m_GuestNames.RemoveAll();
    for (int id : ChosenGuests::Ids(item.m_ChosenGuests))
        if (const CString* name = guests.ReceptionName(id))
            item.m_GuestNames.Add(*name);
}

int CCateringPlan::CountTables() const
{
    CDbRecordset rs;
    try {
        rs.Open(m_Connection, "SELECT count(*) AS n FROM SeatingPlanTables");
    } catch (const CDbError& e) {
        ReportDatabaseError(e);
        return 0;
    }
    // An empty result counts as 0 tables.
    return rs.IsEOF() ? 0 : ReadFieldInt(rs, "n");
}

int CCateringPlan::ComputeQuantity(int index) const
{
    const CCateringItem& item = m_Items[index];
    if (item.m_Type == CCateringItem::kPerHead)
        return ChosenGuests::Count(item.m_ChosenGuests);
    if (item.m_Type == CCateringItem::kPerGlass || item.m_Type == CCateringItem::kPerBottle ||
        item.m_Type == CCateringItem::kPerUnit || item.m_Type == CCateringItem::kOneOffCost)
        return item.m_Quantity;
    if (item.m_Type == CCateringItem::kPerTable)
        return m_TableCount * item.m_TableMultiplier;
    return 0;
}

void CCateringPlan::ComputeQuantities()
{
    for (int i = 0; i < m_ItemCount; ++i) {
        CCateringItem& item = m_Items[i];
        // Only a per-head item with quantity 0 is counted from its entries; for example, "|12||7|"
        // gives 2.
        if (item.IsPerHead() && item.m_Quantity != 0)
            continue; // a number of guests given directly
        item.m_Quantity = ComputeQuantity(i);
    }
}

namespace {

struct CPerCountLine {
    const char* type;
    const char* format;
};

// The charge types that multiply the price by the item's quantity.
const CPerCountLine kPerCountLines[] = {
    {CCateringItem::kPerHead, "%.2f per head x %i guests"},
    {CCateringItem::kPerBottle, "%.2f per bottle x %i bottles"},
    {CCateringItem::kPerGlass, "%.2f per glass x %i glasses"},
    {CCateringItem::kPerUnit, "%.2f per unit x %i units"},
};

const CPerCountLine* PerCountLine(const CString& type)
{
    // A linear search over the four per-count types; null means the price is not multiplied by the
    // quantity.
    for (const auto& line : kPerCountLines)
        if (type == line.type)
            return &line;
    return nullptr;
}

} // namespace

CString CCateringPlan::ChargeLine(int index, int tables) const
{
    const CCateringItem& item = m_Items[index];
    double price = item.m_Price;
    if (const CPerCountLine* line = PerCountLine(item.m_Type))
        return CString::Formatted(line->format, price, item.m_Quantity);
    if (item.m_Type == CCateringItem::kPerTable)
        return CString::Formatted("%i x %.2f per table x %i tables", item.m_TableMultiplier, price, tables);
    if (item.m_Type == CCateringItem::kOneOffCost)
        return CString::Formatted("One-off cost of %.2f", price);
    return CString();
}

std::int64_t CCateringPlan::Cents(double amount)
{
    // NaN and infinity both give 0 cents.
    if (!std::isfinite(amount))
        return 0;
    constexpr double LIMIT = 9.2e18; // within the 64-bit range
    // For example, 12.5 becomes 1250.0 cents. The clamp below keeps the value under the int64
    // maximum of about 9.22e18, so the cast stays in range.
    const double cents = std::round(amount * 100.0);
    return static_cast<std::int64_t>(std::clamp(cents, -LIMIT, LIMIT));
}

CString CCateringPlan::FormatCents(std::int64_t cents)
{
    // Negating in unsigned arithmetic gives the magnitude even for the lowest int64, which has no
    // positive counterpart; for example, -5 cents prints as "-0.05".
    const unsigned long long magnitude =
        cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
    return CString::Formatted("%s%llu.%02llu", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

namespace {

// a × b × c in whole cents, held at the 64-bit limit rather than wrapping.
std::int64_t Product(std::int64_t a, std::int64_t b, std::int64_t c)
{
    std::int64_t ab = 0, abc = 0;
    // On overflow, the true product's sign is the xor of the three factors' signs, so the result
    // is held at the limit on that side; one negative factor and two positive ones give the
    // minimum.
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc))
        return ((a < 0) != (b < 0)) != (c < 0) ? std::numeric_limits<std::int64_t>::min()
                                               : std::numeric_limits<std::int64_t>::max();
    return abc;
}

} // namespace

std::int64_t CCateringPlan::ComputeTotal(int index, int tables)
{
    CCateringItem& item = m_Items[index];
    // The price is turned into whole cents before multiplying, so the product is exact.
    const std::int64_t price = Cents(item.m_Price);
    // This is the result for an unknown type: the stored total, rounded to cents.
    std::int64_t total = Cents(item.m_Total);
    if (PerCountLine(item.m_Type))
        total = Product(item.m_Quantity, price, 1);
    else if (item.m_Type == CCateringItem::kPerTable)
        total = Product(item.m_TableMultiplier, tables, price);
    else if (item.m_Type == CCateringItem::kOneOffCost)
        total = price;
    // For example, per table with multiplier 2, 10 tables and 1250 cents gives 25000 cents, stored
    // as 250.0.
    item.m_Total = static_cast<double>(total) / 100.0;
    return total;
}

std::int64_t CCateringPlan::ComputeTotals(int tables)
{
    std::int64_t grandTotal = 0;
    for (int i = 0; i < m_ItemCount; ++i)
        grandTotal = AddCents(grandTotal, ComputeTotal(i, tables));
    return grandTotal;
}

std::int64_t CCateringPlan::AddCents(std::int64_t total, std::int64_t cents)
{
    std::int64_t sum = 0;
    // An add can overflow only when both addends share a sign, so the sign of cents tells which
    // limit to return.
    if (__builtin_add_overflow(total, cents, &sum))
        return cents > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}
