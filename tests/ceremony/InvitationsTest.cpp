// The invitation advice: which arrows show, releases over hidden arrows,
// every visit starting at the first slide, and each slide's advice opening
// with its own sentence.

#include "CCeremonyFixture.h"

#include "ceremony/frmInvitations.h"
#include "ceremony/frmInvitationsSlides.h"

#include <string>

namespace {

class InvitationsTest : public CCeremonyFixture {
protected:
    void Step(CPoint arrow)
    {
        m_Driver.MouseMove(arrow);
        m_Driver.Click(arrow);
        CWndDriver::ProcessEvents();
    }
};

const CPoint PREVIOUS(50, 345);
const CPoint NEXT(465, 345);

TEST_F(InvitationsTest, ArrowsStepWithinTheSlidesAndAHiddenArrowDoesNothing)
{
    frmInvitations& screen = OpenScreen<frmInvitations>();
    EXPECT_EQ(screen.m_Slide, 1);
    Step(PREVIOUS); // not drawn on the first slide
    EXPECT_EQ(screen.m_Slide, 1);
    for (int i = 0; i < 5; ++i)
        Step(NEXT);
    EXPECT_EQ(screen.m_Slide, 6);
    Step(PREVIOUS);
    EXPECT_EQ(screen.m_Slide, 5);
    for (int i = 0; i < 20; ++i)
        Step(NEXT);
    EXPECT_EQ(screen.m_Slide, 12);

    CloseScreen();
    EXPECT_EQ(OpenScreen<frmInvitations>().m_Slide, 1);
}

TEST_F(InvitationsTest, OnlyTheArrowsThatLeadSomewhereAreDrawn)
{
    frmInvitations& screen = OpenScreen<frmInvitations>();
    m_Driver.MouseMove(CPoint(300, 150));
    struct CArrows {
        int slide;
        bool previous;
        bool next;
    };
    for (CArrows c : {CArrows{1, false, true}, CArrows{6, true, true}, CArrows{12, true, false}}) {
        screen.m_Slide = c.slide;
        screen.Invalidate(FALSE);
        CWndImage image = m_Driver.Grab();
        // The slide box's strip is pale; an arrow is dark ink in its middle.
        auto dark = [&image](int x, int y) {
            COLORREF colour = image.Pixel(x, y);
            return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 300;
        };
        EXPECT_EQ(dark(44 + 7, 337 + 9), c.previous) << c.slide;
        EXPECT_EQ(dark(459 + 7, 337 + 9), c.next) << c.slide;
    }
}

// Each advice opens with its sentence as written, ending there: what follows
// it is a sentence of its own.
TEST(InvitationSlides, EachAdviceOpensWithItsOwnSentence)
{
    const char* const opening[INVITATION_SLIDE_COUNT] = {
        "All words should be spelled in full, including days and dates.",
        "Do not abbreviate middle names.",
        "Use the phrase 'Request the honour of your presence' for a wedding taking place in a house of worship.",
        "Use the phrase 'Request the pleasure of your company' if the wedding is to take place in any "
        "building/location that is not considered a house of worship.",
        "If the parents of the bride are issuing the invitation, it is commonplace to use only the daughter's "
        "first name, but the groom's full name.",
        "If the parents of the groom are issuing the invitation, it is commonplace to use the surnames of both "
        "the bride and the groom",
        "If the bride and groom are issuing the invitation, use the surnames of both the bride and the groom",
        "If adult children are issuing the invitation include the full names of the children (usually oldest to "
        "youngest).",
        "If the parents issuing the invitation are divorced, include their names in full on separate lines.",
        "If one of the couple issuing the invitation is a stepparent, reference the relationship using 'Mr/Mrs "
        "[Parent's name]'s son/daughter'.",
        "It is considered socially incorrect to write 'no children' on the invitation",
        "Mail the invitations six weeks before the date of the wedding.",
    };
    for (int slide = 1; slide <= INVITATION_SLIDE_COUNT; ++slide) {
        const std::string advice = InvitationSlide(slide).m_Advice;
        const std::string sentence = opening[slide - 1];
        ASSERT_EQ(advice.compare(0, sentence.size(), sentence), 0) << "slide " << slide << ": " << advice;
        const std::string rest = advice.substr(sentence.size());
        // A sentence quoted with its full stop is followed by a space or a line
        // break; one quoted without it is followed by the full stop.
        const char next = rest.empty() ? '\0' : rest[0];
        const bool endsThere = sentence.back() == '.' ? (next == '\0' || next == ' ' || next == '\n') : (next == '\0' || next == '.');
        EXPECT_TRUE(endsThere)
            << "slide " << slide << " goes on after its sentence: " << rest;
    }
}

} // namespace
