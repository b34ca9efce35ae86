/*
 * Holds the question and answer shown for the 'Print to Text File' icon, as constant strings that
 * any screen including the header can display.
 */
#include "ceremony/CPlannerHelp.h"

const char* const PRINT_TO_TEXT_FILE_QUESTION = "What does the icon 'Print to Text File' do?";
const char* const PRINT_TO_TEXT_FILE_ANSWER =
    "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
    "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears "
    "choose a location to save the text file.";
