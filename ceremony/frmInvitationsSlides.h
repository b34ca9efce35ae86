#pragma once
// The texts of the invitation advice: its introduction and, per slide, a
// sample wording (one line per line of the card) and the advice about it.

constexpr int INVITATION_SLIDE_COUNT = 12;

struct CInvitationSlide {
    const char* m_Wording;
    const char* m_Advice;
};

extern const char* const INVITATIONS_INTRODUCTION;

// Slide 1 to 12.
const CInvitationSlide& InvitationSlide(int slide);
