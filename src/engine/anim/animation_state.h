#pragma once
// AnimationState: animations playing on numbered tracks, each with a queue of entries to follow.
//
// An entry plays its animation from track time 0. A looping entry wraps and raises `complete` at
// the end of every loop; a non-looping one raises it once, at its end, and then holds its last pose
// until it is replaced. A queued entry starts once the entry before it has played `delay` seconds
// (a delay of 0 or less counts from the end of the entry before: its duration plus the delay).
// Events are raised after every track has advanced, so a listener may set or queue animations.
#include <memory>
#include <vector>

#include "engine/anim/skeleton_animation_asset.h"
#include "engine/core/event.h"

namespace engine {

class TrackEntry {
public:
    std::shared_ptr<const SkeletonAnimationAsset> animation;
    int trackIndex = 0;
    bool loop = false;
    double trackTime = 0;  // seconds played
    double delay = 0;      // track time of the entry before at which this one starts (queued only)
    float timeScale = 1;
    Event<TrackEntry&> complete;

    double duration() const { return animation->duration; }
    // Time within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool isComplete() const { return trackTime >= duration(); }
};

class AnimationState {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    // Replaces the track's entry and clears its queue.
    Entry SetAnimation(int trackIndex, std::shared_ptr<const SkeletonAnimationAsset> animation, bool loop);
    Entry AddAnimation(int trackIndex, std::shared_ptr<const SkeletonAnimationAsset> animation, bool loop,
                       double delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int trackIndex) const;

    void Update(double deltaTime);
    // Calls apply(entry) for each track's current entry, lowest track first.
    template <typename F>
    void ForEachCurrent(F&& apply) const {
        for (const Track& t : tracks_)
            if (t.current) apply(*t.current);
    }

private:
    struct Track {
        Entry current;
        std::vector<Entry> queue;
    };
    Track& TrackAt(int trackIndex);
    // Queue for raising after the update; kept between updates so it does not allocate.
    std::vector<Entry> completed_;
    std::vector<Track> tracks_;
};

}  // namespace engine
