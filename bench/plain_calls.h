#pragma once
// The floor of the frame figure: plain objects behind a virtual Tick, made in another file so the
// compiler sees only the base class at the call site (as the engine's frame does).
#include <memory>

struct PlainTicker {
    virtual ~PlainTicker() = default;
    virtual void Tick() = 0;
};

std::unique_ptr<PlainTicker> MakePlainTicker();
long long PlainTicks();
