#pragma once
// The ready-made tasks a new check list starts with, in insertion order,
// each placed by its day offset on a 365-day scale of the planning period.

struct CDefaultTask {
    const char* m_ItemName;
    const char* m_Description;
    int m_Offset;
};

constexpr int DEFAULT_TASK_COUNT = 61;
extern const CDefaultTask DEFAULT_TASKS[DEFAULT_TASK_COUNT];
