#pragma once
// The plan's settings that the splash and the title screen change as the
// planner starts: each is one statement on the plan, true once stored.

class CStartupSettings {
public:
    // Items whose first reminder was never set remind on their due day.
    static bool RepairUnsetReminders();
    // The title screen has been shown once.
    static bool MarkTitleScreenEntered();
    // The feedback question has been asked.
    static bool MarkFeedbackAsked();
    // The day the planning started, kept the first time the title screen shows.
    static bool StorePlanStartDate(int day, int month, int year);
};
