#pragma once
// An open test form to which a test adds its own elements. The form's own
// check box holds tab index 0, so the adders number on from 1.

#include "frmTestForm.h"

#include "tests/support/CFormDriver.h"

#include <gtest/gtest.h>

class CTestFormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        m_Driver.Open(m_Form); // makes the shared fonts first
        m_Form.m_NextElementId = 1;
    }
    void TearDown() override
    {
        if (m_Form.GetSafeHwnd())
            m_Form.DestroyWindow();
    }
    // The form's pixels after it has painted what the test added.
    CWndImage Repaint()
    {
        m_Form.Invalidate(FALSE);
        CWndDriver::ProcessEvents();
        return m_Driver.Grab();
    }

    frmTestForm m_Form{false, 400, 300};
    CFormDriver m_Driver;
};
