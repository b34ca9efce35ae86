// The drawing tests keep the application (and with it the font library's
// caches) alive to the end of the process, as every program run does; the
// leak check at exit would report those caches, so it is off here, as the
// test set-up intends for every test program.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
