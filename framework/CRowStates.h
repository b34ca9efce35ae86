#pragma once
// What a screen shows of its list's rows beyond their stored values, kept
// by each row's record id: which rows are selected, the one under the
// pointer, which are expanded and the look of each expand box, which are
// filtered out, and where each row lay when last laid out. The records
// hold none of it, so a row's state follows its record to wherever a
// reload puts it, and a row another record takes over starts plain.
//
// One set of states covers ids of one kind (a screen with families and
// guests holds one for each).

#include <limits>
#include <map>
#include <set>
#include <vector>

class CRowStates {
public:
    static constexpr int kNoRow = std::numeric_limits<int>::min();

    // The look of a row's expand box.
    enum class EBoxLook { Normal, Hover, Pressed };

    // A row's place as last laid out; both 0 before the first layout.
    struct CSpan {
        int m_Top = 0;
        int m_Bottom = 0;
    };

    bool IsSelected(int id) const { return m_Selected.count(id) != 0; }
    void SetSelected(int id, bool selected);
    // Selects an unselected row and the other way round; the new state.
    bool ToggleSelected(int id);
    void ClearSelection() { m_Selected.clear(); }
    bool AnySelected() const { return !m_Selected.empty(); }

    int HoveredId() const { return m_Hovered; }
    bool IsHovered(int id) const { return id != kNoRow && m_Hovered == id; }
    // The row under the pointer, kNoRow for none; true when that changed.
    bool SetHovered(int id);

    bool IsExpanded(int id) const { return m_Expanded.count(id) != 0; }
    void SetExpanded(int id, bool expanded);
    // Expands a collapsed row and the other way round; the new state.
    bool ToggleExpanded(int id);

    EBoxLook BoxLook(int id) const;
    void SetBoxLook(int id, EBoxLook look);

    // Every row shows until a filter hides it.
    bool IsShown(int id) const { return m_Hidden.count(id) == 0; }
    void SetShown(int id, bool shown);

    CSpan Span(int id) const;
    void SetSpan(int id, int top, int bottom);

    // A row that moves elsewhere (another list, a new place) leaves its
    // selection and hover behind; it stays shown and expanded as it was.
    void LetGo(int id);
    // After a reload: the state of the rows whose ids came back stays with
    // them, wherever they now stand; the state of every other id goes.
    void KeepOnly(const std::vector<int>& ids);
    void Clear();

private:
    std::set<int> m_Selected;
    int m_Hovered = kNoRow;
    std::set<int> m_Expanded;
    std::map<int, EBoxLook> m_BoxLooks;
    std::set<int> m_Hidden;
    std::map<int, CSpan> m_Spans;
};
