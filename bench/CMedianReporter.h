#pragma once
// Prints the benchmarks as usual and keeps each one's median, so a bench
// can compare figures measured in the same run against its bars.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

class CMedianReporter : public benchmark::ConsoleReporter {
public:
    // In milliseconds, by benchmark name ("BM_Read", or "BM_Read/4" for a
    // benchmark run with an argument).
    std::map<std::string, double> m_Medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            m_Medians[name] = run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
};

// True when the command line chose some of the benchmarks only: a bar whose
// benchmark did not run is then no failure.
inline bool& BenchmarksFiltered()
{
    static bool filtered = false;
    return filtered;
}

// Runs the benchmarks the command line asks for on the offscreen window
// system and gives their medians (ms) by name.
inline std::map<std::string, double> RunBenchmarks(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Each repetition runs 0.2 s unless the benchmark or the command line
    // says otherwise: medians of many short repetitions, and `make bench`
    // within its minutes.
    static char shortRepetitions[] = "--benchmark_min_time=0.2";
    // The repetitions of all the benchmarks run in a shuffled order: a
    // figure and its yardstick (a read and its bare read, a screen at both
    // its sizes, a start and the minimal program's) are then measured over
    // the same seconds, and a slow or fast moment of the machine falls on
    // both alike instead of on whichever ran then.
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    bool minTimeGiven = false;
    bool orderGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0)
            BenchmarksFiltered() = true;
        minTimeGiven = minTimeGiven || std::strncmp(argv[i], "--benchmark_min_time", 20) == 0;
        orderGiven = orderGiven || std::strncmp(argv[i], "--benchmark_enable_random_interleaving", 38) == 0;
    }
    if (!minTimeGiven)
        arguments.insert(arguments.begin() + 1, shortRepetitions);
    if (!orderGiven)
        arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    CMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.m_Medians;
}

// A benchmark's median (ms) from RunBenchmarks; -1 when it did not run.
inline double MedianOf(const std::map<std::string, double>& medians, const std::string& name)
{
    auto found = medians.find(name);
    return found == medians.end() ? -1.0 : found->second;
}
