#pragma once
// A walkthrough of the guest list in eight pictures, shown beside the list
// while the user tries each step. The tour's own button advances the steps
// that need no work on the list; the guest list moves it on for the others
// (ShowStep). It tells its parent when the user is past "Add Family"
// (WM_FORM_TOURSTEP), when the user left during the first steps
// (WM_FORM_TOURLEFT) and when the tour is over (WM_FORM_TUTORIALDONE).

#include "framework/frmBase.h"

constexpr UINT WM_FORM_TOURSTEP = 0x412;
constexpr UINT WM_FORM_TOURLEFT = 0x413;
constexpr int TOUR_LEAVE_STEP = 100; // the leave-or-stay question

class frmPictureTour : public frmBase {
public:
    explicit frmPictureTour(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;
    // The close button asks whether to leave instead of closing.
    void RequestClose() override;

    // Shows a step (1 to 8, or the leave question) and places the window for it.
    void ShowStep(int step);
    UINT StepBitmap() const;

    int m_Step = 1;
    int m_ReturnStep = 1; // where "stay" goes back to

private:
    void Report(UINT message);
    void EndTour();

    int m_CloseButtonX = 0; // where the base put the close button
};
