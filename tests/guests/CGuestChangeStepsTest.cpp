// What follows a guest's edit: the questions before seats and party places
// are removed, and the removals the answers agree to, made by the edit.

#include "CGuestsFixture.h"

#include "guests/CGuestChangeSteps.h"
#include "framework/frmConfirm.h"
#include "plan/guests/CGuestEditing.h"
#include "tests/support/InvitedGuest.h"

namespace {

// Ann Lee is added in SetUp. Seat and Party insert her id into the seating table and into a party
// table, and Rows counts her rows in a given table.
class GuestChangeStepsTest : public CGuestsFixture {
protected:
    void SetUp() override
    {
        CGuestsFixture::SetUp();
        m_Guest = AddGuest(0, "Ann", "Lee");
    }
    void Seat() { Execute(CString::Formatted("INSERT INTO SeatingPlanSeats (GuestID, GuestName) VALUES (%i, 'Ann Lee')", m_Guest)); }
    void Party(const char* side)
    {
        Execute(CString::Formatted("INSERT INTO WeddingParty%sGuests (GuestID, WeddingPartyGuestTitle) VALUES (%i, 'Ann Lee')",
                                   side, m_Guest));
    }
    // The edit that follows the answers, the guest's values otherwise as they were.
    bool EditRemoving(const CGuestPlaces& places)
    {
        // The edit is made with the places the answers chose, so the removals happen only in the
        // edit and not while asking.
        CGuestRecord ann = InvitedGuest("Ann", "Lee");
        ann.m_ID = m_Guest;
        ann.m_Title = "Mr";
        ann.m_Child = "No";
        return CGuestEditing::EditUngroupedGuest(ann, places, "Ann", "Lee", {});
    }
    int Rows(const char* table) { return Count(CString::Formatted("SELECT * FROM %s WHERE GuestID=%i", table, m_Guest)); }
    // Answers the next question with the key and keeps its text.
    void Answer(UINT key)
    {
        // The last question is cleared, and then the next popup's text is kept and answered. Y is
        // typed as "y" and any other key as "n".
        m_Question.Empty();
        CWndDriver::WhenModalShown([this, key](CDialog& d) {
            m_Question = static_cast<frmConfirm&>(d).m_Message;
            CWndDriver(&d).PressKey(key, key == 'Y' ? "y" : "n");
        });
    }

    int m_Guest = 0;
    CString m_Question;
};

TEST_F(GuestChangeStepsTest, DecliningAsksOnceForWhatTheGuestHoldsAndRemovesItOnYes)
{
    // A guest who is neither seated nor in the party gets no question, which an empty start marks.
    // Every case is answered once with N and once with Y.
    struct {
        bool seated;
        const char* party; // "", "Bride", "Groom", "Both"
        const char* questionStart;
    } cases[] = {
        {true, "Both", "This guest is seated at one of the tables in your seating plan, and is also included"},
        {true, "", "This guest is seated at one of the tables in your seating plan. Setting"},
        {false, "Groom", "This guest is included in your wedding party."},
        {false, "", ""},
    };
    for (const auto& c : cases) {
        for (UINT key : {UINT('N'), UINT('Y')}) {
            SCOPED_TRACE(CString::Formatted("%s %s %c", c.seated ? "seated" : "", c.party, char(key)).ToUtf8());
            Execute("DELETE FROM SeatingPlanSeats");
            Execute("DELETE FROM WeddingPartyBrideGuests");
            Execute("DELETE FROM WeddingPartyGroomGuests");
            if (c.seated)
                Seat();
            CString party = c.party;
            if (party == "Both" || party == "Bride")
                Party("Bride");
            if (party == "Both" || party == "Groom")
                Party("Groom");
            int before = Rows("SeatingPlanSeats") + Rows("WeddingPartyBrideGuests") + Rows("WeddingPartyGroomGuests");

            bool asks = *c.questionStart != 0;
            m_Question.Empty();
            if (asks)
                Answer(key);
            CGuestPlaces places;
            // AskDeclinedRemovals fills the places to remove and returns whether the edit should
            // go on.
            bool goOn = CGuestChangeSteps::AskDeclinedRemovals(m_Guest, places);
            if (asks) {
                EXPECT_EQ(m_Question.Find(c.questionStart), 0);
                EXPECT_EQ(m_Question.Right(9), "Continue?");
            } else {
                EXPECT_TRUE(m_Question.IsEmpty());
            }
            // The edit goes on when nothing was asked or when the answer was Yes. It then clears
            // all of her rows, while No leaves the count as it was.
            EXPECT_EQ(goOn, !asks || key == 'Y');
            if (goOn) {
                EXPECT_TRUE(EditRemoving(places));
            }
            int after = Rows("SeatingPlanSeats") + Rows("WeddingPartyBrideGuests") + Rows("WeddingPartyGroomGuests");
            EXPECT_EQ(after, goOn ? 0 : before);
        }
    }
}

TEST_F(GuestChangeStepsTest, UnseatingAsksOnlyASeatedGuest)
{
    CGuestPlaces places;
    // An unseated guest is not asked, the call returns true, and the places are left unmarked as
    // seated.
    EXPECT_TRUE(CGuestChangeSteps::AskUnseating(m_Guest, places)); // nothing asked
    EXPECT_FALSE(places.m_Seated);

    Seat();
    Party("Bride");
    Answer('N');
    // No stops the change and keeps the fixed unseat question. Yes lets the edit remove only the
    // seat.
    EXPECT_FALSE(CGuestChangeSteps::AskUnseating(m_Guest, places));
    EXPECT_EQ(m_Question, CGuestChangeSteps::UnseatQuestion());
    Answer('Y');
    ASSERT_TRUE(CGuestChangeSteps::AskUnseating(m_Guest, places));
    EXPECT_TRUE(EditRemoving(places));
    EXPECT_EQ(Rows("SeatingPlanSeats"), 0);
    EXPECT_EQ(Rows("WeddingPartyBrideGuests"), 1); // the party place stays
}

} // namespace
