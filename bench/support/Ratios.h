#pragma once

// A benchmark main that prints, after the usual table, how much faster each new road is than the road it
// replaces, both measured in the same run: the ratio of their median times per iteration, by the wall clock and
// by the thread's CPU time (the steadier of the two on a shared machine).
//
//   int main(int argc, char** argv) {
//       return bench_support::RunWithRatios(argc, argv, {{"text to records", "BM_Old/0", "BM_New/0"}});
//   }

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

struct Ratio {
    std::string label;
    std::string baseline; // the benchmark's run name, with its arguments ("BM_TextToRecords/1")
    std::string contender;
};

// The console table, with every run's times per iteration kept by run name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = -1; // seconds per iteration, median over the repetitions; negative when it did not run
        double cpu = -1;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            const Times times{run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
            if (run.run_type == Run::RT_Iteration) {
                auto& samples = samples_[run.run_name.str()];
                samples.real.push_back(times.real);
                samples.cpu.push_back(times.cpu);
            } else if (run.aggregate_name == "median") {
                medians_[run.run_name.str()] = times; // all there is with --benchmark_report_aggregates_only
            }
        }
    }

    Times Median(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) return it->second;
        auto it = samples_.find(name);
        if (it == samples_.end()) return {};
        return {MedianOf(it->second.real), MedianOf(it->second.cpu)};
    }

private:
    struct Samples {
        std::vector<double> real, cpu;
    };
    static double MedianOf(std::vector<double> v) {
        if (v.empty()) return -1;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, Samples> samples_;
    std::map<std::string, Times> medians_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool header = false;
    for (const Ratio& r : ratios) {
        const RatioReporter::Times before = reporter.Median(r.baseline);
        const RatioReporter::Times after = reporter.Median(r.contender);
        if (before.real <= 0 || after.real <= 0 || after.cpu <= 0) continue; // filtered out of this run
        if (!header) {
            std::printf("\nSame-run ratios (median time per iteration, before -> after):\n");
            header = true;
        }
        std::printf("  %-44s real %9.3f -> %9.3f ms  %5.2fx   cpu %9.3f -> %9.3f ms  %5.2fx\n", r.label.c_str(),
                    before.real * 1e3, after.real * 1e3, before.real / after.real, before.cpu * 1e3, after.cpu * 1e3,
                    before.cpu / after.cpu);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
