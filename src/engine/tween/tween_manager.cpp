/*
 * Owns the top-level tweens, steps them once a frame and maps handles to them through a slot
 * table. Add gives a tween a slot and a serial, Find accepts a handle only when both agree, and
 * Release frees the slot when the tween is killed. Callbacks may add, kill or hand over tweens in
 * the middle of a pass, so entries are not erased on the spot; dirty_ tells Update to remove them
 * once its loop is over.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Serials are unique across managers, so a stale handle never names a newer tween.
std::uint32_t NextSerial() {
    static std::uint32_t serial = 0;
    // Skips 0 on wrap-around, since empty handles and freed slots carry that serial.
    if (++serial == 0) ++serial;
    return serial;
}

bool TargetMatches(const Tween& tween, const Object* target) {
    if (tween.options.target == target->Handle()) return true;
    if (!target->GetType().IsA(GameObject::StaticType())) return false;
    Object* own = Object::Resolve(tween.options.target);
    return own && own->GetType().IsA(Component::StaticType()) &&
           static_cast<Component*>(own)->gameObject() == target;
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    system_ = engine_.AddSystem(EnginePhase::Tweens, [this] { Update(engine_.time().deltaTime); });
}

// The system's lambda holds this, so it must not stay registered once the manager is gone.
TweenManager::~TweenManager() { engine_.RemoveSystem(system_); }

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Module<TweenManager>() : nullptr;
}

Tween* TweenManager::Resolve(TweenHandle handle) {
    Engine* engine = Engine::Current();
    TweenManager* manager = engine ? engine->FindModule<TweenManager>() : nullptr;
    return manager ? manager->Find(handle) : nullptr;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    tween->manager_ = this;
    tween->slot_ = slot;
    tween->serial_ = NextSerial();
    slots_[slot] = {tween.get(), tween->serial_};
    TweenHandle handle(slot, tween->serial_);
    tweens_.push_back(std::move(tween));
    return handle;
}

Tween* TweenManager::Find(TweenHandle handle) const {
    // A handle from another engine may carry a slot past this table's end. If slot 3 was freed
    // under serial 7 and reused under 8, the old handle fails the serial check below.
    if (handle.slot_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.slot_];
    return s.serial == handle.serial_ ? s.tween : nullptr;
}

void TweenManager::Release(Tween& tween) {
    if (tween.slot_ == 0) return;
    slots_[tween.slot_] = {};
    freeSlots_.push_back(tween.slot_);
    // Makes a second Release a no-op; otherwise the slot would enter freeSlots_ twice and two
    // tweens would share it.
    tween.slot_ = 0;
    dirty_ = true;
}

std::unique_ptr<Tween> TweenManager::TakeTopLevel(Tween* tween) {
    // A tween is usually handed over right after it was made: search from the back.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->get() == tween) {
            dirty_ = true;
            // Leaves a null entry instead of erasing, so a pass walking by index keeps its place.
            // The slot stays taken, so existing handles still find the tween.
            return std::move(*it);
        }
    return nullptr;
}

void TweenManager::Update(double deltaTime) {
    // Walks by index because a callback may push into tweens_ and reallocate it; the tweens
    // themselves do not move.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (t && t->playing_ && !t->killed_) t->Advance(deltaTime);
    }
    if (!dirty_) return;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
    dirty_ = false;
}

template <typename Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    int count = 0;
    // Callbacks of completed tweens may add tweens; those are not looked at.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || !pred(*t)) continue;
        // May already kill the tween through autoKill; Kill then does nothing, and the tween is
        // counted once either way.
        if (complete) t->Complete();
        t->Kill();
        ++count;
    }
    return count;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    // TargetMatches dereferences the target, so null stops here.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return TargetMatches(t, target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

std::size_t TweenManager::ActiveCount() const {
    // Killed entries wait in tweens_ for the next Update, so they are left out of the count.
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && !t->killed_; }));
}

int KillTweensOf(const Object* target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace engine
