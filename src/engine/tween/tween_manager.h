#pragma once
// TweenManager: the engine module that owns the running tweens and steps them in the Tweens phase
// of every frame. Top-level tweens live in one vector in creation order; a pass walks the tweens
// that existed when it began (one made by a callback waits for the next frame) and drops the
// killed ones at its end. Handles name a slot and a serial that is never reused, so a handle to a
// killed tween (or one of another engine) reads as empty.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Tween;

class TweenManager : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The current engine's manager, made on first use; null without an engine.
    static TweenManager* Current();
    // The tween a handle names in the current engine, or null.
    static Tween* Resolve(TweenHandle handle);

    TweenHandle Add(std::unique_ptr<Tween> tween);
    Tween* Find(TweenHandle handle) const;
    // One step of every top-level tween (the Tweens phase calls it with the frame's deltaTime).
    void Update(double deltaTime);
    // Kills the top-level tweens whose target is `target` (or, for a game object, one of its
    // components); with `complete` they jump to their end first. Returns how many.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Top-level tweens alive (playing, paused or kept after completing).
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    void Release(Tween& tween);
    // Hands a top-level tween over to a sequence.
    std::unique_ptr<Tween> TakeTopLevel(Tween* tween);
    template <typename Pred>
    int KillWhere(Pred pred, bool complete);

    struct Slot {
        Tween* tween = nullptr;
        std::uint32_t serial = 0;
    };
    Engine& engine_;
    Engine::SystemId system_ = 0;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 is "none"
    std::vector<std::uint32_t> freeSlots_;
    bool dirty_ = false;  // tweens_ holds killed or handed-over entries
};

// Shorthands for the current engine's manager.
int KillTweensOf(const Object* target, bool complete = false);

}  // namespace engine
