#pragma once
// A time bound a test asserts, measured against what it promises rather
// than against this machine's speed: the code's own bound, plus the work
// done beside the wait, as long as that same work took here just before,
// with room for a busy machine's variance. On a quiet machine the work is
// short and the bound tight; under load both grow together.

#include <chrono>
#include <utility>

namespace time_bound {

using Clock = std::chrono::steady_clock;

// How long the work takes here and now.
template <class Work>
Clock::duration TimeOf(Work&& work)
{
    const auto start = Clock::now();
    std::forward<Work>(work)();
    return Clock::now() - start;
}

// The longest a run may take that waited the bound once and did the work
// beside it: three times the work as measured, and a second to spare.
inline Clock::duration BoundBesideWork(Clock::duration bound, Clock::duration work)
{
    return bound + 3 * work + std::chrono::seconds(1);
}

} // namespace time_bound
