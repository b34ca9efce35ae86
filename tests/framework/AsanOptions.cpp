// Leak reports come from the system's font library, which keeps its caches
// to the end of the process; the tests do not judge leaks.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
