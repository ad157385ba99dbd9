#pragma once
// Sequence: a tween made of tweens and callbacks placed on its own timeline. Nested tweens are
// owned and driven by the sequence (the manager no longer steps them); each reads its start value
// when the sequence reaches it, so "scale to 0.8, then to 1.2, then to 1" chains. Items at the
// same time run in the order they were added. Callbacks fire when the timeline crosses them, in
// either direction. Its easing defaults to Linear. Items can be added until the sequence starts;
// set a tween up (delay, loops) before adding it, as its length is taken then.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    bool Append(Tween* tween);
    // At the start of the item added last.
    bool Join(Tween* tween);
    bool Insert(double at, Tween* tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void Apply(double eased, int loop) override;
    void ResetToStart() override;
    void ReleaseHandles() override;

private:
    struct Item {
        double at = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };
    bool Editable() const;
    bool CanNest(const Tween* tween) const;
    bool Nest(double at, Tween* tween);
    void Place(Item item);
    // Moves the timeline of the current loop to `time`, forward or back.
    void MoveTo(double time);
    void ResetChildren();

    std::vector<Item> items_;  // by start time, stable
    double lastStart_ = 0;
    int loop_ = 0;
    double time_ = -1;  // timeline position in loop_; -1 before the loop's first step
};

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle Join(TweenHandle tween) const;
    SequenceHandle Insert(float at, TweenHandle tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float at, std::function<void()> callback) const;

private:
    friend SequenceHandle NewSequence();
    explicit SequenceHandle(TweenHandle handle) : TweenHandle(handle) {}
    template <typename F>
    SequenceHandle With(F&& f) const;
};

// An empty sequence on the current engine's manager; an empty handle without an engine.
SequenceHandle NewSequence();

}  // namespace engine
