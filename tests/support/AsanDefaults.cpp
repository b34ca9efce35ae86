// Linked into every test program. The Qt drawing tests keep the application
// (and with it the font library's caches) alive to the end of the process,
// as every program run does; the leak check at exit would only report those
// caches. Use-after-free, overflows and undefined behaviour are still caught.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
