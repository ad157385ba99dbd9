#pragma once
// ValueTween: a tween of one value read and written through two callables (lambdas for the
// built-in factories, so a frame's step calls no std::function). Start values are read when the
// tween starts, after its delay; From() reads and applies them at once instead.
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Interpolation (extrapolating past [0, 1]) and relative offsets per value type.
template <typename V>
V TweenLerp(const V& a, const V& b, float t) {
    if constexpr (std::is_same_v<V, Quat>) return Quat::Slerp(a, b, t);
    else return Lerp(a, b, t);
}
template <typename V>
V TweenOffset(const V& value, const V& offset) {
    if constexpr (std::is_same_v<V, Quat>) return value * offset;
    else if constexpr (std::is_same_v<V, Color>)
        return {value.r + offset.r, value.g + offset.g, value.b + offset.b, value.a + offset.a};
    else return value + offset;
}

template <typename V, typename Get, typename Set>
class ValueTween final : public Tween {
public:
    // Adjusts the end once the start is known (rotation along the shortest way); not for relative ones.
    using Prepare = void (*)(const V& start, V& end);

    ValueTween(Get get, Set set, V end, double duration, Prepare prepare)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end), prepare_(prepare) {}

    bool MakeFrom(bool relative) override {
        if (started()) return false;
        const V current = get_();
        start_ = relative ? TweenOffset(current, end_) : end_;
        end_ = current;
        fromSet_ = true;
        if (prepare_ && !relative) prepare_(start_, end_);
        set_(start_);
        return true;
    }

protected:
    void Startup() override {
        if (fromSet_) return;
        start_ = get_();
        if (options.relative) end_ = TweenOffset(start_, end_);
        else if (prepare_) prepare_(start_, end_);
    }
    void Apply(double eased, int loop) override {
        if (options.loopType == LoopType::Incremental) eased += loop;
        set_(TweenLerp(start_, end_, static_cast<float>(eased)));
    }

private:
    Get get_;
    Set set_;
    V start_{}, end_;
    Prepare prepare_;
    bool fromSet_ = false;
};

// Makes a value tween on the current engine's manager; an empty handle without an engine.
template <typename V, typename Get, typename Set>
TweenHandle MakeValueTween(const Object* target, Get get, Set set, V end, float duration,
                           typename ValueTween<V, Get, Set>::Prepare prepare = nullptr) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return {};
    auto tween = std::make_unique<ValueTween<V, Get, Set>>(std::move(get), std::move(set), end, duration, prepare);
    if (target) tween->options.target = target->Handle();
    return manager->Add(std::move(tween));
}

}  // namespace engine
