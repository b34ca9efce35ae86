// The invitation advice: which arrows show, releases over hidden arrows,
// and every visit starting at the first slide.

#include "CCeremonyFixture.h"

#include "ceremony/frmInvitations.h"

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

} // namespace
