#pragma once
// What lies under the pointer on a custom-drawn list, as the screen's hit
// test last found it. Each list screen has its own hit codes (0 is none);
// m_HitRowID is the ID of the row hit (on a list of groups, the group's),
// m_HitSubRowID the ID of the row hit inside a group.

struct CListHitInfo {
    int m_HitCode = 0;
    int m_HitRowID = 0;
    int m_HitSubRowID = 0;
};
