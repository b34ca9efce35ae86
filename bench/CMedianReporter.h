#pragma once
// Prints the benchmarks' aggregates and keeps each one's figures, so a
// bench can compare figures measured in the same run against its bars.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// A bench's figures: each benchmark's median, and its repetitions in the
// order they ran, in milliseconds by benchmark name ("BM_Read", or
// "BM_Read/4" for a benchmark run with an argument).
struct CBenchFigures {
    std::map<std::string, double> m_Medians;
    std::map<std::string, std::vector<double>> m_Repetitions;
};

// Prints each benchmark's aggregates (or its one run) and keeps the figures.
class CMedianReporter : public benchmark::ConsoleReporter {
public:
    CBenchFigures m_Figures;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A benchmark's repetitions come in one call and their aggregates
        // in the next: a repetition is shown only when it failed.
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate || run.repetitions <= 1 || run.error_occurred)
                shown.push_back(run);
            if (run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            const double ms =
                run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (!aggregate)
                m_Figures.m_Repetitions[name].push_back(ms);
            else if (run.aggregate_name == "median")
                m_Figures.m_Medians[name] = ms;
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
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
// system and gives their figures.
inline CBenchFigures RunBenchmarks(int& argc, char** argv)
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
    return reporter.m_Figures;
}

// A benchmark's median (ms) from RunBenchmarks; -1 when it did not run.
inline double MedianOf(const std::map<std::string, double>& medians, const std::string& name)
{
    auto found = medians.find(name);
    return found == medians.end() ? -1.0 : found->second;
}
