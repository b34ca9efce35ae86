#pragma once
// The invitation advice ("INVITATIONS"): an introduction and twelve slides,
// each a sample wording on a white card with a piece of advice about it,
// stepped through with two arrows. Every visit starts at the first slide.

#include "ceremony/frmPlannerScreen.h"
#include "platform/gdi/CRgn.h"

#include "ceremony/frmInvitationsSlides.h"

class frmInvitations : public frmPlannerScreen {
public:
    explicit frmInvitations(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnPaintContent(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    // The places of the two arrows, edges included, whether drawn or not.
    static bool OnPreviousArrow(CPoint point);
    static bool OnNextArrow(CPoint point);

    CRgn m_TextRegion;
    int m_Slide = 1;
    int m_SlideCount = INVITATION_SLIDE_COUNT;
    bool m_PrevArrowHovered = false;
    bool m_NextArrowHovered = false;
};
