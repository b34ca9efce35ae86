#pragma once
// The one window class every screen and popup derives from. It owns what a
// custom-drawn form needs: the memory DC all drawing goes into, the frame
// background built once, the skin strips and tick image, the caption and
// tool buttons, one list per element kind, the tips and the form scroll bar.
//
// A derived form sets its window text and size and the frame members
// (m_HasFrame, m_BorderWidth, the bands, m_Heading, m_IsPopup, m_UpToKey),
// calls frmBase::OnInitDialog, then adds its elements once while
// m_ElementsCreated is clear.
//
// Painting: the base runs the whole paint of every form. It copies the frame
// background into the memory DC, calls OnPaintContent for the form's own
// drawing, paints the elements (PaintElements) and copies the result to the
// window in one transfer. Forms override OnPaintContent, not OnPaint.

#include "framework/CBalloonTip.h"
#include "framework/CHelpStages.h"
#include "framework/CPicture.h"
#include "framework/CPrintJob.h"
#include "framework/CSponsoredLinks.h"
#include "framework/CTextExport.h"
#include "framework/CCheckBox.h"
#include "framework/CDropDownBox.h"
#include "framework/CElementList.h"
#include "framework/CIconDropper.h"
#include "framework/CLabel.h"
#include "framework/CLetterText.h"
#include "framework/CPushButton.h"
#include "framework/CListScrollState.h"
#include "framework/CSeparator.h"
#include "framework/CSkinStrips.h"
#include "framework/CSpinBox.h"
#include "framework/CToolButtonBar.h"
#include "framework/CTooltip.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CDialog.h"
#include "textbox/CTextBox.h"
#include "textbox/CTextArea.h"

#include <memory>
#include <vector>

// Form messages. Nothing in the program sends them (forms call the
// operations directly); OnFormMessage maps them for any window that drives
// a form by message.
constexpr UINT WM_FORM_ACCEPT = 0x402;
constexpr UINT WM_FORM_CANCEL = 0x403;
constexpr UINT WM_FORM_OK = 0x404;
constexpr UINT WM_FORM_SETDROPDOWNTEXT = 0x405; // wParam: box index; lParam: address of a CString
constexpr UINT WM_FORM_FOCUSNEXT = 0x409;
constexpr UINT WM_FORM_NEXT = 0x40A;
constexpr UINT WM_FORM_YES = 0x40C;
constexpr UINT WM_FORM_END = 0x40D;
constexpr UINT WM_FORM_RESERVED1 = 0x40E;
constexpr UINT WM_FORM_RESERVED2 = 0x410;
constexpr UINT WM_FORM_TUTORIALDONE = 0x414;

constexpr UINT IDD_FORM = 129;       // the bare borderless template every form uses
constexpr UINT IDI_FORM_ICON = 1018; // the window icon

// Timers of a form.
constexpr UINT_PTR IDT_ELEMENTTIP = 10;
constexpr UINT_PTR IDT_BALLOONTIP = 12;
constexpr UINT_PTR IDT_QUITPOLL = 13;
constexpr UINT_PTR IDT_TOOLTIPS = 14;
constexpr UINT_PTR IDT_ADROTATION = 27;
constexpr UINT_PTR IDT_CLICKGUARD = 157;

constexpr int CAPTION_DIVIDER_CAPACITY = 20;
constexpr int MENU_PANEL_CAPACITY = 3;
constexpr int MENU_PANEL_ITEMS = 9;
constexpr COLORREF TIP_COLOUR = 0xFFC8C8;
constexpr COLORREF BALLOON_COLOUR = 0xE6D6C9;

class frmBase : public CDialog, public CListScrollState {
public:
    explicit frmBase(CWnd* parent = nullptr);
    frmBase(CWnd* parent, UINT templateId);
    ~frmBase() override;

    // --- the dialog's operations
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // --- the form's own operations, in this order
    virtual void OnRestore();
    virtual void OnBackUp();
    virtual void OnBrowse();
    virtual void OnTutorialDone();
    virtual void OnAccept();
    virtual void OnFocusNext();
    virtual void OnNext(int value);
    virtual void OnYes();
    virtual void OnEndForm();
    virtual void OnReserved1(int value);
    virtual void OnReserved2(int value);
    virtual void OnElementButtonUp(UINT flags, CPoint point);
    virtual void OnElementClick(UINT flags, CPoint point);
    virtual void OnElementDoubleClick(UINT flags, CPoint point);
    virtual void PositionWindow(BOOL show, UINT status);
    virtual void RequestClose();

