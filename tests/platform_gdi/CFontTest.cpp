// Fonts by face name: style words, substitutes, sizes at 96 dots per inch.

#include "platform/gdi/CFontData.h"
#include "tests/platform_gdi/GdiTestSupport.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

TEST(CFontTest, FaceNamesResolveToTheFacesWeHave)
{
    // family is what the font actually matched, which differs from the requested face for
    // substitutes.
    struct Case {
        const char* face;
        const char* family;
        bool bold, italic;
    };
    // Trailing style words in a face name are expected to become weight and italic flags. Arial is
    // expected to resolve to Liberation Sans, and an unknown face to DejaVu Sans.
    const Case cases[] = {
        {"Tahoma", "Tahoma", false, false},
        {"Tahoma Bold", "Tahoma", true, false},
        {"Arial", "Liberation Sans", false, false},
        {"Arial Bold", "Liberation Sans", true, false},
        {"Arial Bold Italic", "Liberation Sans", true, true},
        {"Arial Italic", "Liberation Sans", false, true},
        {"No Such Face", "DejaVu Sans", false, false},
    };
    for (const Case& c : cases) {
        CFont font;
        // Point sizes are in tenths of a point, so 90 is 9 points.
        ASSERT_TRUE(font.CreatePointFont(90, c.face));
        const QFont& q = font.Data()->font;
        // QFontInfo reports the family that was matched, not the one requested.
        const QFontInfo info(q);
        EXPECT_EQ(info.family().toStdString(), c.family) << c.face;
        // Any weight at or above QFont::Bold counts as bold.
        EXPECT_EQ(q.weight() >= QFont::Bold, c.bold) << c.face;
        EXPECT_EQ(q.italic(), c.italic) << c.face;
    }
}

TEST(CFontTest, BoldFacePaintsHeavierStrokes)
{
    struct Ink {
        int pixels;
        LONG weight;
    };
    // Each call makes its own canvas, so both counts start from the same white 200 by 20 area.
    auto ink = [](const char* face) {
        CTestCanvas canvas(200, 20);
        CFont font;
        font.CreatePointFont(85, face);
        canvas.dc.SelectObject(&font);
        canvas.dc.SetBkMode(TRANSPARENT);
        canvas.dc.TextOut(2, 2, "Wedding Planner");
        TEXTMETRIC tm;
        canvas.dc.GetTextMetrics(&tm);
        int dark = 0;
        // A pixel counts as dark when its red component is below 128, which leaves out light
        // anti-aliased edges.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 200; ++x)
                dark += GetRValue(canvas.dc.GetPixel(x, y)) < 128;
        return Ink{dark, tm.tmWeight};
    };
    const Ink regular = ink("Tahoma");
    const Ink bold = ink("Tahoma Bold");
    EXPECT_EQ(regular.weight, FW_NORMAL);
    EXPECT_EQ(bold.weight, FW_BOLD);
    // Bold must paint over a quarter more dark pixels: if regular has 400, bold needs more than
    // 400 * 5 / 4 = 500.
    EXPECT_GT(bold.pixels, regular.pixels * 5 / 4);
}

TEST(CFontTest, SizesFollowGdi)
{
    // Point sizes at 96 dpi, truncated; negative heights are the character
    // height, positive ones the cell.
    CTestCanvas canvas(1, 1);
    struct Case {
        int pointSize;
        int height;
        int characterHeight;
    };
    // 8.5 points at 96 dpi is 8.5 * 96 / 72 = 11.33, truncated to 11. 9 points gives exactly 12
    // and 12 points gives 16. The last case passes a height of -16 directly.
    for (const Case& c : {Case{85, 0, 11}, Case{90, 0, 12}, Case{120, 0, 16}, Case{0, -16, 16}}) {
        CFont font;
        if (c.pointSize)
            font.CreatePointFont(c.pointSize, "Arial");
        else
            font.CreateFont(c.height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        LOGFONT lf;
        font.GetLogFont(&lf);
        if (c.pointSize) {
            // CreatePointFont stores the height as the negative character height.
            EXPECT_EQ(lf.lfHeight, -c.characterHeight);
        }
        canvas.dc.SelectObject(&font);
        TEXTMETRIC tm;
        canvas.dc.GetTextMetrics(&tm);
        // The character height is the cell height minus the internal leading.
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.characterHeight) << c.pointSize << " " << c.height;
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    }
    CFont cell;
    // The positive height asks for a 16-pixel cell, so the character height inside it must come
    // out below 16.
    cell.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    canvas.dc.SelectObject(&cell);
    TEXTMETRIC tm;
    canvas.dc.GetTextMetrics(&tm);
    EXPECT_NEAR(tm.tmHeight, 16, 1);
    EXPECT_LT(tm.tmHeight - tm.tmInternalLeading, 16);
}

