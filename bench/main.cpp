// dentist_bench: Google Benchmark's usual output, or with --summary one "name: value" line per
// figure; a figure that cannot be computed (its benchmark did not run) is an error line instead,
// and the exit status is then 1.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "figures.h"

namespace bench {
namespace {

// Gathers benchmark times and turns them into named figures. Registrar objects fill two lists as
// they are constructed; main runs the late registrations before any benchmark and reads the
// figures after the last one. In summary mode a reporter stores each successful run and its
// counters in one map, which the figures look up by name.
struct Figure {
    std::string name;
    std::function<double(const Results&)> compute;
};

// A static inside the function is built on first use, so registrars in other source files can add
// to it during static initialisation, whatever order those files are initialised in.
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
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run leaves no entry, so a figure that needs it gets MissingBenchmark from
            // Nanoseconds instead of a wrong number.
            if (run.error_occurred || run.iterations == 0) continue;
            // The adjusted time is in the run's own unit. For 2.5 ms the multipliers are 1e9 and
            // 1e3, giving 2,500,000 ns.
            results_[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                             benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                             benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) results_[run.benchmark_name() + ":" + name] = counter.value;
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

double Nanoseconds(const Results& r, const std::string& benchmark) {
    auto it = r.find(benchmark);
    if (it == r.end()) throw MissingBenchmark(benchmark);
    return it->second;
}

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The order goes a b, b a, a b. Only the seconds returned by the callbacks count; the benchmark's
// own time also includes their untimed preparation.
void RunInterleaved(benchmark::State& state, const std::function<double()>& a, const std::function<double()>& b) {
    double totalA = 0, totalB = 0;
    bool aFirst = true;
    for (auto _ : state) {
        if (aFirst) {
            totalA += a();
            totalB += b();
        } else {
            totalB += b();
            totalA += a();
        }
        aFirst = !aFirst;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["a_ns"] = totalA * 1e9 / runs;
    state.counters["b_ns"] = totalB * 1e9 / runs;
}

double InterleavedRatio(const Results& r, const std::string& benchmark) {
    // These keys match what the reporter builds from the counters: means of 3000 and 2000 ns give
    // 1.5.
    return Nanoseconds(r, benchmark + ":a_ns") / Nanoseconds(r, benchmark + ":b_ns");
}

}  // namespace bench

int main(int argc, char** argv) {
    bool summary = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0) summary = true;
        else args.push_back(argv[i]);
    }
    engine::Log::SetQuiet(true);
    // Must come before the run below, which sees only benchmarks already registered.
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
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int failed = 0;
    for (const auto& figure : bench::Figures()) {
        try {
            const double value = figure.compute(results);
            // Floating-point division by zero throws nothing, so an infinite or NaN result is
            // turned into an error here.
            if (!std::isfinite(value)) throw std::runtime_error(fmt::format("no finite value ({})", value));
            fmt::print("{}: {:.3f}\n", figure.name, value);
        } catch (const std::exception& e) {
            // The loop goes on after a failure, so the other figures still print.
            fmt::print(stderr, "dentist_bench: {}: {}\n", figure.name, e.what());
            ++failed;
        }
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
