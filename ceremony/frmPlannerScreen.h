#pragma once
// What the ceremony planners' screens share: the 780 x 560 framed screen
// with the sponsored-links band, moves that carry the screen area along,
// the UpTo and Home caption buttons, and help windows of their own.

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"

class frmHyperHelp;

struct CPlannerHelpPair {
    const char* m_Question;
    const char* m_Answer;
};

class frmPlannerScreen : public frmBase {
public:
    // screenKey: the screen's own key; upToKey: the planning menu it sits in.
    frmPlannerScreen(CWnd* parent, const char* screenKey, const char* upToKey);

    void PositionWindow(BOOL show, UINT status) override;

    frmHyperHelp* m_HelpWindow = nullptr; // the last one opened; it frees itself

protected:
    // Size, frame and heading; before frmBase::OnInitDialog.
    void InitPlannerFrame(const CString& heading);
    // UpTo and Home, which ask for their screens, join the screen's
    // tool-button commands at this place in their order.
    void AddCaptionCommands();
    // A new help window with these questions, shown.
    void OpenHelp(const CPlannerHelpPair* pairs, int count);

    const char* m_ScreenKey;
    CToolCommands m_ToolCommands;
};
