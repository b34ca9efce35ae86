#pragma once
// The input the address book and the external documents screen share as
// list screens under the three sibling tabs: the keys (Down, Up, Delete,
// Enter or Right to open the selected row, type-ahead on the rows' names),
// the type-ahead's timer, and a press: outside the kept strips it clears
// the selection and greys out the selection's buttons, then the list hit
// test, a tab leading to a sibling screen, the screen's tool-button
// commands and last the row under the pointer. Each screen says what its
// rows do.

#include "framework/CListHitInfo.h"
#include "framework/CToolCommands.h"
#include "framework/CTypeAhead.h"
#include "framework/frmBase.h"
#include "platform/gdi/CRgn.h"
#include "suppliers/SiblingScreens.h"

#include <initializer_list>
#include <vector>

class frmHyperHelp;

class frmSiblingList : public frmBase {
public:
    // ownTab: the screen's own tab; screenKey: its key, left by a tab press;
    // selectionButtons: what a press that clears the selection greys out.
    frmSiblingList(CWnd* parent, ESiblingTab ownTab, const char* screenKey,
                   std::initializer_list<const char*> selectionButtons);

    void OnElementClick(UINT flags, CPoint point) override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;

    // What lies under the point, into m_HitInfo.
    virtual void HitTest(CPoint point) = 0;
    virtual void ClearSelection() = 0;
    int ScrollAllowance() const { return m_ScrollBar.m_Visible ? 20 : 0; }

    CListHitInfo m_HitInfo; // what each screen's hit test found
    CTypeAhead m_TypeAhead;
    CRect m_ListRect{15, 100, 507, 531};
    CRgn m_ListRegion;
    CRgn m_WindowRegion;
    frmHyperHelp* m_HelpWindow = nullptr;
    bool m_HelpQueued = false;

protected:
    // The visit counted and the frame as both screens have it, before
    // frmBase::OnInitDialog: heading and caption dividers.
    void InitListFrame(const char* formName, const char* heading, std::initializer_list<int> dividers);
    // Greys out the selection's buttons, while nothing is selected.
    void GreySelectionButtons();
    // A press before the list takes it (the address book's finder link).
    virtual void PressBeforeList(CPoint) {}
    // The row under the pointer takes the press.
    virtual void PressRow() = 0;
    // The keys' operations on the rows.
    virtual void SelectNextRow() = 0;
    virtual void SelectPreviousRow() = 0;
    virtual void DeleteSelectedRow() = 0;
    virtual void OpenSelectedRow() = 0; // Enter and Right
    // The row whose name the type-ahead text begins, or -1; and its choice.
    virtual int TypedRow() = 0;
    virtual void SelectRow(int index) = 0;

    // The screen's tool buttons by key, in the order a press tries them.
    CToolCommands m_ToolCommands;

private:
    ESiblingTab m_OwnTab;
    const char* m_ScreenKey;
    std::vector<const char*> m_SelectionButtons;
};
