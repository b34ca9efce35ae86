#pragma once
// A bench's figures against its bars, one line each:
//   "<what>: median <m> ms[ = <r> x <yardstick> (<y> ms)]; bar <bar>: met|MISSED"
// and the bench's exit status: non-zero when any bar was MISSED, so that
// `make bench` fails on a regression. A figure whose benchmark did not run
// (it failed, or was skipped with an error) is MISSED too, unless the
// command line chose some benchmarks only.

#include "CMedianReporter.h"

#include <cstdio>
#include <map>
#include <string>

class CBarReport {
public:
    static constexpr double NO_BAR = -1.0;

    explicit CBarReport(std::map<std::string, double> medians) : m_Medians(std::move(medians)) {}

    double Median(const std::string& name) const { return MedianOf(m_Medians, name); }

    // A median against a bar in ms.
    void Time(const std::string& what, const std::string& name, double barMs)
    {
        Line(what, Median(name), barMs, -1.0, "", NO_BAR);
    }

    // A full repaint against the plain 780 x 560 frame copy of the same run.
    void Repaint(const std::string& what, const std::string& name, double barMs = 2.0, double barCopies = 20.0)
    {
        Line(what, Median(name), barMs, Median("BM_PlainFullFrameCopy"), "one plain 780x560 copy", barCopies);
    }

    // A read of a list's rows against the bare SQLite loop over the same rows.
    void Read(const std::string& what, const std::string& name, const std::string& bareName,
              double barMs = NO_BAR, double barRatio = 3.0)
    {
        Line(what, Median(name), barMs, Median(bareName), "the bare SQLite read of the same rows", barRatio);
    }

    // Any figure against a yardstick measured in the same run.
    void Against(const std::string& what, const std::string& name, const std::string& yardstickName,
                 const std::string& yardstick, double barMs, double barRatio)
    {
        Line(what, Median(name), barMs, Median(yardstickName), yardstick, barRatio);
    }

    // The same measure at 4 x the rows against its figure at the usual size.
    void Growth(const std::string& what, const std::string& largeName, const std::string& usualName,
                double barRatio, double barMs = NO_BAR)
    {
        Line(what, Median(largeName), barMs, Median(usualName), "at the usual size", barRatio);
    }

    // 0 when every bar was met; lists what was MISSED on the error stream.
    int Status() const
    {
        if (m_Missed > 0)
            std::fprintf(stderr, "%d bar(s) MISSED\n", m_Missed);
        return m_Missed > 0 ? 1 : 0;
    }

private:
    std::map<std::string, double> m_Medians;
    int m_Missed = 0;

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

    void Line(const std::string& what, double median, double barMs, double yardstickMs,
              const std::string& yardstick, double barRatio)
    {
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
            const double ratio = median / yardstickMs;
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
