#pragma once
// How far the user has come through each screen's tutorial, kept in the
// plan's table Help (one "HelpStage" row per screen, shipped with the
// plan): 0 the tutorial has not been taken up (the screen offers it), 1 and
// above the screen's own steps, 999 the user declined it for good.

#include "platform/text/CString.h"

constexpr int HELP_STAGE_OFFER = 0;
constexpr int HELP_STAGE_FIRST = 1;
constexpr int HELP_STAGE_NEVER = 999;
// No stage to go by (the table could not be read, or the screen has no
// row): no tutorial is offered and no stage text shows.
constexpr int HELP_STAGE_NONE = 100;

// The answers of the tutorial offer.
constexpr int TUTORIAL_LATER = 0;
constexpr int TUTORIAL_YES = 1;
constexpr int TUTORIAL_NEVER = 2;

class CHelpStages {
public:
    // The stage stored for the form: the number of the last row read (a
    // text that is no number reads 0); current when the form has no row;
    // HELP_STAGE_NONE when the table cannot be read.
    static int Read(const CString& formName, int current);
    // The same from the form's "HelpStage" row alone (its other rows say
    // other things): HELP_STAGE_OFFER when it has none.
    static int ReadStageRow(const CString& formName);
    // The number in the help rows of the name, whatever their form; current
    // when there is none or the table cannot be read.
    static int ReadNamed(const CString& helpName, int current);
    // Stores the stage; false when the row could not be written.
    static bool Store(const CString& formName, int stage);
    // Shows one stage text in a help box and stores the stage the screen
    // goes to once it has been shown. The caption "NextClose" gives a
    // "Next" button that closes the box; any other is used as it stands.
    // False when the stage could not be stored (the box was shown).
    static bool Show(const CString& text, int width, int height, int stage, const CString& formName,
                     const CString& buttonCaption, int offsetX, int offsetY);
    // What the screen does with the answer to its tutorial offer: "Yes
    // Please" starts the steps, "Never" stores the refusal, "Later" changes
    // nothing (the offer returns when the screen is opened again). False
    // when the refusal could not be stored.
    static bool TakeTutorialChoice(int choice, const CString& formName, int& helpStage);
};
