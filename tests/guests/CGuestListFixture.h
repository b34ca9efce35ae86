#pragma once
// The guest list screen opened on an installed plan, loaded as the switcher
// loads it, with the tutorial put away unless a test wants it.

#include "CGuestsFixture.h"

#include "guests/frmGuestList.h"

#include <memory>

class CGuestListFixture : public CGuestsFixture {
protected:
    void TearDown() override
    {
        if (m_List && m_Driver.Window())
            m_List->DestroyWindow();
        m_List.reset();
        CGuestsFixture::TearDown();
    }
    static void SetStage(int stage)
    {
        Execute(CString::Formatted("UPDATE Help SET ShowHelp='%i' WHERE FormName='GuestList' AND HelpName='HelpStage'",
                                   stage));
    }
    frmGuestList& Open(int stage = 999)
    {
        SetStage(stage);
        m_List = std::make_unique<frmGuestList>();
        m_Driver.Open(*m_List);
        m_List->LoadFamilies();
        m_List->LoadUngroupedGuests();
        CWndDriver::ProcessEvents();
        return *m_List;
    }
    // The family's index by name; -1 when it is not listed.
    int FamilyIndex(const char* name) const
    {
        for (int i = 0; i < m_List->m_FamilyCount; ++i)
            if (m_List->m_Families[i].m_FamilyName == name)
                return i;
        return -1;
    }
    // Moves the pointer onto the point and presses there, as a user would.
    void ClickAt(CPoint point, UINT modifiers = 0)
    {
        m_Driver.MouseMove(point, modifiers);
        m_Driver.Click(point, modifiers);
        CWndDriver::ProcessEvents();
    }
    void Press(UINT key, const CString& typed = CString(), UINT modifiers = 0)
    {
        m_Driver.PressKey(key, typed, modifiers);
        CWndDriver::ProcessEvents();
    }
    bool Enabled(const char* key) const
    {
        CToolButton* button = m_List->m_ToolButtons.FindButton(key);
        return button && !button->m_Disabled;
    }
    // The middle of a family's header, and of its guest row, as painted.
    CPoint FamilyPoint(int family) const { return CPoint(200, m_List->FamilyTop(family) + 10); }
    CPoint GuestPoint(int family, int guest) const
    {
        return CPoint(200, m_List->FamilyTop(family) + 26 + 19 * guest + 8);
    }

    std::unique_ptr<frmGuestList> m_List;
    CFormDriver m_Driver;
};
