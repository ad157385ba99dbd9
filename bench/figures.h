#pragma once
// Summary figures: each is computed from the per-iteration times of benchmarks of the same run.
#include <functional>
#include <map>
#include <string>

namespace bench {

// Benchmark name -> real time per iteration, in nanoseconds.
using Results = std::map<std::string, double>;

struct FigureRegistrar {
    FigureRegistrar(const char* name, std::function<double(const Results&)> compute);
};

// Registers benchmarks once main has started, for tables read from the game's data.
struct LateRegistrar {
    explicit LateRegistrar(std::function<void()> registerBenchmarks);
};
void RunLateRegistrations();

// Time of one benchmark in the given unit, or a ratio of two.
double Nanoseconds(const Results& r, const std::string& benchmark);
inline double Micros(const Results& r, const std::string& b) { return Nanoseconds(r, b) / 1e3; }
inline double Millis(const Results& r, const std::string& b) { return Nanoseconds(r, b) / 1e6; }
inline double Ratio(const Results& r, const std::string& a, const std::string& b) {
    return Nanoseconds(r, a) / Nanoseconds(r, b);
}

}  // namespace bench

#define BENCH_CONCAT2(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT2(a, b)
// BENCH_FIGURE("name", [](const bench::Results& r) { return bench::Micros(r, "BM_X"); });
#define BENCH_FIGURE(name, ...) \
    static bench::FigureRegistrar BENCH_CONCAT(figure_, __LINE__)(name, __VA_ARGS__)
// BENCH_LATE_REGISTRATION([] { for (...) benchmark::RegisterBenchmark(...); });
#define BENCH_LATE_REGISTRATION(...) static bench::LateRegistrar BENCH_CONCAT(late_, __LINE__)(__VA_ARGS__)
