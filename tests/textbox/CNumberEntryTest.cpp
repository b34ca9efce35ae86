// How a whole amount's and a price's text reads on desktops of four
// languages, whatever reached the box (typed, pasted, or put there by the
// form): grouped as the language groups, or refused with the notice that
// says why; never read in part.

#include "textbox/CNumberEntry.h"

#include "tests/support/CNumericLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const EN = CNumericLocale::kPoint;
const char* const DE = CNumericLocale::kComma;
const char* const FR = CNumericLocale::kSpace;
const char* const C = "C";

} // namespace

TEST(CNumberEntry, AWholeAmountReadsAsItsLanguageGroupsIt)
{
    const CString grouping = "Please type the number with its digits grouped in threes";
    const struct {
        const char* language;
        const char* text;
        long long value;  // when taken
        CString refusal;  // empty: taken
    } cases[] = {
        {EN, "20,000", 20000, {}},
        {DE, "20.000", 20000, {}},
        {C, "20,000", 20000, {}},
        {EN, "1,234,567", 1234567, {}},
        {EN, "20000", 20000, {}},
        {EN, "-1,500", -1500, {}},
        {EN, "2,00,0", 0, grouping},
        {EN, "20,00", 0, grouping},
        {EN, "1234,567", 0, grouping},
        {EN, ",000", 0, grouping},
        {EN, "20,000,", 0, grouping},
        {DE, "12,50", 0, CNumberEntry::WHOLE_ONLY}, // never 1250
        {EN, "12.50", 0, CNumberEntry::WHOLE_ONLY},
        {DE, "20,000", 0, CNumberEntry::WHOLE_ONLY},
        {EN, "20 000", 0, CNumberEntry::WHOLE_ONLY},
        {EN, "12a", 0, CNumberEntry::WHOLE_ONLY},
        {FR, "20\u202F000", 20000, {}},
        {FR, "20\u202F00", 0, grouping},
        {FR, "12,50", 0, CNumberEntry::WHOLE_ONLY},
        {FR, "1.500", 0, CNumberEntry::WHOLE_ONLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.language);
        CNumericLocale language(c.language);
        const CString refusal = CNumberEntry::WholeAmountRefusal(c.text);
        EXPECT_EQ(refusal.Left(c.refusal.GetLength()), c.refusal);
        EXPECT_EQ(refusal.IsEmpty(), c.refusal.IsEmpty());
        if (c.refusal.IsEmpty()) {
            EXPECT_EQ(CNumberEntry::ReadWholeAmount(c.text), c.value);
        } else {
            EXPECT_EQ(CNumberEntry::Ungrouped(c.text), CString(c.text)); // stored never in part
        }
    }
    // The notice shows the grouping of the desktop's language.
    CNumericLocale german(DE);
    EXPECT_NE(CNumberEntry::GroupingNotice().Find("20.000"), -1);
}

TEST(CNumberEntry, APriceReadsAsItsLanguageWritesIt)
{
    const CString grouping = "Please type the number with its digits grouped in threes";
    const struct {
        const char* language;
        const char* text;
        double value;
        CString refusal;
    } cases[] = {
        {EN, "1,234.56", 1234.56, {}},
        {DE, "1.234,56", 1234.56, {}},
        {C, "1,234.56", 1234.56, {}},
        {DE, "12,50", 12.5, {}},
        {DE, "1.234", 1234, {}},
        // The point where the grouping cannot explain it: prices are shown
        // with it, on every desktop.
        {DE, "12.50", 12.5, {}},
        {DE, "1234.5", 1234.5, {}},
        {EN, "", 0, {}},
        {EN, ".5", 0.5, {}},
        {EN, "12,50", 0, grouping},
        {EN, "1,23.4", 0, grouping},
        {DE, "1.234.5", 0, grouping},
        {EN, "1.2.3", 0, CNumberEntry::ONE_SEPARATOR},
        {DE, "1,2,3", 0, CNumberEntry::ONE_SEPARATOR},
        {"de_CH.UTF-8", "12,50", 0, CNumberEntry::POINT_SEPARATOR},
        {EN, "12a", 0, CNumberEntry::NOT_A_NUMBER},
        {FR, "1\u202F234,56", 1234.56, {}},
        {FR, "12,50", 12.5, {}},
        // French groups with neither the point nor the comma: the point is
        // taken where it cannot group digits, and never guessed.
        {FR, "12.50", 12.5, {}},
        {FR, "1.5", 1.5, {}},
        {FR, "1234.500", 1234.5, {}},
        {FR, "1.500", 0, CNumberEntry::POINT_SEPARATOR}, // 1500 in German, 1.5 in English
        {FR, "12.500", 0, CNumberEntry::POINT_SEPARATOR},
        {FR, "1.2,5", 0, CNumberEntry::ONE_SEPARATOR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.language);
        CNumericLocale language(c.language);
        const CString refusal = CNumberEntry::DecimalRefusal(c.text);
        EXPECT_EQ(refusal.Left(c.refusal.GetLength()), c.refusal);
        EXPECT_EQ(refusal.IsEmpty(), c.refusal.IsEmpty());
        if (c.refusal.IsEmpty()) {
            EXPECT_DOUBLE_EQ(CNumberEntry::ReadDecimal(c.text), c.value);
        }
    }
}
