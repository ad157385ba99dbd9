#pragma once
// Summary figures: each is computed from the per-iteration times of benchmarks of the same run.
// A figure whose benchmark did not run is an error: the summary prints no value for it and exits
// non-zero (Nanoseconds throws MissingBenchmark).
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace bench {

// Benchmark name -> real time per iteration, in nanoseconds; "name:counter" -> a counter's value.
using Results = std::map<std::string, double>;

struct MissingBenchmark : std::runtime_error {
    explicit MissingBenchmark(const std::string& benchmark) : std::runtime_error(benchmark + " did not run") {}
};

struct FigureRegistrar {
    FigureRegistrar(const char* name, std::function<double(const Results&)> compute);
};

// Registers benchmarks once main has started, for tables read from the game's data.
struct LateRegistrar {
    explicit LateRegistrar(std::function<void()> registerBenchmarks);
};
void RunLateRegistrations();

// Time of one benchmark in the given unit, or a ratio of two; throws MissingBenchmark when it did not run.
double Nanoseconds(const Results& r, const std::string& benchmark);
inline double Micros(const Results& r, const std::string& b) { return Nanoseconds(r, b) / 1e3; }
inline double Millis(const Results& r, const std::string& b) { return Nanoseconds(r, b) / 1e6; }
inline double Ratio(const Results& r, const std::string& a, const std::string& b) {
    return Nanoseconds(r, a) / Nanoseconds(r, b);
}

// The two sides of a ratio in one benchmark, in turns, so that a change in the machine's load
// falls on both: each iteration times one run of each side, the order alternating. `a` and `b`
// return the seconds their run took (so a side can leave its untimed preparation out). The
// sides' mean times are the counters "a_ns" and "b_ns"; InterleavedRatio divides them.
void RunInterleaved(benchmark::State& state, const std::function<double()>& a, const std::function<double()>& b);
double InterleavedRatio(const Results& r, const std::string& benchmark);
// Seconds that `run` takes, on the steady clock.
double Seconds(const std::function<void()>& run);

}  // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
// BENCH_FIGURE("name", [](const bench::Results& r) { return bench::Micros(r, "BM_X"); });
#define BENCH_FIGURE(name, ...) \
    static bench::FigureRegistrar BENCH_CONCAT(figure_, __LINE__)(name, __VA_ARGS__)
// BENCH_LATE_REGISTRATION([] { for (...) benchmark::RegisterBenchmark(...); });
#define BENCH_LATE_REGISTRATION(...) static bench::LateRegistrar BENCH_CONCAT(late_, __LINE__)(__VA_ARGS__)
