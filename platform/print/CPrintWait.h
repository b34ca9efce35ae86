#pragma once
// Work that talks to the print system runs on a thread of its own while the
// caller waits at most a bound; on the window's thread the windows keep
// painting meanwhile, the wait cursor shows, and clicks and keys made during
// the wait are dropped (COutsideWait): a click that "did nothing" never
// prints again, or acts on another screen, once the wait is over.

#include <chrono>
#include <functional>

// True when the work ended within the limit. Otherwise it is left to end on
// its own, so everything it touches must be its own (shared or copied).
bool RunOffWindowThread(std::function<void()> work, std::chrono::milliseconds limit);
