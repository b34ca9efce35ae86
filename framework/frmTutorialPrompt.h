#pragma once
// The small popup that offers a screen's tutorial: "Later" (0), "Never"
// (2) or "Yes Please" (1).

#include "framework/frmBase.h"

class frmTutorialPrompt : public frmBase {
public:
    explicit frmTutorialPrompt(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;       // "Yes Please"
    void OnNext(int value) override; // "Never"

    // Runs the offer modally without a parent; the answer, 0 when the popup
    // ended any other way than through "Yes Please" or "Never".
    static int Ask();

    int m_Choice = 0;

private:
    void PlaceButton(const CString& caption, int x, int width);
    void PlaceLine(const CString& text, int y);
};
