#pragma once
// The formatted text box: the one input and display element for text on the
// forms. A plain record that the form keeps in its list, paints into its
// memory DC and feeds with mouse and key events.

#include "framework/CScrollBarElement.h"
#include "platform/gdi/CDC.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"
#include "textbox/CDCTextMeasurer.h"
#include "textbox/CTextBoxUndoStep.h"
#include "textbox/CTextMarkup.h"
#include "textbox/ITextMeasurer.h"

#include <vector>

class CTextBox {
public:
    CTextBox();
    ~CTextBox();
    CTextBox(const CTextBox&) = delete;
    CTextBox& operator=(const CTextBox&) = delete;

    // --- set-up and small setters
    void DeleteGdiObjects();
    void SetMultiLine(BYTE multiLine);
    void SetPenColour(COLORREF colour);
    void SetBrushColour(COLORREF colour);
    void MeasureLineHeight();
    void SetY(int y);
    void ShowFormattingBar(BYTE show) { m_ShowFormattingBar = show; }
    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    // A text the form gives the box: the caret at its start, and nothing of
    // the text before (styles, caret styles, a pending tag, undo steps).
    void SetText(const CString& text);
    void SkipOpeningTags();
    void SaveUndoSnapshot();

    // --- markup runs and measuring
    CString NextRun(int& pos, int& skipped);
    static CString DropLastWord(CString text);
    CString FitRun(const CString& run, int lineX, BYTE& cut);
    // FitRun measured with another measurer (printing measures on its own DC).
    CString NextLine(const CString& run, int lineX, BYTE& cut, ITextMeasurer& measurer);
    CString NextLine(const CString& run, int lineX, BYTE& cut, CDC* dc);
    // Printed width of the line starting at start: breaks decided with the
    // screen fonts on fit, widths taken with the print fonts on print.
    int MeasureRun(int start, ITextMeasurer& fit, ITextMeasurer& print, int right);
    // The same with the 9-point Arial print fonts, on the printer's DC.
    int MeasureRun(int start, CDC* dc, int right);

    // --- layout and painting
    void Paint();
    void DrawText(const CRect& rect);
    void Relayout();
    void PlaceCaretAndScroll();
    void EnsureCaretVisible(int count, const CString& piece, const CRect& pieceRect);
    int MeasureLineWidth(int index);
    void UpdateStyleFlags();
    void UpdateScrollRange();
    void ScrollCaretIntoView();
    void SetContentHeightFromText(const CString& text);

    // --- tags and caret
    void TidyTags();
    void NormaliseCaret();
    static int FindLast(CString text, CString what);
    static int FindLastFrom(CString text, CString what, int from);
    void ToggleLineMarker();
    void RemoveEmptyBold();

    // --- mouse, caret and selection
    void OnLButtonDown(UINT flags, int x, int y);
    void OnMouseMove(UINT flags, int x, int y);
    void OnLButtonUp(UINT flags, int x, int y);
    void SelectWord();
    void SelectParagraph();
    void SelectAll();
    void ClearSelection();
    void SetCaretPos(int index) { m_CaretIndex = index; }
    void CaretFromPoint();
    void SelectionEndFromPoint();
    void DragSelectionTo();
    int CaretIndexInRun(const CString& piece, const CRect& pieceRect, CTextStyle style, int& x, int& y);
    BYTE HasTextBeforeBreak(int index) const;

    // --- keyboard editing and the internal clipboard (g_ClipboardText)
    // Typed characters come from the user's own keyboard layout
    // (CWnd::GetTypedText); control keys keep their virtual-key meanings.
    void OnKeyDown(UINT key, UINT repeat, UINT flags);

    // --- caret movement by displayed line (Up, Down, Home, End)
    int IndexBelow();
    int IndexAbove();
    int LineStartIndex();
    int ParagraphEndIndex();

    // --- undo: every change the box makes to its text is one step; a text
    // assigned by the form starts the chain afresh.
    void RecordUndoStep();
    void Undo();
    void MarkUndoPrefix();

    // --- formatting bar and style toggles
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void AlignSelection(BYTE centre);
    static void BalanceClipboardTags();

    // Measuring goes to the form's memory DC with the shared fonts unless a
    // measurer is given here (tests lay out with a fixed-width one).
    void SetMeasurer(ITextMeasurer* measurer) { m_Measurer = measurer; }
    ITextMeasurer& Measurer();

    // The notice for the last key when it was a separator the box refused
    // (CNumberEntry); empty otherwise. Taking it clears it.
    CString TakeEntryRefusal();
    // Digits held back after a refused separator are taken again (the
    // focus moves on).
    void EndDigitHold();

