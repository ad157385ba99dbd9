/*
 * Counts virtual ticks in one shared total, with the concrete type hidden from callers.
 */
#include "plain_calls.h"

namespace {
long long g_ticks = 0;
struct PlainCounter : PlainTicker {
    void Tick() override { ++g_ticks; }
};
}  // namespace

std::unique_ptr<PlainTicker> MakePlainTicker() { return std::make_unique<PlainCounter>(); }
long long PlainTicks() { return g_ticks; }
