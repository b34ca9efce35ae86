#pragma once
// A bench's figures against its bars, one line each:
//   "<what>: median <m> ms[ = <r> x <yardstick> (<y> ms)]; bar <bar>: met|MISSED"
// where <y> is the yardstick's median and <r> the median of the figure's
// repetitions each against the yardstick's run beside it (see Ratio);
// and the bench's exit status: non-zero when any bar was MISSED, so that
// `make bench` fails on a regression. A figure whose benchmark did not run
// (it failed, or was skipped with an error) is MISSED too, unless the
// command line chose some benchmarks only.

#include "CMedianReporter.h"
#include "CRunTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class CBarReport {
public:
    static constexpr double NO_BAR = -1.0;

    explicit CBarReport(CBenchFigures figures) : m_Figures(std::move(figures)) {}

    double Median(const std::string& name) const { return MedianOf(m_Figures.m_Medians, name); }

    // A figure against its yardstick: each repetition of the figure divided
    // by the yardstick's repetition that ended nearest to it in time, and
    // the median of those; the ratio of the two medians when the runs'
    // times are not known. -1 when either did not run.
    double Ratio(const std::string& name, const std::string& yardstickName) const
    {
        const double median = Median(name), yardstick = Median(yardstickName);
        if (median < 0 || yardstick <= 0)
            return -1.0;
        const std::vector<double> times = Repetitions(name), yardsticks = Repetitions(yardstickName);
        const std::vector<double> ends = Ends(name, times.size()), yardstickEnds = Ends(yardstickName, yardsticks.size());
        if (ends.empty() || yardstickEnds.empty())
            return median / yardstick;
        std::vector<double> ratios;
        for (size_t i = 0; i < times.size(); ++i) {
            size_t nearest = 0;
            for (size_t j = 1; j < yardstickEnds.size(); ++j)
                if (std::fabs(yardstickEnds[j] - ends[i]) < std::fabs(yardstickEnds[nearest] - ends[i]))
                    nearest = j;
            if (yardsticks[nearest] > 0)
                ratios.push_back(times[i] / yardsticks[nearest]);
        }
        if (ratios.empty())
            return median / yardstick;
        std::sort(ratios.begin(), ratios.end());
        const size_t middle = ratios.size() / 2;
        return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2.0;
    }

    // A median against a bar in ms.
    void Time(const std::string& what, const std::string& name, double barMs)
    {
        Line(what, name, barMs, "", "", NO_BAR);
    }

    // A full repaint against the plain 780 x 560 frame copy of the same run.
    void Repaint(const std::string& what, const std::string& name, double barMs = 2.0, double barCopies = 20.0)
    {
        Line(what, name, barMs, "BM_PlainFullFrameCopy", "one plain 780x560 copy", barCopies);
    }

    // A read of a list's rows against the bare SQLite loop over the same rows.
    void Read(const std::string& what, const std::string& name, const std::string& bareName,
              double barMs = NO_BAR, double barRatio = 3.0)
    {
        Line(what, name, barMs, bareName, "the bare SQLite read of the same rows", barRatio);
    }

    // Any figure against a yardstick measured in the same run.
    void Against(const std::string& what, const std::string& name, const std::string& yardstickName,
                 const std::string& yardstick, double barMs, double barRatio)
    {
        Line(what, name, barMs, yardstickName, yardstick, barRatio);
    }

    // The same measure at more rows against its figure at fewer (by default
    // 4 x the rows against the usual size).
    void Growth(const std::string& what, const std::string& largeName, const std::string& usualName,
                double barRatio, double barMs = NO_BAR, const std::string& smaller = "at the usual size")
    {
        Line(what, largeName, barMs, usualName, smaller, barRatio);
    }

    // 0 when every bar was met; lists what was MISSED on the error stream.
    int Status() const
    {
        if (m_Missed > 0)
            std::fprintf(stderr, "%d bar(s) MISSED\n", m_Missed);
        return m_Missed > 0 ? 1 : 0;
    }

private:
    CBenchFigures m_Figures;
    int m_Missed = 0;

    std::vector<double> Repetitions(const std::string& name) const
    {
        auto found = m_Figures.m_Repetitions.find(name);
        return found == m_Figures.m_Repetitions.end() ? std::vector<double>() : found->second;
    }

    // When the last `count` runs of the benchmark ended: its repetitions.
    static std::vector<double> Ends(const std::string& name, size_t count)
    {
        auto found = CRunTimes::Ends().find(name);
        if (count == 0 || found == CRunTimes::Ends().end() || found->second.size() < count)
            return {};
        return std::vector<double>(found->second.end() - static_cast<std::ptrdiff_t>(count), found->second.end());
    }

    static std::string Ms(double ms)
    {
        char text[32];
        std::snprintf(text, sizeof text, ms < 10.0 ? "%.3f ms" : "%.1f ms", ms);
        return text;
    }

    static std::string Bars(double barMs, double barRatio)
    {
        char text[64];
        if (barMs >= 0 && barRatio >= 0)
            std::snprintf(text, sizeof text, "%g ms and %g x", barMs, barRatio);
        else if (barRatio >= 0)
            std::snprintf(text, sizeof text, "%g x", barRatio);
        else
            std::snprintf(text, sizeof text, "%g ms", barMs);
        return text;
    }

    void Line(const std::string& what, const std::string& name, double barMs, const std::string& yardstickName,
              const std::string& yardstick, double barRatio)
    {
        const double median = Median(name);
        const double yardstickMs = yardstickName.empty() ? -1.0 : Median(yardstickName);
        const bool wantsYardstick = !yardstick.empty();
        if (median < 0 || (wantsYardstick && yardstickMs <= 0)) {
            if (BenchmarksFiltered())
                return; // left out on purpose
            std::printf("%s: not measured; bar %s: MISSED\n", what.c_str(), Bars(barMs, barRatio).c_str());
            ++m_Missed;
            return;
        }
        bool met = barMs < 0 || median <= barMs;
        std::string ratioText;
        if (wantsYardstick) {
            const double ratio = Ratio(name, yardstickName);
            met = met && (barRatio < 0 || ratio <= barRatio);
            char text[160];
            std::snprintf(text, sizeof text, " = %.2f x %s (%s)", ratio, yardstick.c_str(), Ms(yardstickMs).c_str());
            ratioText = text;
        }
        std::printf("%s: median %s%s; bar %s: %s\n", what.c_str(), Ms(median).c_str(), ratioText.c_str(),
                    Bars(barMs, barRatio).c_str(), met ? "met" : "MISSED");
        std::fflush(stdout);
        if (!met)
            ++m_Missed;
    }
};
