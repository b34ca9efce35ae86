#pragma once
// The help texts that several planner screens share.

// The answer to "What does the icon 'Print to Text File' do?".
extern const char* const PRINT_TO_TEXT_FILE_QUESTION;
extern const char* const PRINT_TO_TEXT_FILE_ANSWER;