    // --- window messages
    void OnMouseMove(UINT flags, CPoint point) override;
    // Scrolls the form's list when it has one (m_WheelScrollsList).
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnClose() override;
    void OnPaint() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnMove(int x, int y) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnDestroy() override;
    // Arrows, Tab, all keys and characters: dialog navigation never takes a key.
    UINT OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS; }
    // The custom form messages; false for any other message.
    bool OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // --- small input operations
    void ClearInputs();
    void OnSetDropDownText(int index, const CString& text);
    CString EscapeQuotes(const CString& text) const;
    void BalanceClipboardTags();

    // --- painting
    // The form's own drawing, between the frame background and the elements.
    virtual void OnPaintContent(CDC* dc);
    // What a form draws over its elements (row tips that lie over the
    // tool buttons and the scroll bar), after PaintElements.
    virtual void OnPaintOverlay(CDC* dc);
    // Paints every element into the memory DC, in the fixed element order.
    void PaintElements();
    // Tiles skin strip 1..7 down a band of the given height; nothing on an
    // unframed form. The numbered names are the ones the screens call.
    void DrawSkinStrip(int strip, CDC* dc, int x, int y, int width, int height);
    void DrawSkinStrip1(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(1, dc, x, y, w, h); }
    void DrawSkinStrip2(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(2, dc, x, y, w, h); }
    void DrawSkinStrip3(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(3, dc, x, y, w, h); }
    void DrawSkinStrip4(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(4, dc, x, y, w, h); }
    void DrawSkinStrip5(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(5, dc, x, y, w, h); }
    void DrawSkinStrip6(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(6, dc, x, y, w, h); }
    void DrawSkinStrip7(CDC* dc, int x, int y, int w, int h) { DrawSkinStrip(7, dc, x, y, w, h); }
    // Copies a text letter by letter from a letter bitmap (936 headings,
    // 933/934/935 menus) with the form's glyph tables.
    void DrawLetterText(CDC* dc, UINT letterBitmap, ELetterSet set, const CString& text, int x, int y);

    // --- dispatch, focus, caption buttons and placement
    void SetInitialFocus();
    void FocusNextElement(int tabIndex);
    void FocusPreviousElement(int tabIndex);
    void GoBack();
    void GoForward();
    void MoveDropDownPopups();
    // An element took the pointer: the form repaints and the press is handled.
    void MarkInputTaken();
    void AddHelpButton(int xOffset, int yOffset);
    // Resize in place, keeping the other side of the client area.
    void SetFormWidth(int width);
    void SetFormHeight(int height);
    // The set-up every framed popup shares: title, size (the popup is placed
    // when shown), frame with its heading and side bands, then the form
    // base's own set-up.
    void InitFramedPopup(const CString& windowText, int width, int height, const CString& heading, int borderWidth,
                         int rightBand);

    // --- element adders: keyed input elements take the next tab index, so
    // --- the Tab order is the order of adding
    void AddTextBox(const CString& key, int x, int y, int width, int height);
    void AddDropDown(const CString& key, int x, int y, int width, int height, const CStringArray& items);
    void AddCheckBox(const CString& key, int x, int y, int width, int height);
    void AddSpinBox(const CString& key, int x, int y, int width, int height);
    void AddIconDropper(const CString& key, int x, int y, int width, int height);
    void AddLabel(const CString& text, int x, int y, UINT format);
    void AddSeparator(const CString& orientation, int x, int y, int length);
    void AddPushButton(const CString& caption, int x, int y, int width, int height);
    // Plain text areas.
    void AddTextArea(const CString& key, int x, int y, int width, int height);
    // The first area with the key; for a missing key a fresh empty area that
    // belongs to no list, so edits to it never show on the form.
    CTextArea* FindTextArea(const CString& key);
    // The rule and the "Accept" and "Cancel" buttons at the bottom of a popup.
    void AddAcceptCancelRow();
    // No element keeps the focus; repaints when one had it.
    void ClearFocus();
    static bool IsAllDigits(const CString& text);
    // "January" to "December"; empty for any other number.
    static CString MonthName(int month);
    // 1 to 12 for a full or three-letter month name as written; 0 otherwise.
    static int MonthNumber(const CString& text);

    // --- members, in the order the rest of the system knows them
    int m_CaptionDividers[CAPTION_DIVIDER_CAPACITY] = {};
    int m_CaptionDividerCount = 0;
    bool m_QuitPollStarted = false;
    bool m_HasFrame = false;
    bool m_ShowMenuPanels = false;
    int m_MenuPanelCount = 0;
    int m_MenuItemCounts[MENU_PANEL_CAPACITY] = {};
    CString m_MenuPanelTitles[MENU_PANEL_CAPACITY];
    CString m_MenuItems[MENU_PANEL_CAPACITY * MENU_PANEL_ITEMS];
    bool m_IsPopup = false;
    CTextExport m_Export{this};  // the export file is m_Export.m_ExportFile
    CSponsoredLinks m_AdPanel;   // the adverts, the panel's place and its picture
    CString m_UpToKey;
    CDC m_SkinDC[SKIN_STRIPS];
    CBitmap m_SkinBitmap[SKIN_STRIPS];
    CBitmap* m_SkinOldBitmap[SKIN_STRIPS] = {};
    HICON m_hIcon = nullptr;
    bool m_ClickGuard = false;
    bool m_TrackMoves = false;
    bool m_TutorialActive = false;
    CString m_FormName;
    CBalloonTip m_BalloonTip;
    CPrintJob m_Print{this};     // m_PrintDC, m_PrintY, the margins and the page size
    bool m_ClickHandled = false;
    CToolButtonBar m_ToolButtons;
    CElementList<CTextBox> m_TextBoxes;
    CLabelList m_Labels;
    CSeparatorList m_Separators;
    CTextAreaList m_TextAreas;
    CDropDownList m_DropDowns;
    CCheckBoxList m_CheckBoxes;
    CSpinBoxList m_SpinBoxes;
    CPushButtonList m_PushButtons;
    CIconDropperList m_IconDroppers;
    bool m_ElementsCreated = false;
    bool m_BaseInitDone = false;
    int m_HeadingGlyphX[LETTER_GLYPHS] = {};
    int m_HeadingGlyphWidth[LETTER_GLYPHS] = {};
    int m_MenuGlyphX[LETTER_GLYPHS] = {};
    int m_MenuGlyphWidth[LETTER_GLYPHS] = {};
    CTooltip m_ElementTip;
    CBitmap m_TickMaskBitmap;
    CDC m_TickMaskDC;
    CBitmap m_TickBitmap;
    CDC m_TickDC;
    int m_NextElementId = 0;
    std::unique_ptr<CDC> m_MemDC;          // from OnInitDialog to OnDestroy
    std::unique_ptr<CBitmap> m_FrameBitmap;
    std::unique_ptr<CBitmap> m_MemBitmap;
    std::unique_ptr<CDC> m_FrameDC;
    CBitmap* m_FrameOldBitmap = nullptr;
    int m_BorderWidth = 0;
    int m_RightBand = 0;
    int m_BottomBand = 0;
    int m_TopBand = 0;
    CString m_Heading;
    // What FindTextArea hands out for missing keys; freed with the form.
    std::vector<std::unique_ptr<CTextArea>> m_DetachedTextAreas;

    // --- text export and printing: the list screens lay out their own lines
    bool ExportBegin(const CString& title);
    void ExportLine(const CString& text);
    int ExportText(const CString& text, int n);
    void ExportSpaces(int n);
    void ExportNewLine();
    void ExportRule();
    void ExportDashRule();
    bool ExportEnd();
    bool PrintBegin(const CString& title, bool landscape);
    void PrintLine(const CString& text, UINT format);
    void PrintLineIndented(const CString& text, int indent, UINT format);
    void PrintLineRight(const CString& text, int indent, UINT format);
    int PrintTextAt(const CString& text, int xIndent, int y, UINT format);
    int MeasurePrintText(const CString& text, UINT format);
    void PrintRule(bool black);
    CString PrintParagraph(const CString& text, int indent);
    bool PrintEnd();

    // --- the sponsored-links panel: loaded once by the screen's set-up,
    // --- drawn into the frame background, turned by timer 27
    void LoadSponsoredLinks(const CString& featureKey, int x, int y, int height);
    void DrawSponsoredLinks(int x, int y, int height);
    void TurnSponsoredLinks();
    // Presses and pointer moves reach the panel before anything else: true
    // when the panel took them (the hand shows over what opens a link).
    bool ClickSponsoredLinks(CPoint point);
    bool HoverSponsoredLinks(CPoint point);

    // --- pictures from files; a failed load shows its message
    BOOL LoadPictureFile(const CString& path, CPicture& picture);
    BOOL DrawPicture(CDC* dc, const CString& path, int& height, int& width);
    BOOL LoadPicture(CDC* dc, const CString& path, const CRect& rect);

    // --- help stages and the tutorial offer
    void GetHelpStage(const CString& formName);
    void ShowHelpStage(const CString& text, int width, int height, int stage, const CString& formName,
                       const CString& buttonCaption, int offsetX, int offsetY);
    int AskTutorial();
    // For a screen's paint: offers the tutorial once per opening while the
    // stage is 0, right after the paint, and takes the answer.
    void OfferTutorial(const CString& formName);
    bool m_TutorialOffered = false;
    int m_HelpStage = HELP_STAGE_NONE; // a form without a stored stage offers nothing

private:
    void BuildFrame(int width, int height);
    void DrawMenuPanels(CDC* dc);
    void LoadSkinStrips();
    void AddCaptionButtons(int windowWidth);
    void SetHistoryButtonStates();
    void LoadTickImage();
    void SetListOwners();
    void ReleaseDrawingObjects();
};
