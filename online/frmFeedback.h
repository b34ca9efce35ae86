#pragma once
// Asks the user once for a rating (Excellent, Average or Poor), comments
// and an optional e-mail address, and sends them to the product's web site
// with one request. The title screen offers it after enough visits.

#include "framework/frmBase.h"

class frmFeedback : public frmBase {
public:
    explicit frmFeedback(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnPaintOverlay(CDC* dc) override;

    bool m_SubmitPending = false; // the next paint shows the waiting notice, then sends
    bool m_Submitted = false;     // the request went out and was answered 200

private:
    void SendFeedback();
    CString Rating();
};

// The request of the feedback: every value percent-encoded.
CString FeedbackRequest(const CString& rating, const CString& text, int day, int month, int year,
                        const CString& email);
