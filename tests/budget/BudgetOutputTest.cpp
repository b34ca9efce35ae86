// The budget on paper and in a text file.

#include "CBudgetFixture.h"

#include "platform/dialogs/CFileDialog.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/CTempFolder.h"

#include <fstream>
#include <sstream>

namespace {

class OutputTest : public CBudgetFixture {
protected:
    // Queues an OK answer with the temp path for the next file dialog, so the export writes there
    // without showing a dialog; the file is read back in binary to keep its \r\n endings.
    std::string Export()
    {
        const std::string path = m_Folder.File("budget.txt");
        CFileDialog::QueueTestAnswer(IDOK, path.c_str());
        m_Budget.PrintBudgetToFile();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    CTempFolder m_Folder;
};

// Column headings that follow the 30-character name column on each category line and on the Total
// line.
const std::string HEADINGS = "     Budget        Total Cost        Amount Paid        Difference   ";

TEST_F(OutputTest, TheWorkedExampleByteForByte)
{
    AddCategory("Flowers", 0);
    AddCost("Flowers", "Bouquet", "150", "0", "0");
    OpenBudget();
    const std::string name = "Flowers" + std::string(23, ' ');
    // The name is padded to 30 characters, then come four right-aligned numbers in fields of 11,
    // 15, 16 and 15, each followed by three spaces: 150, 0, 0 and the difference 0 - 150 = -150.
    const std::string cost = "Bouquet" + std::string(23, ' ') + std::string(8, ' ') + "150   " +
                             std::string(14, ' ') + "0   " + std::string(15, ' ') + "0   " + std::string(11, ' ') +
                             "-150   ";
    const std::string total = std::string(30, ' ') + std::string(8, ' ') + "150   " + std::string(14, ' ') + "0   " +
                              std::string(15, ' ') + "0   " + std::string(11, ' ') + "-150   ";
    // Each line ends with a space and \r\n, so a blank line is " \r\n"; the last line, the totals,
    // has no line end.
    EXPECT_EQ(Export(), "Wedding Budget\r\n \r\n" + name + HEADINGS + " \r\n" + cost + " \r\n \r\nTotal" +
                            std::string(25, ' ') + HEADINGS + " \r\n" + total);
}

TEST_F(OutputTest, AnEmptyBudgetHasItsTotalsAndNoLastLineEnd)
{
    Execute("DELETE FROM CostCategories");
    OpenBudget();
    // The same field widths as above, with all four totals at 0.
    const std::string zeros = std::string(10, ' ') + "0   " + std::string(14, ' ') + "0   " + std::string(15, ' ') +
                              "0   " + std::string(14, ' ') + "0   ";
    // With no categories, only the title, the Total heading and the zero totals are written.
    EXPECT_EQ(Export(), "Wedding Budget\r\n \r\nTotal" + std::string(25, ' ') + HEADINGS + " \r\n" +
                            std::string(30, ' ') + zeros);
}

TEST_F(OutputTest, LongNamesAreCutAndLongNumbersShiftTheirLine)
{
    AddCategory("Extras", 0);
    AddCost("Extras", "Crème brûlée tower for all guests", "123456789012", "0", "0");
    OpenBudget();
    const std::string text = Export();
    // Thirty characters, accents counted as one each.
    const std::string cut = CString("Crème brûlée tower for all gue").ToUtf8();
    const size_t at = text.find(cut);
    ASSERT_NE(at, std::string::npos);
    // A twelve-digit number is wider than its 11-column field, so it gets no padding and pushes
    // the rest of the line to the right.
    EXPECT_EQ(text.substr(at + cut.size(), 15), "123456789012   ") << "no leading spaces, the line shifts";
}

TEST_F(OutputTest, ThePrintoutKeepsEachRowOnOnePage)
{
    // 8 categories of 20 costs each, 160 rows in all, which needs more than one page.
    for (int c = 0; c < 8; ++c) {
        const CString name = CString::Formatted("Category %i", c);
        AddCategory(name, c);
        for (int i = 0; i < 20; ++i)
            AddCost(name, CString::Formatted("Item %i-%02i", c, i), CString::Formatted("%i", 100 + i), "0", "0");
    }
    OpenBudget();
    CRecordingPrinter printer;
    m_Budget.PrintBudget();
    ASSERT_EQ(printer.JobCount(), 1);
    const CPrintRecord& job = printer.LastJob();
    ASSERT_GT(job.pages.size(), 1u);
    const CPrintedText* title = job.pages[0].FindText("Wedding Budget");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->x, job.width / 3) << "centred";
    int rows = 0;
    for (const CPrintedPage& page : job.pages)
        for (const CPrintedText& text : page.texts)
            if (text.text.Left(5) == "Item ") {
                ++rows;
                // Its budget stands on the same page and line.
                const CString budget = CString::Formatted("%i", 100 + text.text.Right(2).ToInt());
                bool found = false;
                for (const CPrintedText& other : page.texts)
                    found = found || (other.text == budget && other.baseline == text.baseline);
                EXPECT_TRUE(found) << text.text.ToUtf8();
            }
    EXPECT_EQ(rows, 160);
    // Headings right of each other, Difference close to the right margin.
    const CPrintedPage& first = job.pages[0];
    const int budgetX = first.FindText("Budget")->x;
    const int costX = first.FindText("Total Cost")->x;
    const int paidX = first.FindText("Amount Paid")->x;
    const int diffX = first.FindText("Difference")->x;
    EXPECT_LT(budgetX, costX);
    EXPECT_LT(costX, paidX);
    EXPECT_LT(paidX, diffX);
    EXPECT_GT(diffX, job.width * 3 / 4);
}

} // namespace
