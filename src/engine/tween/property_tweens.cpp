/*
 * Builds tweens from a getter and a setter for the supported value types. Each To overload
 * forwards to MakeTo, which fixes the value type and creates the value tween.
 */
#include "engine/tween/property_tweens.h"

#include "engine/tween/value_tween.h"

namespace engine {
namespace {

// Returns an empty handle if either function is empty, since calling an empty std::function
// throws. The null target means that no object's lifetime is tied to the tween until SetTarget is
// used.
template <typename V>
TweenHandle MakeTo(std::function<V()> getter, std::function<void(V)> setter, V endValue, float duration) {
    if (!getter || !setter) return {};
    return MakeValueTween<V>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace

TweenHandle To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeTo(std::move(g), std::move(s), end, duration);
}
TweenHandle To(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 end, float duration) {
    return MakeTo(std::move(g), std::move(s), end, duration);
}
TweenHandle To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float duration) {
    return MakeTo(std::move(g), std::move(s), end, duration);
}
TweenHandle To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return MakeTo(std::move(g), std::move(s), end, duration);
}
TweenHandle To(std::function<Quat()> g, std::function<void(Quat)> s, Quat end, float duration) {
    return MakeTo(std::move(g), std::move(s), end, duration);
}

}  // namespace engine
