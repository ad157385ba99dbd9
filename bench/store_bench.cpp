// Durable flush of a store holding the game's ten saved records.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <random>

#include "engine/services/preference_store.h"
#include "figures.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder holding the game's ten saved records; removed with its folder.
class BenchStore {
public:
    BenchStore() : dir_(fs::temp_directory_path() / fmt::format("dentist-bench-{}", std::random_device{}())) {
        if (!store.Open(dir_)) return;
        opened_ = true;
        const char* keys[] = {"AppInfo", "level", "playedGamesCount", "Money", "isFirstStart",
                              "moneyAmountReceived", "Settings", "gdpr", "charactersReceptionPositions", "appRated"};
        for (const char* key : keys)
            store.SetString(key, R"({"m_Version":"0.1.0","m_Value":{"isSoundEnable":true,"isVibrationEnable":true,)"
                                 R"("effectVolumeCoefficient":1.0,"ambientVolumeCoefficient":0.75}})");
    }
    ~BenchStore() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool opened() const { return opened_; }
    // A changed record makes every flush a real write.
    void ChangeARecord() { store.SetString("level", fmt::format(R"({{"m_Version":"0.1.0","m_Value":{}}})", ++counter_)); }

    engine::PreferenceStore store;

private:
    fs::path dir_;
    bool opened_ = false;
    int counter_ = 0;
};

void BM_StoreFlush(benchmark::State& state) {
    BenchStore bench;
    if (!bench.opened()) {
        state.SkipWithError("cannot open the save directory");
        return;
    }
    for (auto _ : state) {
        bench.ChangeARecord();
        if (!bench.store.Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMillisecond);

// What a frame's save costs the main thread: the change and the hand-over to the writer thread.
void BM_StoreSaveOnTheMainThread(benchmark::State& state) {
    BenchStore bench;
    if (!bench.opened()) {
        state.SkipWithError("cannot open the save directory");
        return;
    }
    for (auto _ : state) {
        bench.ChangeARecord();
        bench.store.FlushInBackground();
    }
    if (!bench.store.Flush()) state.SkipWithError("the background writes failed");
}
BENCHMARK(BM_StoreSaveOnTheMainThread)->Unit(benchmark::kMicrosecond);

BENCH_FIGURE("save_main_thread_us", [](const bench::Results& r) { return bench::Micros(r, "BM_StoreSaveOnTheMainThread"); });

BENCH_FIGURE("store_flush_ms", [](const bench::Results& r) { return bench::Millis(r, "BM_StoreFlush"); });

}  // namespace
