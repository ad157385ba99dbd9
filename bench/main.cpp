// dentist_bench: Google Benchmark's usual output, or with --summary one "name: value" line per figure.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "figures.h"

namespace bench {
namespace {

struct Figure {
    std::string name;
    std::function<double(const Results&)> compute;
};

// The list is a local static because registrars in other files add to it during static
// initialisation, whose order between files is not fixed. It is built on first use, whichever
// registrar comes first.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

std::vector<std::function<void()>>& LateRegistrations() {
    static std::vector<std::function<void()>> registrations;
    return registrations;
}

class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    explicit CollectingReporter(Results& results) : results_(results) {}
    bool ReportContext(const Context&) override { return true; }
    // Failed and empty runs leave no entry, so figures see their benchmark as missing. A later run
    // with the same name overwrites the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            // The adjusted time is in the run's own unit; 2.5 ms becomes 2.5 * 1e9 / 1e3 =
            // 2,500,000 ns.
            results_[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                             benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                             benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

private:
    Results& results_;
};

}  // namespace

FigureRegistrar::FigureRegistrar(const char* name, std::function<double(const Results&)> compute) {
    Figures().push_back({name, std::move(compute)});
}

LateRegistrar::LateRegistrar(std::function<void()> registerBenchmarks) {
    LateRegistrations().push_back(std::move(registerBenchmarks));
}

void RunLateRegistrations() {
    for (const auto& registration : LateRegistrations()) registration();
}

// A missing benchmark counts as 0, so a ratio with only its divisor missing comes out infinite.
double Nanoseconds(const Results& r, const std::string& benchmark) {
    auto it = r.find(benchmark);
    return it == r.end() ? 0.0 : it->second;
}

}  // namespace bench

int main(int argc, char** argv) {
    bool summary = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Taken out here so that the library's own flag parsing does not meet it.
        if (std::strcmp(argv[i], "--summary") == 0) summary = true;
        else args.push_back(argv[i]);
    }
    engine::Log::SetQuiet(true);
    // Must come before the benchmarks are run, or the late ones would not be among them.
    bench::RunLateRegistrations();
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (!summary) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    bench::Results results;
    bench::CollectingReporter reporter(results);
    // The collecting reporter takes the place of the console one, leaving the figure lines as the
    // output.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& figure : bench::Figures()) fmt::print("{}: {:.3f}\n", figure.name, figure.compute(results));
    benchmark::Shutdown();
    return 0;
}
