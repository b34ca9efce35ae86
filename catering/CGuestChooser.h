#pragma once
// The guest chooser of the catering item popups: the "Not Yet Included"
// and "Included" lists side by side, each with a filter stepped by two
// arrows, four move buttons between them, selection by release, and the
// rows' layout and scroll bars. It reads and writes no database and draws
// nothing: the popup paints what it holds and hands it the mouse. What it
// shows of each guest (selected, hovered, filtered out, the row's place)
// lies in its row states by guest id.

#include "framework/CRowStates.h"
#include "framework/CScrollBarElement.h"
#include "plan/guests/CGuestRecord.h"

#include "platform/text/CArray.h"
#include "platform/types/WinTypes.h"

#include <array>
#include <set>

class CGuestChooser {
public:
    enum EList { NotIncluded = 0, Included = 1 };
    enum EState { Normal = 0, Hover = 1, Click = 2 }; // also the frame of the button's picture
    enum EControl { IncludeAllButton, IncludeSelectedButton, ExcludeSelectedButton, ExcludeAllButton, PrevLeft, NextLeft, PrevRight,
                    NextRight, ControlCount };

    static constexpr int kVisibleHeight = 247;
    static constexpr int kRowPitch = 15;
    static constexpr int kListTop = 173; // the first row's top at offset 0
    static constexpr int kFilterCount = 7;
    static const char* const kFilters[kFilterCount];

    // A letter cell of a row: its letter's cell in the indicator picture,
    // whether the guest shows it, and its hover text.
    struct CLetter {
        int m_SourceX;
        const char* m_TipKey[2]; // left list, right list
    };
    static constexpr int kLetterCount = 6;
    static const CLetter kLetters[kLetterCount]; // c r e m d v
    static const int kLetterLeft[2];             // x of the first cell in each list
    bool ShowsLetter(const CGuestRecord& guest, int letter) const;
    static CString LetterText(const CGuestRecord& guest, int letter);

    CGuestChooser(CArray<CGuestRecord>& notIncluded, CArray<CGuestRecord>& included);

    CArray<CGuestRecord>& List(int list) { return list == NotIncluded ? m_NotIncluded : m_Included; }
    const CArray<CGuestRecord>& List(int list) const { return list == NotIncluded ? m_NotIncluded : m_Included; }

    // After the lists were loaded: both filters "All", every guest shown,
    // nothing selected, hovered or scrolled, every control normal, and the
    // layout due.
    void Reset();
    // Whether the guest has a main meal already (the m letter).
    bool IsInMealOption(int guestId) const { return m_InMealOption.count(guestId) != 0; }
    void MarkInMealOption(int guestId) { m_InMealOption.insert(guestId); }

    // Whether the filter shows the guest; a filter text it does not know
    // leaves the guest as it was.
    static bool Passes(const CGuestRecord& guest, const CString& filter, bool current);
    void ApplyFilter(int list);
    // Deselects the list and steps its filter one place back or forward.
    void StepFilter(int list, int by);
    // The four moves; each refilters and sorts the receiving list.
    void IncludeAllShown();
    void IncludeSelected();
    void ExcludeSelected();
    void ExcludeAllShown();

    // The shown guest of the list whose row is under the point (the row
    // bands of each list); -1 for none.
    int RowAt(int list, CPoint point) const;
    // The rows' positions, the lists' heights, offsets and scroll ranges,
    // when a move or a filter changed them. True when it laid them out.
    bool Layout();
    int ShownCount(int list) const;
    CString SelectedText() const;
    CString TotalText() const;

    // The mouse; each returns true when what the chooser shows changed.
    bool Press(CPoint point);
    bool Release(CPoint point);
    bool Move(CPoint point);
    // The move button or filter arrow under the point; ControlCount for none.
    static EControl ControlAt(CPoint point);

    CArray<CGuestRecord>& m_NotIncluded;
    CArray<CGuestRecord>& m_Included;
    CRowStates m_Rows; // both lists: a guest stands in one at a time
    std::array<CString, 2> m_Filter;
    int m_NotIncludedSelectedCount = 0;
    std::array<int, 2> m_Scroll{};
    std::array<int, 2> m_Height{};
    std::array<CScrollBarElement, 2> m_ScrollBar;
    std::array<EState, ControlCount> m_State{};
    bool m_ListsChanged = true;
    // Set when the include-selected button was released: the add popup's
    // tutorial steps on it.
    bool m_IncludedSelected = false;

private:
    std::set<int> m_InMealOption;
    void Perform(EControl control);
    bool UpdateHover(CPoint point);
};