    // Members, in the order the rest of the system knows them.
    BYTE m_Enabled = 1;
    BYTE m_SingleLinePress = 0;
    int m_PressX = 0;
    BYTE m_DecimalOnly = 0;
    BYTE m_DigitsOnly = 0;
    // A digits-only box for an amount of money: it also takes the desktop's
    // grouping separator ("20,000"); read it with CNumberEntry.
    BYTE m_WholeAmount = 0;
    CString m_Text;
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    BYTE m_CaretFromClick = 0;
    CString m_Key;
    BYTE m_BoldAtStart = 0;
    BYTE m_BoldAtEnd = 0;
    BYTE m_ItalicAtStart = 0;
    BYTE m_ItalicAtEnd = 0;
    BYTE m_UnderlineAtStart = 0;
    BYTE m_UnderlineAtEnd = 0;
    BYTE m_CentredAtStart = 0;
    BYTE m_CentredAtEnd = 0;
    BYTE m_Visible = 1;
    BYTE m_Border = 1;
    BYTE m_ShowFormattingBar = 0;
    BYTE m_LineMarkerMode = 0;
    int m_LineMarkers[200] = {};
    BYTE m_BarHover[5] = {};
    BYTE m_BarPressed[5] = {};
    CTextBoxSnapshot m_UndoSnapshot;
    BYTE m_ScrollDrag = 0;
    int m_ScrollX = 0;
    CTextBoxUndoStep* m_UndoTop = nullptr;
    BYTE m_ButtonDown = 0;
    BYTE m_RunBold = 0;
    BYTE m_RunItalic = 0;
    BYTE m_RunUnderline = 0;
    BYTE m_RunCentred = 0;
    BYTE m_ScrollToCaret = 0;
    CBrush m_BackBrush;
    CPen m_BorderPen;
    int m_TabIndex = 0;
    CPoint m_CaretPoint;
    CPoint m_SelEndPoint;
    BYTE m_FirstPaint = 1;
    CPen m_CaretPen;
    CDC* m_MemDC = nullptr;
    CPoint m_MousePoint;
    BYTE m_Focused = 0;
    CScrollBarElement m_ScrollBar;
    int m_ScrollRange = 0;
    int m_ScrollY = 0;
    int m_ContentHeight = 0;
    CDC* m_MeasureDC = nullptr;
    CRect m_TextRect;
    int m_LineHeight = 0;
    BYTE m_SelectAllRequest = 0;
    int m_CaretIndex = 0;
    int m_SelectionEnd = 0;
    int m_PadX = 4;
    int m_PadY = 2;
    BYTE m_MultiLine = 0;
    BYTE m_JustPressed = 0;

    static constexpr int RowHeight = 16;
    static constexpr int BarButtonCount = 5;
    // Hit range of a formatting-bar button: x from the box's left edge.
    static CRect BarButtonRange(int button);

private:
    struct CLayoutPiece;
    template <class Visit>
    int WalkLayout(Visit&& visit);
    static int TrimRowStart(CString& piece, int x0);
    CPoint PointInPiece(const CLayoutPiece& p, int index, bool caret);
    bool StartsNextRow(const CLayoutPiece& p, int index) const;
    CRect NextRowStart(const CLayoutPiece& p, int index);
    CString Fit(const CString& run, int lineX, BYTE& cut, ITextMeasurer& measurer);
    BYTE& RunFlag(int style);
    CTextStyle RunStyle() const;
    void ClearRunFlags();
    int RowWidth() const;
    BYTE& StartFlag(int style);
    BYTE& EndFlag(int style);
    BYTE CentredAt(int index) const;
    enum class PointTarget { Caret, SelectionEnd, Drag };
    void IndexFromPoint(PointTarget target);
    bool InScrollBarColumn(int x) const;
    int PointerX() const;
    void SwapSelectionEnds();
    void RemoveText(int at, int count);
    void OnBarRelease(int x, int y);
    void PressBarButton(int button);
    void PaintFormattingBar();
    void ToggleStyle(int style);
    void CentreParagraphs();
    void UncentreParagraphs();

    // keys
    bool PassesNumericFilter(UINT key, const CString& typed, bool shift);
    void RemoveSelection();
    void CopyOrCut(bool cut);
    void Paste();
    void MoveLeft();
    void MoveRight();
    void InsertAtCaret(const CString& text);
    void InsertBreak();
    void DeleteBackward();
    void DeleteForward();
    void EndKey(UINT key, bool control, bool typed);

    // rows of the layout, for the moves by line
    struct CLayoutRow;
    std::vector<CLayoutRow> LayoutRows();
    int CaretRow(const std::vector<CLayoutRow>& rows) const;
    int PlainCharacters(int from, int to) const;
    int IndexAtColumn(const CLayoutRow& row, int column) const;
    int StepOverOpeners(int index, bool onlyCentre) const;

    // undo
    void BeginEdit();
    void ForgetUndoSteps();

    void PaintSingleLine();
    void PaintMultiLine();
    void PaintSelection(CPoint from, CPoint to);
    void PaintScrollBar();
    void PlaceCaretUnderPress();
    int RegularWidth(const CString& text);

    ITextMeasurer* m_Measurer = nullptr;
    CString m_EntryRefusal;
    bool m_HoldDigits = false; // a whole-number box refused a separator
    CString m_HoldText;        // the text and caret the refusal left
    int m_HoldCaret = 0;
    // The text as the box's own last edit or undo left it; a different text
    // was assigned by the form, and the undo chain no longer fits it.
    CString m_UndoText;
    CDCTextMeasurer m_ScreenMeasurer{nullptr, CDCTextMeasurer::ScreenFonts()};
};
