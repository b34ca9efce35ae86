#pragma once
// Prints the benchmarks as usual and keeps each one's median, so a bench
// can compare figures measured in the same run against its bars.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

class CMedianReporter : public benchmark::ConsoleReporter {
public:
    // By benchmark name, in the unit the benchmark reports.
    std::map<std::string, double> m_Medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

// Runs the benchmarks the command line asks for on the offscreen window
// system and gives their medians by name.
inline std::map<std::string, double> RunBenchmarks(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    CMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.m_Medians;
}

// A benchmark's median from RunBenchmarks; -1 when it did not run.
inline double MedianOf(const std::map<std::string, double>& medians, const std::string& name)
{
    auto found = medians.find(name);
    return found == medians.end() ? -1.0 : found->second;
}
