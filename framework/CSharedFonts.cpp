#include "framework/CSharedFonts.h"

CFont g_FontArial85;
CFont g_FontArial85Bold;
CFont g_FontArial9;
CFont g_FontArial9Bold;
CFont g_FontTahoma85;
CFont g_FontTahoma85Bold;
CFont g_FontTahoma16;
CFont g_FontTahoma16Bold;
CFont g_FontTahoma16Italic;
CFont g_FontTahoma16Underline;
CFont g_FontTahoma16BoldItalic;
CFont g_FontTahoma16BoldUnderline;
CFont g_FontArial20BoldUnderline;
CFont g_FontTahoma16ItalicUnderline;
CFont g_FontTahoma16BoldItalicUnderline;
CFont g_FontTahoma13Underline;
CFont g_FontTahoma13BoldUnderline;

namespace {

// The small fonts go by point size; the bold ones ask for it by face name.
void PointFont(CFont& font, int tenths, const char* face)
{
    if (!font.GetSafeHandle())
        font.CreatePointFont(tenths, face);
}

void PixelFont(CFont& font, int height, int weight, bool italic, bool underline, const char* face)
{
    if (!font.GetSafeHandle())
        font.CreateFont(height, 0, 0, 0, weight, italic ? 1 : 0, underline ? 1 : 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

} // namespace

void CreateSharedFonts()
{
    PointFont(g_FontArial85, 85, "Arial");
    PointFont(g_FontArial85Bold, 85, "Arial Bold");
    PointFont(g_FontArial9, 90, "Arial");
    PointFont(g_FontArial9Bold, 90, "Arial Bold");
    PointFont(g_FontTahoma85, 85, "Tahoma");
    PointFont(g_FontTahoma85Bold, 85, "Tahoma Bold");
    PixelFont(g_FontTahoma16, 16, FW_NORMAL, false, false, "Tahoma");
    PixelFont(g_FontTahoma16Bold, 16, FW_BOLD, false, false, "Tahoma");
    PixelFont(g_FontTahoma16Italic, 16, FW_NORMAL, true, false, "Tahoma");
    PixelFont(g_FontTahoma16Underline, 16, FW_NORMAL, false, true, "Tahoma");
    PixelFont(g_FontTahoma16BoldItalic, 16, FW_BOLD, true, false, "Tahoma");
    PixelFont(g_FontTahoma16BoldUnderline, 16, FW_BOLD, false, true, "Tahoma");
    PixelFont(g_FontArial20BoldUnderline, 20, FW_BOLD, false, true, "Arial");
    PixelFont(g_FontTahoma16ItalicUnderline, 16, FW_NORMAL, true, true, "Tahoma");
    PixelFont(g_FontTahoma16BoldItalicUnderline, 16, FW_BOLD, true, true, "Tahoma");
    PixelFont(g_FontTahoma13Underline, 13, FW_NORMAL, false, true, "Tahoma");
    PixelFont(g_FontTahoma13BoldUnderline, 13, FW_BOLD, false, true, "Tahoma");
}
