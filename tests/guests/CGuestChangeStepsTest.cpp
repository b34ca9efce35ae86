// What follows a guest's edit: the questions before seats and party places
// are removed, the removals, and the renaming of the name copies.

#include "CGuestsFixture.h"

#include "guests/CGuestChangeSteps.h"
#include "framework/frmConfirm.h"
#include "platform/db/CDbConnection.h"

namespace {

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
    void Diet() { Execute(CString::Formatted("INSERT INTO DietGuests (GuestID, GuestName) VALUES (%i, 'Ann Lee')", m_Guest)); }
    int Rows(const char* table) { return Count(CString::Formatted("SELECT * FROM %s WHERE GuestID=%i", table, m_Guest)); }
    // Answers the next question with the key and keeps its text.
    void Answer(UINT key)
    {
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
            bool goOn = CGuestChangeSteps::AskDeclinedRemovals(m_Guest, places);
            if (asks) {
                EXPECT_EQ(m_Question.Find(c.questionStart), 0);
                EXPECT_EQ(m_Question.Right(9), "Continue?");
            } else {
                EXPECT_TRUE(m_Question.IsEmpty());
            }
            EXPECT_EQ(goOn, !asks || key == 'Y');
            if (goOn) {
                EXPECT_TRUE(CGuestChangeSteps::RemovePlaces(m_Guest, places));
            }
            int after = Rows("SeatingPlanSeats") + Rows("WeddingPartyBrideGuests") + Rows("WeddingPartyGroomGuests");
            EXPECT_EQ(after, goOn ? 0 : before);
        }
    }
}

TEST_F(GuestChangeStepsTest, UnseatingAsksOnlyASeatedGuest)
{
    CGuestPlaces places;
    EXPECT_TRUE(CGuestChangeSteps::AskUnseating(m_Guest, places)); // nothing asked
    EXPECT_FALSE(places.m_Seated);

    Seat();
    Party("Bride");
    Answer('N');
    EXPECT_FALSE(CGuestChangeSteps::AskUnseating(m_Guest, places));
    EXPECT_EQ(m_Question, CGuestChangeSteps::UnseatQuestion());
    Answer('Y');
    ASSERT_TRUE(CGuestChangeSteps::AskUnseating(m_Guest, places));
    EXPECT_TRUE(CGuestChangeSteps::RemovePlaces(m_Guest, places));
    EXPECT_EQ(Rows("SeatingPlanSeats"), 0);
    EXPECT_EQ(Rows("WeddingPartyBrideGuests"), 1); // the party place stays
}

TEST_F(GuestChangeStepsTest, NameCopiesFollowAChangeOfFirstOrLastName)
{
    Seat();
    Diet();
    Party("Bride");
    Party("Groom");
    auto copies = [this] {
        return Value(CString::Formatted("SELECT GuestName FROM SeatingPlanSeats WHERE GuestID=%i", m_Guest)) + "|" +
               Value(CString::Formatted("SELECT GuestName FROM DietGuests WHERE GuestID=%i", m_Guest)) + "|" +
               Value(CString::Formatted("SELECT WeddingPartyGuestTitle FROM WeddingPartyBrideGuests WHERE GuestID=%i", m_Guest)) + "|" +
               Value(CString::Formatted("SELECT WeddingPartyGuestTitle FROM WeddingPartyGroomGuests WHERE GuestID=%i", m_Guest));
    };
    struct {
        const char* first;
        const char* last;
        const char* expected;
    } cases[] = {
        {"Ann", "Lee", "Ann Lee|Ann Lee|Ann Lee|Ann Lee"}, // unchanged: nothing written
        {"ann", "Lee", "ann Lee|ann Lee|ann Lee|ann Lee"}, // case counts
        {"Zoë", "O'Brien", "Zoë O'Brien|Zoë O'Brien|Zoë O'Brien|Zoë O'Brien"},
        {"", "O'Brien", " O'Brien| O'Brien| O'Brien| O'Brien"},
    };
    CString oldFirst = "Ann", oldLast = "Lee";
    for (const auto& c : cases) {
        EXPECT_TRUE(CGuestChangeSteps::UpdateNameCopies(m_Guest, oldFirst, oldLast, c.first, c.last));
        EXPECT_EQ(copies(), c.expected);
        oldFirst = c.first;
        oldLast = c.last;
    }
    // Only the first and last names are compared: the copies stay even when
    // they differ from the guest's name.
    Execute(CString::Formatted("UPDATE DietGuests SET GuestName='other' WHERE GuestID=%i", m_Guest));
    EXPECT_TRUE(CGuestChangeSteps::UpdateNameCopies(m_Guest, "", "O'Brien", "", "O'Brien"));
    EXPECT_EQ(Value(CString::Formatted("SELECT GuestName FROM DietGuests WHERE GuestID=%i", m_Guest)), "other");
}

TEST_F(GuestChangeStepsTest, ARolledBackTransactionLeavesEveryTableAsItWas)
{
    Seat();
    Diet();
    Party("Bride");
    {
        CDbTransaction transaction(g_MainConnection);
        EXPECT_TRUE(CGuestChangeSteps::UpdateNameCopies(m_Guest, "Ann", "Lee", "Bo", "Lee"));
        CGuestPlaces all;
        all.m_Seated = all.m_InParty = true;
        EXPECT_TRUE(CGuestChangeSteps::RemovePlaces(m_Guest, all));
    }
    EXPECT_EQ(Rows("SeatingPlanSeats"), 1);
    EXPECT_EQ(Rows("WeddingPartyBrideGuests"), 1);
    EXPECT_EQ(Value(CString::Formatted("SELECT GuestName FROM DietGuests WHERE GuestID=%i", m_Guest)), "Ann Lee");
}

TEST_F(GuestChangeStepsTest, AFailedWriteIsReported)
{
    Seat();
    Execute("CREATE TRIGGER NoDeletes BEFORE DELETE ON SeatingPlanSeats BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Execute("CREATE TRIGGER NoRenames BEFORE UPDATE ON DietGuests BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Diet();
    CGuestPlaces seated;
    seated.m_Seated = true;
    EXPECT_FALSE(CGuestChangeSteps::RemovePlaces(m_Guest, seated));
    EXPECT_FALSE(CGuestChangeSteps::UpdateNameCopies(m_Guest, "Ann", "Lee", "Bo", "Lee"));
}

} // namespace
