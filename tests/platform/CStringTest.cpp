/*
 * Tests CString and CArray. Slicing and searching clamp out-of-range indexes or report -1 rather
 * than fail, and edits count characters, not bytes. Format runs in the C locale and prints each
 * argument by its own type. ToInt saturates at the int limits. CArray's RemoveAt ignores a bad
 * index, and SetAtGrow extends the array.
 */
#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(CString, SlicingAndSearchStayInBounds)
{
    CString s("O'Brien family");
    EXPECT_EQ(s.GetLength(), 14);
    EXPECT_EQ(s.Left(7), "O'Brien");
    EXPECT_EQ(s.Right(6), "family");
    EXPECT_EQ(s.Mid(8), "family");
    EXPECT_EQ(s.Mid(8, 3), "fam");
    EXPECT_EQ(s.Mid(40), "");
    // A negative start is clamped to 0, so Mid(-3, 1) gives "O". Left(-1) is empty, Right(99) is
    // the whole string and GetAt(99) gives 0.
    EXPECT_EQ(s.Mid(-3, 1), "O");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(s.Find('\''), 1);
    EXPECT_EQ(s.Find("fam", 3), 8);
    EXPECT_EQ(s.Find("zzz"), -1);
    EXPECT_EQ(s.Find('f', 99), -1);
    // In "O'Brien family" the second 'i' is at index 11 (f at 8, a 9, m 10, i 11).
    EXPECT_EQ(s.ReverseFind('i'), 11);
    EXPECT_EQ(CString("abcabc").ReverseFind(CString("bc")), 4);
    EXPECT_EQ(CString("abcabc").ReverseFind(CString("x")), -1);
    EXPECT_EQ(CString("ab").ReverseFind(CString("abc")), -1);
    EXPECT_EQ(s.GetAt(99), 0);
}

TEST(CString, EditingOperations)
{
    CString s("a<b>b</b>c");
    EXPECT_EQ(s.Replace("<b>", ""), 1);
    EXPECT_EQ(s, "ab</b>c");
    // Delete(2, 4) removes the four characters "</b>" from "ab</b>c".
    s.Delete(2, 4);
    EXPECT_EQ(s, "abc");
    s.Insert(1, "XY");
    EXPECT_EQ(s, "aXYbc");
    // An index past the end appends instead of failing.
    s.Insert(99, "!");
    EXPECT_EQ(s, "aXYbc!");
    CString t("  Zoë Ångström  ");
    t.Trim();
    EXPECT_EQ(t, "Zoë Ångström");
    EXPECT_EQ(t.GetLength(), 12); // one index per character, accents included
    t.MakeUpper();
    EXPECT_EQ(t, "ZOË ÅNGSTRÖM");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
}

TEST(CString, FormatUsesTheCLocaleWhateverTheProcessLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    // A comma-decimal locale, when the machine has one.
    bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    CString s;
    s.Format("%.2f|%i|%s|%05d|%-4s|%c|%%", 1234.5, 40000, CString("Zoë"), 42, "ab", 'x');
    // "1234.50" with a point shows Format ignores the process locale, which would give "1234,50"
    // under de_DE.
    EXPECT_EQ(s, "1234.50|40000|Zoë|00042|ab  |x|%");
    std::setlocale(LC_ALL, saved.c_str());
    (void)switched;
}

TEST(CString, FormatSurvivesMismatchedArguments)
{
    CString s;
    // A CString given to %d prints "12" and an int given to %s prints "7". A conversion with no
    // argument is left as text, and a float reaches %f as a double.
    s.Format("%d and %s and %d", CString("12"), 7, 1);
    EXPECT_EQ(s, "12 and 7 and 1");
    s.Format("%s %s", "only one");
    EXPECT_EQ(s, "only one %s");
    s.Format("%f", 2.5f);
    EXPECT_EQ(s, "2.500000");
}

TEST(CString, NumbersFromText)
{
    EXPECT_EQ(CString(" 42abc").ToInt(), 42);
    EXPECT_EQ(CString("").ToInt(), 0);
    // 2147483647 and -2147483648 are the int limits.
    EXPECT_EQ(CString("99999999999").ToInt(), 2147483647) << "saturates instead of wrapping";
    EXPECT_EQ(CString("-99999999999").ToInt(), -2147483647 - 1);
    EXPECT_DOUBLE_EQ(CString("12.75").ToDouble(), 12.75);
}

TEST(CArray, AddInsertRemove)
{
    CStringArray a;
    a.Add("one");
    a.Add(CString("three"));
    a.InsertAt(1, CString("two"));
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[1], "two");
    a.RemoveAt(0);
    EXPECT_EQ(a[0], "two");
    a.RemoveAt(10); // out of range: nothing happens
    EXPECT_EQ(a.GetSize(), 2);
    CArray<int, int> n;
    // On an empty array, SetAtGrow(3, 7) grows it to four elements, index 3 holding 7.
    n.SetAtGrow(3, 7);
    EXPECT_EQ(n.GetSize(), 4);
    EXPECT_EQ(n[3], 7);
}