// Kept widths are the widths: again, in another font of the same text, past
// the longest kept text, and after the store has let go of older texts.
TEST(CFontTest, KeptWidthsMatchTheMeasuredOnes)
{
    CFont small, large;
    ASSERT_TRUE(small.CreatePointFont(90, "Tahoma"));
    ASSERT_TRUE(large.CreatePointFont(240, "Tahoma Bold"));
    const CFontData& a = *small.Data();
    const CFontData& b = *large.Data();
    // The empty text, the 300-character text and the repeat of "Table 12" at the end check the
    // edge cases and a lookup served from the store.
    const QString texts[] = {"", "Table 12", "Mr & Mrs Lockwood-Fairbairn", QString(300, 'w'), "Table 12"};
    for (const QString& text : texts) {
        EXPECT_EQ(a.Advance(text), a.metrics.horizontalAdvance(text)) << text.size();
        EXPECT_EQ(b.Advance(text), b.metrics.horizontalAdvance(text)) << text.size();
    }
    // Each font keeps its own widths, so the same text is wider in the 24-point bold font.
    EXPECT_LT(a.Advance("Table 12"), b.Advance("Table 12"));
    // 5000 different texts measured outside a paint push older texts out of the store.
    for (int i = 0; i < 5000; ++i)
        a.Advance(QString::number(i));
    EXPECT_EQ(a.Advance("4999"), a.metrics.horizontalAdvance("4999"));
    // "Table 12" may have been let go by now, and its width must still match the measured one.
    EXPECT_EQ(a.Advance("Table 12"), a.metrics.horizontalAdvance("Table 12"));
}

// Kept layouts draw exactly what the painter draws from the text, in every
// kind of font, over a turned painter, and again once kept.
TEST(CFontTest, KeptLayoutsDrawWhatThePainterDraws)
{
    struct Face {
        const char* name;
        int height;
        BYTE italic, underline, strikeOut;
    };
    // The faces mix negative and positive heights with italic, underline and strike-out.
    const Face faces[] = {{"Tahoma", -11, 0, 0, 0},  {"Tahoma Bold", -16, 0, 1, 0}, {"Arial", 14, 1, 0, 1},
                          {"Arial Bold", -9, 0, 0, 0}, {"Times New Roman", -20, 1, 0, 0}, {"Tahoma", -20, 0, 1, 0}};
    // The texts cover accented letters, mixed left-to-right and right-to-left scripts, runs of
    // spaces and a 260-character run.
    const QString texts[] = {"Table 12", "Mr & Mrs Lockwood-Fairbairn", QString::fromUtf8("Zoë, Renée — café"),
                             QString::fromUtf8("日本 שלום mixed"),
                             "   spaced   out   ", QString(260, 'x')};
    for (const Face& face : faces) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(face.height, 0, 0, 0, FW_NORMAL, face.italic, face.underline, face.strikeOut,
                                    ANSI_CHARSET, 0, 0, 0, 0, face.name));
        const CFontData& data = *font.Data();
        for (const QString& text : texts)
            for (int turn : {0, 270})
                for (int pass = 0; pass < 2; ++pass) {
                    // Both images have the same size and format, so operator== compares them pixel
                    // by pixel.
                    QImage expected(400, 60, QImage::Format_RGB32), drawn(400, 60, QImage::Format_RGB32);
                    for (QImage* image : {&expected, &drawn}) {
                        image->fill(Qt::white);
                        // Both images get the same font, pen and transform, so the drawing call is
                        // the only thing that differs.
                        QPainter painter(image);
                        painter.setFont(data.font);
                        painter.setPen(QColor(20, 40, 160));
                        if (turn) {
                            // The origin moves to (200, 55) before the 270-degree turn, so the
                            // turned text stays on the 400 by 60 image.
                            painter.translate(200, 55);
                            painter.rotate(turn);
                        }
                        if (image == &expected)
                            painter.drawText(QPoint(3, 30), text);
                        else
                            data.Draw(painter, QPoint(3, 30), text);
                    }
                    EXPECT_TRUE(expected == drawn) << face.name << " " << text.toStdString() << " turned " << turn;
                }
    }
}
