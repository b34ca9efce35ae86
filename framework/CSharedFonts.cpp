/*
 * Creates the shared fonts from one recipe table, either on the calling thread or ahead of time on
 * a worker. PrepareSharedFonts starts an asynchronous job that builds a vector of fonts in table
 * order. CreateSharedFonts takes that vector, waiting if it must, and assigns each global that has
 * no handle yet, making any missing entry itself. One lazily built preparation record, guarded by
 * its mutex, holds the pending future.
 */
#include "framework/CSharedFonts.h"

#include <exception>
#include <future>
#include <iterator>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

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

// The small fonts go by point size (tenths of a point); the bold ones ask
// for it by face name. The others go by pixel height.
struct CFontRecipe {
    CFont* shared;
    bool byPoints;
    int size;
    int weight;
    bool italic;
    bool underline;
    const char* face;
};

// The prepared vector is matched to the globals by index, so entry i of the job's result goes to
// RECIPES[i].shared; reordering here keeps that pairing.
const CFontRecipe RECIPES[] = {
    {&g_FontArial85, true, 85, 0, false, false, "Arial"},
    {&g_FontArial85Bold, true, 85, 0, false, false, "Arial Bold"},
    {&g_FontArial9, true, 90, 0, false, false, "Arial"},
    {&g_FontArial9Bold, true, 90, 0, false, false, "Arial Bold"},
    {&g_FontTahoma85, true, 85, 0, false, false, "Tahoma"},
    {&g_FontTahoma85Bold, true, 85, 0, false, false, "Tahoma Bold"},
    {&g_FontTahoma16, false, 16, FW_NORMAL, false, false, "Tahoma"},
    {&g_FontTahoma16Bold, false, 16, FW_BOLD, false, false, "Tahoma"},
    {&g_FontTahoma16Italic, false, 16, FW_NORMAL, true, false, "Tahoma"},
    {&g_FontTahoma16Underline, false, 16, FW_NORMAL, false, true, "Tahoma"},
    {&g_FontTahoma16BoldItalic, false, 16, FW_BOLD, true, false, "Tahoma"},
    {&g_FontTahoma16BoldUnderline, false, 16, FW_BOLD, false, true, "Tahoma"},
    {&g_FontArial20BoldUnderline, false, 20, FW_BOLD, false, true, "Arial"},
    {&g_FontTahoma16ItalicUnderline, false, 16, FW_NORMAL, true, true, "Tahoma"},
    {&g_FontTahoma16BoldItalicUnderline, false, 16, FW_BOLD, true, true, "Tahoma"},
    {&g_FontTahoma13Underline, false, 13, FW_NORMAL, false, true, "Tahoma"},
    {&g_FontTahoma13BoldUnderline, false, 13, FW_BOLD, false, true, "Tahoma"},
};

CFont Make(const CFontRecipe& recipe)
{
    CFont font;
    // On the point path weight, italic and underline go unused, so boldness comes only from the
    // face name.
    if (recipe.byPoints)
        font.CreatePointFont(recipe.size, recipe.face);
    else
        font.CreateFont(recipe.size, 0, 0, 0, recipe.weight, recipe.italic ? 1 : 0, recipe.underline ? 1 : 0, 0,
                        ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, recipe.face);
    return font;
}

// Fonts made on a thread of their own hold nothing but what they made: the
// shared fonts themselves are set on the thread that asks for them.
struct CPreparation {
    std::mutex lock;
    std::future<std::vector<CFont>> fonts;

    // Keeps the record from going away while the worker still runs.
    ~CPreparation()
    {
        if (fonts.valid())
            fonts.wait();
    }
};

CPreparation& Preparation()
{
    static CPreparation preparation;
    return preparation;
}

// The fonts prepared beside the caller, once they are made; empty when none
// were prepared or their making failed.
std::vector<CFont> TakePrepared()
{
    CPreparation& preparation = Preparation();
    std::future<std::vector<CFont>> fonts;
    {
        const std::lock_guard<std::mutex> guard(preparation.lock);
        // Moving the future out under the lock empties the record, so only one caller gets the
        // fonts; get() runs after the lock is released, so other callers are not held while this
        // one waits.
        fonts = std::move(preparation.fonts);
    }
    if (!fonts.valid())
        return {};
    try {
        return fonts.get();
    } catch (const std::exception&) {
        // get() rethrows what the job threw, and the empty result sends every font to Make.
        return {}; // made here instead
    }
}

} // namespace

void PrepareSharedFonts()
{
    // The last recipe's global having a handle shows that creation has already run.
    if (g_FontTahoma13BoldUnderline.GetSafeHandle())
        return; // created already
    CPreparation& preparation = Preparation();
    const std::lock_guard<std::mutex> guard(preparation.lock);
    // A job already pending is not started twice.
    if (preparation.fonts.valid())
        return;
    try {
        preparation.fonts = std::async(std::launch::async, [] {
            std::vector<CFont> made;
            made.reserve(std::size(RECIPES));
            for (const CFontRecipe& recipe : RECIPES)
                made.push_back(Make(recipe));
            return made;
        });
    } catch (const std::system_error&) {
        // No thread to spare: CreateSharedFonts makes them.
    }
}

void FinishPreparingSharedFonts()
{
    CPreparation& preparation = Preparation();
    const std::lock_guard<std::mutex> guard(preparation.lock);
    // Holding the lock while waiting keeps TakePrepared from taking the future meanwhile.
    if (preparation.fonts.valid())
        preparation.fonts.wait();
}

void CreateSharedFonts()
{
    const std::vector<CFont> prepared = TakePrepared();
    for (std::size_t i = 0; i < std::size(RECIPES); ++i) {
        CFont& shared = *RECIPES[i].shared;
        if (shared.GetSafeHandle())
            continue;
        // A prepared font without a handle, or a vector shorter than the table (empty when nothing
        // was prepared), falls back to Make here.
        shared = i < prepared.size() && prepared[i].GetSafeHandle() ? prepared[i] : Make(RECIPES[i]);
    }
}
