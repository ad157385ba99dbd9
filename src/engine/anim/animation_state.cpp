/*
 * Advances the entries on numbered tracks and decides when each gives way to the next in its
 * queue. SetAnimation and AddAnimation fill a track; Update moves its clock, collects an entry
 * that reached an end and promotes a queued one that is due. Listeners run only after that walk,
 * so they can change the tracks without disturbing it.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    double d = duration();
    // With a duration of 2, a track time of 5 gives 1 when looping and 2 otherwise.
    if (loop) return static_cast<float>(std::fmod(trackTime, d));
    return static_cast<float>(std::min(trackTime, d));
}

// Grows the list on demand; a negative index lands on track 0. Growing can move the tracks, so a
// returned reference holds only until the next call.
AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
    std::size_t i = static_cast<std::size_t>(std::max(trackIndex, 0));
    if (tracks_.size() <= i) tracks_.resize(i + 1);
    return tracks_[i];
}

namespace {
AnimationState::Entry MakeEntry(int trackIndex, std::shared_ptr<const SkeletonAnimationAsset> animation, bool loop) {
    if (!animation) return nullptr;
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = std::move(animation);
    entry->trackIndex = trackIndex;
    entry->loop = loop;
    return entry;
}
}  // namespace

AnimationState::Entry AnimationState::SetAnimation(int trackIndex, std::shared_ptr<const SkeletonAnimationAsset> animation,
                                                   bool loop) {
    Entry entry = MakeEntry(trackIndex, std::move(animation), loop);
    if (!entry) return nullptr;
    Track& track = TrackAt(trackIndex);
    track.queue.clear();
    track.current = entry;
    return entry;
}

AnimationState::Entry AnimationState::AddAnimation(int trackIndex, std::shared_ptr<const SkeletonAnimationAsset> animation,
                                                   bool loop, double delay) {
    Entry entry = MakeEntry(trackIndex, std::move(animation), loop);
    if (!entry) return nullptr;
    Track& track = TrackAt(trackIndex);
    const Entry& before = track.queue.empty() ? track.current : track.queue.back();
    if (!before) {
        // Nothing to follow: start now, after the delay.
        track.current = entry;
        entry->trackTime = -std::max(delay, 0.0);
        return entry;
    }
    // After an entry of 2 seconds, a delay of -0.5 becomes 1.5 and 0 becomes 2; the floor of 0
    // covers a negative delay longer than that entry.
    entry->delay = delay > 0 ? delay : std::max(0.0, before->duration() + delay);
    track.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
    tracks_[trackIndex] = Track{};
}

void AnimationState::ClearTracks() { tracks_.clear(); }

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[trackIndex].current.get();
}

void AnimationState::Update(double deltaTime) {
    completed_.clear();
    for (Track& track : tracks_) {
        if (!track.current) continue;
        TrackEntry& e = *track.current;
        double before = e.trackTime;
        e.trackTime += deltaTime * e.timeScale;
        double d = e.duration();
        double from = std::max(before, 0.0);  // a delayed start counts from 0
        // A loop ends when the count of whole loops rises: with d at 2, going from 1.9 to 2.1
        // lifts it from 0 to 1. Crossing several loop ends in one update still raises one event.
        bool ended = e.trackTime > from && (e.loop ? std::floor(e.trackTime / d) > std::floor(from / d)
                                                   : from < d && e.trackTime >= d);
        // Collected before the swap below; the shared pointer keeps a replaced entry alive for its
        // listeners.
        if (ended) completed_.push_back(track.current);
        if (!track.queue.empty() && e.trackTime >= track.queue.front()->delay) {
            Entry next = track.queue.front();
            // The overshoot carries over: at 2.1 seconds against a delay of 2, the next entry
            // starts at 0.1.
            next->trackTime = e.trackTime - next->delay;
            track.queue.erase(track.queue.begin());
            track.current = std::move(next);
        }
    }
    for (Entry& entry : completed_) entry->complete.Raise(*entry);
    completed_.clear();
}

}  // namespace engine
