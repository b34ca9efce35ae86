#pragma once
// A list screen measured at its usual size and at 4 x its rows, with the
// bars on how it grows: a read or a switch to the screen at most 4.5 x for
// 4 x the rows (linear, with margin), and at 4 x at most 100 ms for a
// switch; a repaint at most 1.5 x (it does not grow with the list) and at
// most one frame, 16 ms, at 4 x. Measured at 10 x the rows too, the same
// screen at 10 x against itself at 4 x: a read or a switch at most 1.15 x
// the ratio of the rows (2.875 x for 2.5 x), a switch at most 100 ms; a
// repaint flat again (at most 1.5 x) and at most 16 ms.

#include "CBarReport.h"

#include <benchmark/benchmark.h>

#include <string>

// The benchmark's argument: how many times the usual rows the plan holds.
constexpr int USUAL_SIZE = 1;
constexpr int LARGE_SIZE = 4;
constexpr int TENFOLD_SIZE = 10;

// Both sizes, seven repetitions of a fifth of a second each, shuffled among
// the other benchmarks' (see RunBenchmarks): long enough that one slow
// moment of a shared machine does not decide a ratio (a tenth of a second
// held only two or three iterations of the slower screens), and enough of
// them that each repetition at 4 x finds one at the usual size run beside
// it (see CBarReport::Ratio); short enough that the whole `make bench`
// stays well within its ten minutes.
inline void AtBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(USUAL_SIZE)->Arg(LARGE_SIZE)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(7);
}

// The three sizes, as AtBothSizes runs two.
inline void AtThreeSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(USUAL_SIZE)->Arg(LARGE_SIZE)->Arg(TENFOLD_SIZE)->Unit(benchmark::kMillisecond)->MinTime(0.2)
        ->Repetitions(7);
}

// The name RunBenchmarks gives a benchmark's median at a size.
inline std::string AtSize(const std::string& name, int size)
{
    return name + "/" + std::to_string(size);
}

// The growth lines of a screen; an empty name leaves its measure out.
struct CTwoSizeMeasures {
    std::string m_Screen; // what the lines call it, with its two sizes
    std::string m_Switch;
    std::string m_Repaint;
    std::string m_Read;
    std::string m_TenfoldScreen = {}; // with its sizes at 4 x and 10 x: the lines at 10 x, for three sizes
};

inline void ReportBothSizes(CBarReport& report, const CTwoSizeMeasures& measures)
{
    auto growth = [&](const std::string& name, const char* what, double barRatio, double barMs) {
        if (!name.empty())
            report.Growth(measures.m_Screen + ", " + what + " at 4 x the rows", AtSize(name, LARGE_SIZE),
                          AtSize(name, USUAL_SIZE), barRatio, barMs);
    };
    growth(measures.m_Switch, "switch", 4.5, 100.0);
    growth(measures.m_Repaint, "repaint", 1.5, 16.0);
    growth(measures.m_Read, "read", 4.5, CBarReport::NO_BAR);
    if (measures.m_TenfoldScreen.empty())
        return;
    constexpr double ROW_RATIO = static_cast<double>(TENFOLD_SIZE) / LARGE_SIZE;
    auto tenfold = [&](const std::string& name, const char* what, double barRatio, double barMs) {
        if (!name.empty())
            report.Growth(measures.m_TenfoldScreen + ", " + what + " at 10 x the rows", AtSize(name, TENFOLD_SIZE),
                          AtSize(name, LARGE_SIZE), barRatio, barMs, "at 4 x");
    };
    tenfold(measures.m_Switch, "switch", 1.15 * ROW_RATIO, 100.0);
    tenfold(measures.m_Repaint, "repaint", 1.5, 16.0);
    tenfold(measures.m_Read, "read", 1.15 * ROW_RATIO, CBarReport::NO_BAR);
}

// So many rows for the benchmark's size, `usual` being those at the usual size.
inline int RowsAt(const benchmark::State& state, int usual)
{
    return usual * static_cast<int>(state.range(0));
}

// Fills the bench's plan again only when it is wanted at another size:
// `filled` keeps the size the plan holds.
template <typename Fill>
void FillWhenChanged(int& filled, int wanted, Fill fill)
{
    if (filled == wanted)
        return;
    fill(wanted);
    filled = wanted;
}
