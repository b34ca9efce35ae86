// The first download of 2,000 supplier adverts from the local fake site,
// read and stored. Bar: 3 s.

#include "CBarReport.h"
#include "online/CSplashDownloads.h"
#include "shell/frmSplash.h"
#include "data/DatabaseRoutines.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double DOWNLOAD_BAR_MS = 3000.0;
constexpr int ADVERTS = 2000;

// Builds the reply once. The first record holds only the advert count, 2000. Then come 2,000
// records of 46 text fields each. Field 0 becomes 100 + i / 3, so each run of three adverts shares
// a value: adverts 0, 1 and 2 get 100, and advert 3 gets 101. Field 1 becomes i % 3, cycling 0, 1,
// 2.
std::string AdvertReply()
{
    std::vector<std::vector<std::string>> records = {{std::to_string(ADVERTS)}};
    for (int i = 0; i < ADVERTS; ++i) {
        std::vector<std::string> fields;
        for (int f = 1; f <= 46; ++f)
            fields.push_back("Field " + std::to_string(f) + " of advert " + std::to_string(i));
        fields[0] = std::to_string(100 + i / 3);
        fields[1] = std::to_string(i % 3);
        records.push_back(fields);
    }
    return CFakeSite::Records(records);
}

void BM_FirstSupplierAdvertDownload(benchmark::State& state)
{
    CWndDriver::EnsureApp();
    // The reply is built before the loop, so its cost stays out of the timing.
    const std::string reply = AdvertReply();
    for (auto _ : state) {
        state.PauseTiming();
        {
            CTestInstall install;
            CFakeSite site;
            site.Serve("/DBUpdateAds.php", reply);
            frmSplash splash;
            state.ResumeTiming();
            CSplashDownloads(splash).UpdateSupplierAds();
            state.PauseTiming();
            // This check runs with timing paused. It skips the benchmark unless the splash counted
            // all 2,000 adverts as read.
            if (splash.m_AdRecordsRead != ADVERTS)
                state.SkipWithError("not every advert was read");
        }
        state.ResumeTiming();
    }
}

// Each repetition does one download on a fresh install, and there are three repetitions.
TIMED_BENCHMARK(BM_FirstSupplierAdvertDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    CBarReport report(RunBenchmarks(argc, argv));
    // The timing is compared with DOWNLOAD_BAR_MS, and the report's status becomes the process's
    // exit code.
    report.Time("first download of 2,000 supplier adverts", "BM_FirstSupplierAdvertDownload", DOWNLOAD_BAR_MS);
    return report.Status();
}
