/*
 * Keeps one set of online start-up routines, made on first use; a later registration replaces an
 * earlier one.
 */
#include "shell/CSplashOnline.h"

namespace {

CSplashOnline& Routines()
{
    static CSplashOnline routines;
    return routines;
}

} // namespace

void RegisterSplashOnline(const CSplashOnline& routines)
{
    Routines() = routines;
}

const CSplashOnline& SplashOnline()
{
    return Routines();
}
