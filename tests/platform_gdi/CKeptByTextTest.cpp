// What a font keeps of its texts: nothing a paint uses is let go while it
// runs, the least recently used go first, and the store keeps to its room.

#include "platform/gdi/CKeptByText.h"

#include <gtest/gtest.h>

namespace {

// Finds each text, counting the values that had to be made.
int Made(CKeptByText<int>& kept, const QStringList& texts)
{
    int made = 0;
    for (const QString& text : texts)
        EXPECT_EQ(kept.Find(text, [&] { ++made; return static_cast<int>(text.size()); }), text.size());
    return made;
}

// The same within one paint.
int MadeInAPaint(CKeptByText<int>& kept, const QStringList& texts)
{
    CPaintRounds::Begin();
    const int made = Made(kept, texts);
    CPaintRounds::End();
    return made;
}

QStringList Texts(const char* prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString("%1 %2").arg(prefix).arg(i);
    return texts;
}

} // namespace

TEST(CKeptByTextTest, APaintOfMoreTextsThanTheRoomMakesEachOnce)
{
    CKeptByText<int> kept(100);
    const QStringList texts = Texts("Guest", 300);
    EXPECT_EQ(MadeInAPaint(kept, texts), 300);
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_EQ(MadeInAPaint(kept, texts), 0) << "paint " << paint;
    // Other paints let go of them again, down to the room.
    for (const QString& text : Texts("Table", 150))
        MadeInAPaint(kept, {text});
    EXPECT_EQ(kept.Size(), 100);
}

TEST(CKeptByTextTest, TheLeastRecentlyUsedGoFirst)
{
    CKeptByText<int> kept(50);
    const QStringList often = Texts("Heading", 10);
    const QStringList passing = Texts("Row", 1000);
    int oftenMade = 0;
    for (int i = 0; i < passing.size(); ++i) {
        MadeInAPaint(kept, {passing[i]});
        if (i % 20 == 0)
            oftenMade += Made(kept, often); // outside a paint, as a measure before one
        EXPECT_LE(kept.Size(), 50);
    }
    EXPECT_EQ(oftenMade, often.size()); // made the first time only
    EXPECT_EQ(MadeInAPaint(kept, passing.mid(passing.size() - 30)), 0);
    EXPECT_EQ(MadeInAPaint(kept, passing.mid(0, 30)), 30);
}

TEST(CKeptByTextTest, OnlyAPaintGrowsTheStoreAndOnlySoFar)
{
    CKeptByText<int> kept(10);
    Made(kept, Texts("Measured", 500));
    EXPECT_EQ(kept.Size(), 10) << "texts measured outside a paint keep to the room";
    MadeInAPaint(kept, Texts("Address", 10 * CKeptByText<int>::GROWTH + 500));
    EXPECT_EQ(kept.Size(), 10 * CKeptByText<int>::GROWTH);
}
