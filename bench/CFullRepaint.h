#pragma once
// The measure of a full repaint: the whole of a shown window invalidated
// and painted at once (into the memory DC, then copied to the window).

#include "platform/ui/CWnd.h"

#include <benchmark/benchmark.h>

inline void MeasureFullRepaints(benchmark::State& state, CWnd& window)
{
    for (auto _ : state) {
        window.Invalidate(FALSE);
        window.UpdateWindow();
    }
}
