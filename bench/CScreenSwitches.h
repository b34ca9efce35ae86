#pragma once
// A list screen's switch and read as benchmark bodies: `open` makes the
// screen as the switcher does (created, loaded, painted once), `rows` counts
// the rows it holds, which must be `expected` after the last iteration.

#include <benchmark/benchmark.h>

// Each iteration opens the screen and destroys it.
template <typename Open, typename Rows>
void MeasureScreenSwitches(benchmark::State& state, Open open, Rows rows, int expected)
{
    int held = -1;
    for (auto _ : state) {
        auto screen = open();
        held = rows(*screen);
        screen->DestroyWindow();
    }
    if (held != expected)
        state.SkipWithError("the screen did not load its rows");
}

// Each iteration reads the open screen's rows again with `read`.
template <typename Open, typename Read, typename Rows>
void MeasureScreenReads(benchmark::State& state, Open open, Read read, Rows rows, int expected)
{
    auto screen = open();
    for (auto _ : state)
        read(*screen);
    if (rows(*screen) != expected)
        state.SkipWithError("the screen did not read its rows");
    screen->DestroyWindow();
}
