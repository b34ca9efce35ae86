// The full repaint of a busy 780 x 560 screen (paint into the memory DC and
// copy to the window), against one plain full-frame copy measured in the
// same run. The bar: a median of at most 2 ms and at most 20 plain copies.

#include "CFullRepaint.h"
#include "CBarReport.h"
#include "CPlainFrameCopy.h"
#include "CEventPause.h"
#include "CMedianReporter.h"
#include "framework/CSharedFonts.h"
#include "framework/frmBase.h"
#include "platform/ui/CWinApp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int SCREEN_WIDTH = 780;
constexpr int SCREEN_HEIGHT = 560;
constexpr int ROWS = 22;

// A list screen as busy as the planner's: a full tool bar, a panel of row
// boxes with two lines of text each, a side panel and a form full of inputs,
// formatted text boxes among them.
class frmBusyScreen : public frmBase {
public:
    int m_Paints = 0;
    frmBusyScreen() : frmBase(nullptr) { m_UpToKey = "HOME"; }

    BOOL OnInitDialog() override
    {
        SetWindowText("Orvanta: Busy Screen");
        MoveWindow(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FALSE);
        m_HasFrame = true;
        m_BorderWidth = 13;
        m_RightBand = 272;
        m_Heading = "GUEST LIST";
        frmBase::OnInitDialog();
        if (!m_ElementsCreated) {
            for (int i = 0; i < 20; ++i)
                m_ToolButtons.AddButton(CString::Formatted("Tool%d", i), 700, 701, 702, 60 + 24 * i, 4, 20, 20,
                                        TIP_COLOUR, "Tool", this, 0);
            for (int i = 0; i < 12; ++i) {
                CLabel& label = m_Labels.Add();
                label.m_Text = CString::Formatted("Label %d", i);
                label.m_X = 520;
                label.m_Y = 80 + 30 * i;
                CCheckBox& box = m_CheckBoxes.Add();
                box.m_X = 700;
                box.m_Y = 80 + 30 * i;
                box.m_Width = box.m_Height = 14;
                CDropDownBox& drop = m_DropDowns.Add();
                drop.m_X = 600;
                drop.m_Y = 80 + 30 * i;
                drop.m_Width = 90;
                drop.m_Height = 19;
            }
            AddTextBox("Address", 520, 440, 230, 22);
            m_TextBoxes[0].m_Text = "12 Mill Lane, Sampleton";
            AddTextBox("Notes", 520, 466, 230, 48);
            m_TextBoxes[1].SetMultiLine(1);
            m_TextBoxes[1].m_Text = "<b>Table 4</b>, near the band<r><c>no <i>nuts</i>, please</c>";
            for (int i = 0; i < 4; ++i) {
                CPushButton& button = m_PushButtons.Add();
                button.m_Caption = "Accept";
                button.m_X = 520 + 64 * i;
                button.m_Y = 520;
                button.m_Width = 60;
                button.m_Height = 22;
            }
            m_ElementsCreated = true;
        }
        return TRUE;
    }

    void OnPaintContent(CDC* dc) override
    {
        ++m_Paints;
        CFont* old = dc->SelectObject(&g_FontTahoma85);
        dc->SetBkMode(TRANSPARENT);
        for (int row = 0; row < ROWS; ++row) {
            int top = 70 + 21 * row;
            if (row % 2)
                DrawSkinStrip4(dc, 20, top, 470, 20);
            else
                DrawSkinStrip1(dc, 20, top, 470, 20);
            CRect name(26, top + 3, 250, top + 19);
            dc->DrawText(CString::Formatted("Guest number %d of the family", row), &name, DT_LEFT | DT_SINGLELINE);
            CRect note(260, top + 3, 480, top + 19);
            dc->DrawText("Service, reception and evening", &note, DT_LEFT | DT_SINGLELINE);
        }
        DrawSkinStrip7(dc, 515, 70, 245, 440);
        dc->SelectObject(old);
    }
};

void EnsureApp()
{
    if (CWinApp::Instance())
        return;
    static int argc = 1;
    static char name[] = "bench_repaint";
    static char* argv[] = {name, nullptr};
    new CWinApp(argc, argv); // kept to the end of the process, as the windows are
}

frmBusyScreen& Screen()
{
    static frmBusyScreen* screen = [] {
        EnsureApp();
        CreateSharedFonts();
        auto* s = new frmBusyScreen;
        s->Create(IDD_FORM);
        s->ShowWindow(SW_SHOW);
        CEventPause(200).DoModal();
        return s;
    }();
    return *screen;
}

void BM_FullRepaint(benchmark::State& state)
{
    frmBusyScreen& screen = Screen();
    MeasureFullRepaints(state, screen);
    if (screen.m_Paints == 0)
        state.SkipWithError("the screen did not paint");
}

TIMED_BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(15);
TIMED_BENCHMARK(BM_PlainFullFrameCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    report.Repaint("busy screen full repaint", "BM_FullRepaint");
    return report.Status();
}
