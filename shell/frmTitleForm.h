#pragma once
// The planner's home page: nine picture tiles leading to the main parts of
// the plan and to the forum, the web site, load and save and the supplier
// directory; tool buttons Settings, Help and Email; the first-run banner
// that slides in and blinks; and, once per visit at its first paint, what is
// new after an update, the feedback question, the tip of the day and the
// update offer.

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "shell/TitleScreenTexts.h"

#include <cstdint>

class frmHyperHelp;

constexpr UINT_PTR IDT_TITLEBLINK = 992;
constexpr int TITLE_TILES = 9;


// One tile of the home page: where the pointer lights it, the highlight
// drawn over the background pictures, and the screen a click asks for
// (null where the click opens a popup or a link first).
struct CTitleTile {
    CRect m_Hover[2]; // left, top, right, bottom; an empty second rectangle is none
    UINT m_Highlight;
    int m_X;
    int m_Y;
    int m_Width;
    int m_Height;
    const char* m_Screen;
};

class frmTitleForm : public frmBase {
public:
    explicit frmTitleForm(CWnd* parent = nullptr);
    ~frmTitleForm() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnElementClick(UINT flags, CPoint point) override;
    void PositionWindow(BOOL show, UINT status) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;

    void PickTipOfTheDay();
    void CheckForUpdate();

    // The tile (1 to 9) under a client point, 0 for none.
    static int TileAt(int x, int y);
    static const CTitleTile& Tile(int tile); // 1 to 9
    // The tip shown for a clock reading in whole seconds since 1970 (UTC).
    static int TipNumber(std::uint32_t seed);
    static CString TipText(int tip);

    HICON m_DragIcon = nullptr;
    bool m_AskFeedback = false;
    bool m_BlinkPhase = false;
    int m_BlinkTicks = 0;
    CString m_Updated;
    bool m_BlinkActive = false;
    bool m_FirstPaint = false;
    int m_SlideOffset = 0;
    frmHyperHelp* m_HelpWindow = nullptr; // the last one opened; it frees itself when it closes
    void* m_AutoProxy = nullptr; // nothing ever attaches one
    int m_HoverTile = 0;
    int m_TitleScreenEntered = 0;

private:
    CToolCommands m_ToolCommands;
    void ReadVisitSettings();
    void MarkPlanStartDate();
    void AddToolButtons();
    void OpenHelp();
    void OpenBudget();
    void OpenSite(const CString& path, const char* counter);
    void OpenFindSupplier();
    void RunFirstPaintWork();
    void ShowWhatsNew();
    void RunVisitRequests();
};
