#pragma once
// The catering list as the catering screen holds it: the items in display
// order, the tables of the seating plan, and the rules that turn an item's
// charge type into its quantity, its charge line and its total.

#include "plan/catering/CCateringItem.h"

#include "platform/db/CDbConnection.h"
#include "platform/text/CArray.h"

#include <cstdint>

class CCateringPlan {
public:
    explicit CCateringPlan(CDbConnection& connection) : m_Connection(connection) {}

    // Rebuilds the list from the plan: the items in MyIndex order, each with
    // its declined guests dropped, the names of a per-head item's guests at
    // the reception, the tables counted, the quantities worked out.
    void LoadItems();

    // The item's quantity by its charge type (a per-head item counts its
    // entries; a per-table one the last load's tables times its items per
    // table; glass, bottle, unit and one-off keep the stored number).
    int ComputeQuantity(int index) const;
    // Every item's quantity; a per-head item with a number of guests given
    // directly keeps it.
    void ComputeQuantities();

    // The rows of SeatingPlanTables now; 0 when the count fails.
    int CountTables() const;
    // The item's charge line ("12.50 per head x 3 guests"); empty for an
    // unknown charge type. tables is the count at this moment.
    CString ChargeLine(int index, int tables) const;
    // Money is worked in whole cents in 64 bits: a price holds two
    // decimals, so every total is exact, however large (a float shows
    // 150,000.01 as 150,000.02).
    static std::int64_t Cents(double amount);
    // "1234567.89" from 123456789 cents, in the C locale.
    static CString FormatCents(std::int64_t cents);
    // total + cents, held at the 64-bit limit rather than wrapping.
    static std::int64_t AddCents(std::int64_t total, std::int64_t cents);

    // Works out the item's total into m_Total (an unknown type keeps the
    // stored one) and gives it in cents.
    std::int64_t ComputeTotal(int index, int tables);
    // Every item's total; gives their sum in cents.
    std::int64_t ComputeTotals(int tables);

    CArray<CCateringItem> m_Items;
    int m_ItemCount = 0;
    int m_TableCount = 0;

private:
    static void LoadGuestNames(const CCateringGuests& guests, CCateringItem& item);

    CDbConnection& m_Connection;
};
