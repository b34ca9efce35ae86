#pragma once
// The questions and answers of the catering screen's help window.

struct CCateringHelpPair {
    const char* m_Question;
    const char* m_Answer;
};

extern const CCateringHelpPair kCateringHelp[9];
