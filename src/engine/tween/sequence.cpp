/*
 * Plays tweens and callbacks on one timeline. While it is being built, Nest takes a tween out of
 * the manager and Place files it by start time and extends the duration. During play, Apply
 * converts eased progress and a loop number into a timeline position, finishing skipped loops on
 * the way, and MoveTo drives the items crossed. SequenceHandle forwards calls to the sequence if
 * it still exists.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The duration starts at 0 and grows with the items. Any other easing would warp the whole
// timeline on top of the items' own easings.
Sequence::Sequence() : Tween(0) { options.ease = Ease::Linear; }

bool Sequence::Editable() const {
    if (!started() && !nested()) return true;
    Log::Warning("Sequence: cannot change a sequence that has started or sits in another one");
    return false;
}

bool Sequence::CanNest(const Tween* tween) const {
    const char* problem = nullptr;
    if (!tween) problem = "the tween is gone";
    else if (tween->nested()) problem = "the tween is already in a sequence";
    else if (tween->started()) problem = "the tween has started";
    // Walks from this sequence up through its parents, since adding one of them would make an
    // ownership cycle.
    for (const Tween* s = this; s && !problem; s = s->parent_)
        if (s == tween) problem = "a sequence cannot hold itself";
    if (problem) Log::Warning("Sequence: cannot add a tween: {}", problem);
    return !problem;
}

// All checks come before the tween leaves the manager, so a refused tween stays where it was. A
// sequence without a manager cannot take ownership and returns false.
bool Sequence::Nest(double at, Tween* tween) {
    if (!Editable() || !CanNest(tween)) return false;
    std::unique_ptr<Tween> owned = manager_ ? manager_->TakeTopLevel(tween) : nullptr;
    if (!owned) return false;
    // Endless loops have no finite length to place on the timeline.
    if (owned->options.loops < 0) {
        Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
        owned->options.loops = 1;
    }
    owned->parent_ = this;
    lastStart_ = at;
    Place({at, std::move(owned), nullptr});
    return true;
}

void Sequence::Place(Item item) {
    const double end = item.at + (item.tween ? item.tween->FullDuration() : 0);
    options.duration = std::max(options.duration, end);
    // upper_bound lands after items with an equal time, which keeps them in the order they were
    // added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
}

// Adding 1 s and then 2 s with Append places them at 0 and 1; a Join after that also starts at 1.
bool Sequence::Append(Tween* tween) { return Nest(options.duration, tween); }
bool Sequence::Join(Tween* tween) { return Nest(lastStart_, tween); }
bool Sequence::Insert(double at, Tween* tween) { return Nest(std::max(0.0, at), tween); }

void Sequence::AppendInterval(double seconds) {
    if (!Editable()) return;
    // A Join after an interval starts together with the interval, not after it.
    lastStart_ = options.duration;
    options.duration += std::max(0.0, seconds);
}

void Sequence::PrependInterval(double seconds) {
    if (!Editable()) return;
    seconds = std::max(0.0, seconds);
    // Every item moves by the same amount, so the list stays sorted.
    for (Item& i : items_) i.at += seconds;
    lastStart_ += seconds;
    options.duration += seconds;
}

void Sequence::AppendCallback(std::function<void()> callback) { InsertCallback(options.duration, std::move(callback)); }

void Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (!Editable()) return;
    lastStart_ = std::max(0.0, at);
    Place({lastStart_, nullptr, std::move(callback)});
}

void Sequence::Apply(double eased, int loop) {
    // Easings that overshoot would otherwise leave the timeline.
    const double time = std::clamp(eased * options.duration, 0.0, options.duration);
    const std::uint32_t epoch = this->epoch();
    // An earlier loop than the current one means the sequence was rewound, so it starts over and
    // replays up to the requested loop.
    if (loop < loop_) ResetToStart();
    // One large step can pass several loops. Going from loop 0 to loop 2 plays loops 0 and 1 to
    // their ends, so their callbacks are not lost.
    while (loop_ < loop) {
        // Play the rest of the loop under way, then begin the next one.
        const bool back = options.loopType == LoopType::Yoyo && loop_ % 2 == 1;
        MoveTo(back ? 0 : options.duration);
        if (Interrupted(epoch)) return;
        ++loop_;
        if (options.loopType != LoopType::Yoyo) {
            ResetChildren();
            // Below every start time, so that items at 0 count as crossed again in the new loop.
            // Yoyo keeps its position instead, as the next loop runs back from there.
            time_ = -1;
        }
    }
    MoveTo(time);
}

namespace {
// Whether the timeline at `time` has reached `at`, going forward or back.
bool Reached(double at, double time) { return at <= time + kTweenTimeTolerance; }
bool ReachedBack(double at, double time) { return at >= time - kTweenTimeTolerance; }
}  // namespace

void Sequence::MoveTo(double time) {
    const std::uint32_t epoch = this->epoch();
    // The old position is kept for the crossing tests, while time_ is updated before any callback
    // can run.
    const double from = time_;
    time_ = time;
    if (time >= from) {
        for (Item& i : items_) {
            if (i.callback) {
                // Fires on entering the item's time, not on leaving it. A callback at 1 fires on
                // the step from 0.5 to 1 but not on the one from 1 to 1.5.
                if (Reached(i.at, time) && !Reached(i.at, from)) i.callback();
            } else if (Reached(i.at, time) && !i.tween->completed()) {
                // A step past the end still brings the tween to its end: one at 1 lasting 0.5 is
                // sought to 0.5 when the timeline jumps to 3.
                i.tween->SeekTo(std::clamp(time - i.at, 0.0, i.tween->FullDuration()));
            }
            if (Interrupted(epoch)) return;
        }
    } else {
        // Going back runs the items in reverse, so overlapping tweens of one property are undone
        // latest first.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Item& i = *it;
            if (i.callback) {
                if (ReachedBack(i.at, time) && !ReachedBack(i.at, from)) i.callback();
            } else if (i.tween->started() && i.tween->position_ > time - i.at) {
                // For a tween at 1 and a timeline at 0.25 the difference is -0.75, raised to 0,
                // which takes the tween back to its beginning.
                i.tween->SeekTo(std::max(time - i.at, 0.0));
            }
            if (Interrupted(epoch)) return;
        }
    }
}

void Sequence::ResetChildren() {
    // Latest first, so the earliest tween of a shared property writes its start value last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween) continue;
        Tween& t = *it->tween;
        t.ResetToStart();
        t.position_ = 0;
        // MoveTo skips completed tweens going forward, so without this they would not play in the
        // next loop.
        t.completed_ = false;
    }
}

void Sequence::ResetToStart() {
    ResetChildren();
    loop_ = 0;
    time_ = -1;
}

void Sequence::ReleaseHandles() {
    Tween::ReleaseHandles();
    for (Item& i : items_)
        if (i.tween) {
            // The nested tweens end with the sequence that owns them. The call below is virtual
            // and so reaches sequences nested deeper.
            i.tween->killed_ = true;
            i.tween->ReleaseHandles();
        }
}

template <typename F>
SequenceHandle SequenceHandle::With(F&& f) const {
    // The cast holds because only NewSequence can build a non-empty SequenceHandle. If the
    // sequence is gone the call does nothing, and chaining goes on either way.
    if (Tween* t = Get()) f(*static_cast<Sequence*>(t));
    return *this;
}

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    return With([&](Sequence& s) { s.Append(TweenManager::Resolve(tween)); });
}
SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    return With([&](Sequence& s) { s.Join(TweenManager::Resolve(tween)); });
}
SequenceHandle SequenceHandle::Insert(float at, TweenHandle tween) const {
    return With([&](Sequence& s) { s.Insert(at, TweenManager::Resolve(tween)); });
}
SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    return With([&](Sequence& s) { s.AppendInterval(seconds); });
}
SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    return With([&](Sequence& s) { s.PrependInterval(seconds); });
}
SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    return With([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
}
SequenceHandle SequenceHandle::InsertCallback(float at, std::function<void()> callback) const {
    return With([&](Sequence& s) { s.InsertCallback(at, std::move(callback)); });
}

SequenceHandle NewSequence() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return {};
    return SequenceHandle(manager->Add(std::make_unique<Sequence>()));
}

}  // namespace engine
