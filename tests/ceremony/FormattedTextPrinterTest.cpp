// The formatted-text printer against fixed-width measurers and the
// recording printer: where each run is drawn, in which face, on which page;
// and the tag-free export.

#include "framework/CFormattedTextPrinter.h"
#include "framework/CNotice.h"
#include "tests/support/CFixedTextMeasurer.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CWndDriver.h"
#include "textbox/CTextMarkup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The printer's faces, ten times the screen's widths (70 per character,
// 80 in bold), as a 600-dpi page would measure them.
class CPrintWidths : public ITextMeasurer {
public:
    int TextWidth(const CString& text, CTextStyle style) override
    {
        return 10 * CFixedTextMeasurer().TextWidth(text, style);
    }
};

struct CDrawn {
    CString text;
    int x;
    int line; // 0 for the first line below the heading's blank line
    bool operator==(const CDrawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CDrawn& d)
{
    return out << "{\"" << d.text.ToUtf8() << "\", " << d.x << ", " << d.line << "}";
}

constexpr int MARGIN_X = 4800 / 20;
constexpr int MARGIN_Y = 6600 / 20;

class FormattedTextPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        SetNoticeHook([](const CNoticeRequest&) { return 0; });
    }
    void TearDown() override { SetNoticeHook({}); }

    // Prints the text in a box of this text width; the runs drawn after the
    // heading and its blank line, by line.
    std::vector<CDrawn> Print(const CString& text, int boxWidth = 700)
    {
        CTextBox box;
        box.m_MultiLine = 1;
        box.m_TextRect = CRect(0, 0, boxWidth, 400);
        box.m_Text = text;
        CPrintJob job;
        CFormattedTextPrinter printer(job, box);
        printer.SetMeasurers(&m_Fit, &m_PrintWidths);
        EXPECT_TRUE(printer.Print("Order Of Service", "Order of Service", text.GetLength()));
        const CPrintRecord& record = m_Printer.LastJob();
        std::vector<CDrawn> drawn;
        m_Tops.clear();
        for (size_t p = 0; p < record.pages.size(); ++p) {
            const std::vector<CPrintedText>& texts = record.pages[p].texts;
            for (size_t i = p == 0 ? 2 : 0; i < texts.size(); ++i) {
                if (m_Tops.empty() || texts[i].top != m_Tops.back().second || int(p) != m_Tops.back().first)
                    m_Tops.push_back({int(p), texts[i].top});
                drawn.push_back({texts[i].text, texts[i].x, int(m_Tops.size()) - 1});
            }
        }
        return drawn;
    }

    CFixedTextMeasurer m_Fit;
    CPrintWidths m_PrintWidths;
    CRecordingPrinter m_Printer;
    std::vector<std::pair<int, int>> m_Tops; // page and top of each line drawn
};

struct CPrintCase {
    const char* text;
    std::vector<CDrawn> drawn;
};

TEST_F(FormattedTextPrinterTest, RunsAreDrawnWhereTheScreenPutsThemInPrinterUnits)
{
    const int left = MARGIN_X;
    const CPrintCase cases[] = {
        {"ab<r>cd", {{"ab", left, 0}, {"cd", left, 1}}},
        // Bold and underline change the face's width, not the place of the line.
        {"ab<b>cd</b><u>ef</u>", {{"ab", left, 0}, {"cd", left + 140, 0}, {"ef", left + 300, 0}}},
        // Centred: the whole line's printed width decides the offset, kept by its runs.
        {"<c>ab<b>cd</b></c>", {{"ab", left + (4800 - 300 - 2 * left) / 2, 0},
                                {"cd", left + (4800 - 300 - 2 * left) / 2 + 140, 0}}},
        // Leading blanks go, a lone blank stays.
        {"a<r>   b<r> <b>c</b>", {{"a", left, 0}, {"b", left, 1}, {" ", left, 2}, {"c", left + 70, 2}}},
        // "</b><b>" is an empty run: nothing drawn, nothing moved.
        {"a<b>b</b><b>c</b>", {{"a", left, 0}, {"b", left + 70, 0}, {"c", left + 150, 0}}},
        // Ten characters a row: the words wrap as on the screen.
        {"aaaa bbbb cccc", {{"aaaa bbbb", left, 0}, {"cccc", left, 1}}},
        // A bold word among plain ones: 79 screen pixels fit one 100-pixel row,
        // although the printed widths far exceed it.
        {"aa <b>bb</b> cc dd", {{"aa ", left, 0}, {"bb", left + 210, 0}, {" cc dd", left + 370, 0}}},
    };
    for (const CPrintCase& c : cases) {
        const int width = CString(c.text) == "aa <b>bb</b> cc dd" ? 100 : 70;
        EXPECT_EQ(Print(c.text, width), c.drawn) << c.text;
    }
}

TEST_F(FormattedTextPrinterTest, ABlankLineIsOneLineAdvanceAndAFullPageGoesOnWithoutHeading)
{
    Print("a<r><r>b<r>c");
    ASSERT_EQ(m_Tops.size(), 3u);
    const int advance = m_Tops[2].second - m_Tops[1].second;
    EXPECT_GT(advance, 0);
    EXPECT_EQ(m_Tops[1].second - m_Tops[0].second, 2 * advance);

    CString lines;
    for (int i = 0; i < 200; ++i)
        lines += CString::Formatted("line %i<r>", i);
    std::vector<CDrawn> drawn = Print(lines);
    const CPrintRecord& record = m_Printer.LastJob();
    ASSERT_GE(record.pages.size(), 2u);
    EXPECT_EQ(record.pages[0].texts[0].text, CString("Order of Service"));
    const CPrintedText& first = record.pages[1].texts.front();
    EXPECT_NE(first.text, CString("Order of Service"));
    EXPECT_EQ(first.top, MARGIN_Y);
    // The last line of the first page ends above the bottom margin.
    EXPECT_LE(record.pages[0].texts.back().bottom, 6600 - MARGIN_Y);
    EXPECT_EQ(drawn.size(), 200u);
}

TEST_F(FormattedTextPrinterTest, TextsThatCannotFitStillEnd)
{
    // A blank before a word wider than the box; a box narrower than one letter.
    EXPECT_EQ(Print(" abcdefghij", 35).size(), 3u);
    EXPECT_EQ(Print("abc", 3).size(), 3u);
}

TEST(FormattedTextExport, TagsGoAndBreaksBecomeLineEnds)
{
    EXPECT_EQ(CTextMarkup::PlainText("<c><b>Welcome</b></c><r>Hymn: <i>Jerusalem</i><r><u>Vows</u>"),
              CString("Welcome\r\nHymn: Jerusalem\r\nVows"));
    EXPECT_EQ(CTextMarkup::PlainText(""), CString(""));
}

} // namespace
