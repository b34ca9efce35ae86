#pragma once
// The wedding's summary sheet: the couple, where and when (with the days to
// go), the budget and how the costed items compare with it, who conducts
// the service, the guest numbers and the honeymoon. Pencil lines open the
// set-up popups; the sheet scrolls, prints and writes a text file.

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"

#include <cstdint>
#include <vector>

class frmHyperHelp;

constexpr int SUMMARY_PENCILS = 8;
constexpr const char UNSPECIFIED[] = "Unspecified";

// One line of the printed sheet: its text and which of the three fonts.
struct CSummaryPrintLine {
    enum EFont { Title, Heading, Body };
    EFont m_Font;
    CString m_Text; // empty: no line on paper
};

class frmSummary : public frmBase {
public:
    explicit frmSummary(CWnd* parent = nullptr);
    ~frmSummary() override;

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnPaint() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;

    // --- data
    void LoadSummary();
    void FormatWeddingDate();
    void FormatHoneymoonStartDate();
    void ComputeBudgetTrend();
    void ComputeTimeToGo();
    void UpdateScrollRange();

    // --- what the sheet and the paper say
    // "1st" to "31st"; empty for any other day.
    static CString Ordinal(int day);
    // "June 12th 2005".
    static CString DateText(int day, int month, int year);
    // The sheet's text of line 1 to 15.
    CString LineText(int line) const;
    // The percentage over or under budget on the costed items, and the
    // forecast of the whole wedding's cost.
    float Percentage() const;
    std::int64_t Forecast() const;
    // The honeymoon's length: on the sheet "1 week", on paper "1 weeks".
    static CString DurationText(const CString& days, bool onPaper);
    // The thirty-two lines of the printout and the text file.
    std::vector<CSummaryPrintLine> PrintLines() const;
    void PrintSummary();
    void PrintSummaryToFile();

    // --- the pencil lines: 1 to 15 as the sheet numbers them
    // The pencil line under a point, 0 for none.
    int PencilLineAt(CPoint point) const;
    void RunPencilPopup(int line);
    void OpenHelp();

    CString m_BrideName;
    CString m_GroomName;
    CString m_ServiceLocation = UNSPECIFIED;
    CString m_WeddingDateText = UNSPECIFIED;
    CString m_ServiceConductedBy = UNSPECIFIED;
    CString m_HoneymoonLocation = UNSPECIFIED;
    CString m_HoneymoonStartText = UNSPECIFIED;
    CString m_HoneymoonDurationText = UNSPECIFIED;
    int m_WeddingDay = 0;
    int m_WeddingMonth = 0;
    int m_WeddingYear = 0;
    int m_HoneymoonDay = 0;
    int m_HoneymoonMonth = 0;
    int m_HoneymoonYear = 0;
    std::int64_t m_OverallBudget = 0;
    int m_TotalGuests = 0;
    int m_ServiceGuests = 0;
    int m_ReceptionGuests = 0;
    int m_EveningGuests = 0;
    int m_AdultGuests = 0;
    int m_ChildGuests = 0;
    int m_DaysToGo = 0;
    std::int64_t m_CostedDifference = 0;
    float m_CostedFraction = 0;
    std::int64_t m_CostedSpend = 0;
    bool m_PencilHover[SUMMARY_PENCILS] = {};
    CRgn m_ListRgn;
    frmHyperHelp* m_HelpWindow = nullptr; // the latest; each frees itself when closed

private:
    CToolCommands m_ToolCommands;
    void AddToolCommands();
    void FormatDate(const char* name, CString& text, int& day, int& month, int& year);
    void ShowFirstVisitNotice();
};
