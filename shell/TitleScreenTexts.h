#pragma once
// What is new after an update, and the tips of the day (kept as written).

constexpr int WHATS_NEW_COUNT = 5;
constexpr int TIPS_OF_THE_DAY = 32;

struct CWhatsNew {
    const char* m_Title;
    const char* m_Description;
};

extern const CWhatsNew WHATS_NEW[WHATS_NEW_COUNT];
extern const char* const TIPS_OF_THE_DAY_TEXT[TIPS_OF_THE_DAY];
