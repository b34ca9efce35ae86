#pragma once
// The reminder companion's one window: hidden most of the time, it checks
// the day every twenty minutes and, on the first tick of a new day with
// check-list reminders due, shows them at the bottom right of the work area,
// one message at a time. It keeps its own connection to the planner's plan.

#include "companion/CReminderMessage.h"
#include "data/CompanionName.h"

#include "platform/db/CDbConnection.h"
#include "platform/gdi/CFont.h"
#include "platform/ui/CDialog.h"

#include <vector>

class frmReminder : public CDialog {
public:
    static constexpr UINT IDD = 102;
    static constexpr UINT_PTR IDT_REMINDER = 1;
    static constexpr UINT kReminderPeriodMs = 1200000; // twenty minutes
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 124;
    // "No reminder", "no date" and "not due" in the plan's columns.
    static constexpr int kUnset = 9999;

    frmReminder();
    ~frmReminder() override;

    // Days from today (UTC) to the date when that lies between 0 and
    // offset; today's date gives 0 whatever the offset. Otherwise, and for an
    // unset or impossible date, kUnset.
    static int DaysUntilDue(int offset, int day, int month, int year);

    void BuildReminderList();
    void MarkRemindersShown(int itemId);

    // Read by tests.
    const std::vector<CReminderMessage>& Messages() const { return m_Messages; }
    int MessageCount() const { return m_MessageCount; }
    int CurrentMessage() const { return m_CurrentMessage; }
    int PreviousArrowX() const { return m_PreviousArrowX; }
    int NextArrowX() const { return m_NextArrowX; }
    CDbConnection& Connection() { return m_Connection; }

protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnClose() override;

private:
    // False when the plan did not open (no install, damaged or held).
    bool OpenConnection();
    void CreateMissingSettings();
    void PlaceWindow();
    CString HeadingText(const CReminderMessage& message) const;
    void DrawMessage(CDC& dc, CDC& sprites, CReminderMessage& message);

    std::vector<CReminderMessage> m_Messages;
    CDbConnection m_Connection;
    CFont m_FontTahoma85Bold;
    CFont m_FontTahoma85;
    bool m_CloseHover = false;
    bool m_NextHover = false;
    bool m_PreviousHover = false;
    int m_PreviousArrowX = 0;
    int m_NextArrowX = 0;
    HICON m_hIcon = nullptr;
    int m_MessageCount = 0;
    int m_CurrentMessage = 0;
};
