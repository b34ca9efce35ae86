#pragma once
// When each run of a benchmark ended, so that a figure can be set against
// the runs of its yardstick made beside it. The repetitions of a bench's
// benchmarks run shuffled (see RunBenchmarks), and this machine's speed
// moves by half as much again for seconds at a time as its processors are
// shared: a figure's repetition divided by the yardstick's repetition run
// next to it in time sees the same speed on both sides, which the two
// medians taken apart do not.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

class CRunTimes {
public:
    // Seconds from the start of the run, by the name the medians use
    // ("BM_Read", or "BM_Read/4" for a benchmark run with an argument), in
    // the order the runs ended. A benchmark's first repetition is run again
    // with more iterations until it is long enough: its last runs are its
    // repetitions.
    static std::map<std::string, std::vector<double>>& Ends()
    {
        static std::map<std::string, std::vector<double>> ends;
        return ends;
    }

    static void NoteEnd(const std::string& name)
    {
        static const auto start = std::chrono::steady_clock::now();
        Ends()[name].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    // Registers `body` under `name`, noting the end of each of its runs;
    // `sized` when it is run with the size as its argument.
    static benchmark::internal::Benchmark* Register(const char* name, void (*body)(benchmark::State&), bool sized)
    {
        return benchmark::RegisterBenchmark(name, [name, body, sized](benchmark::State& state) {
            body(state);
            NoteEnd(sized ? std::string(name) + "/" + std::to_string(state.range(0)) : std::string(name));
        });
    }
};

#define TIMED_BENCHMARK_NAME(line) timed_benchmark_##line
#define TIMED_BENCHMARK_AT(line, body, sized) \
    [[maybe_unused]] static benchmark::internal::Benchmark* TIMED_BENCHMARK_NAME(line) = \
        CRunTimes::Register(#body, body, sized)
#define TIMED_BENCHMARK_EXPAND(line, body, sized) TIMED_BENCHMARK_AT(line, body, sized)

// A benchmark registered like BENCHMARK(body), its runs' ends noted.
#define TIMED_BENCHMARK(body) TIMED_BENCHMARK_EXPAND(__LINE__, body, false)
// The same for a benchmark run at both sizes (its argument is the size).
#define TIMED_BENCHMARK_BY_SIZE(body) TIMED_BENCHMARK_EXPAND(__LINE__, body, true)->Apply(AtBothSizes)
// The same at the usual size, 4 x and 10 x (see CTwoSizes.h).
#define TIMED_BENCHMARK_BY_THREE_SIZES(body) TIMED_BENCHMARK_EXPAND(__LINE__, body, true)->Apply(AtThreeSizes)
