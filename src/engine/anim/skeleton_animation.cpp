/*
 * Turns the animation state's current entries into bone poses. Names are looked up among the
 * listed animations and handed to the state; each Tick then runs Advance, which updates the state
 * and has Apply sample the bone tracks into transforms. Apply takes the transforms from a binding
 * built at an animation's first use, whose lists run parallel to the animation's tracks.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_targets.h"

namespace engine {

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
    t.Field("animations", &SkeletonAnimation::animations)
        .Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale);
}

std::shared_ptr<const SkeletonAnimationAsset> SkeletonAnimation::FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a && a->name == name) return a;
    Log::Error("{}: no animation '{}'", gameObject()->name(), name);
    return nullptr;
}

// An unknown name reaches the state as null, which returns null and leaves the track as it was.
AnimationState::Entry SkeletonAnimation::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    return state_.SetAnimation(trackIndex, FindAnimation(name), loop);
}

AnimationState::Entry SkeletonAnimation::SetAnimation(int trackIndex, const AnimationReferenceAsset& reference,
                                                      bool loop) {
    // Only the reference's name is used here; the playing time comes from the asset found under
    // it.
    return SetAnimation(trackIndex, reference.name, loop);
}

AnimationState::Entry SkeletonAnimation::AddAnimation(int trackIndex, std::string_view name, bool loop, double delay) {
    return state_.AddAnimation(trackIndex, FindAnimation(name), loop, delay);
}

// Bindings are matched by the animation's address. The returned reference holds until the next
// call, since adding a binding may move the list.
const SkeletonAnimation::Binding& SkeletonAnimation::BindingFor(
    const std::shared_ptr<const SkeletonAnimationAsset>& animation) {
    for (const Binding& b : bindings_)
        if (b.animation == animation) return b;
    Binding binding{animation, {}, {}};
    for (const BoneTrack& track : animation->tracks) {
        Transform* bone = transform()->Find(track.bonePath);
        if (!bone) Log::Warning("{}: animation '{}' keys a missing bone '{}'", name(), animation->name, track.bonePath);
        // A missing bone still takes a slot, so index i means the same track in bones, parts and
        // the asset.
        binding.bones.emplace_back(bone);
        Component* part = nullptr;
        if (bone && !track.color.empty())
            for (auto& c : bone->gameObject()->components())
                if (dynamic_cast<IColorTarget*>(c.get())) {
                    part = c.get();
                    break;
                }
        binding.parts.emplace_back(part);
    }
    bindings_.push_back(std::move(binding));
    return bindings_.back();
}

void SkeletonAnimation::Apply() {
    // Tracks are written lowest first, so where two key the same channel of a bone, the higher one
    // wins.
    state_.ForEachCurrent([this](const TrackEntry& entry) {
        if (entry.trackTime < 0) return;  // still waiting out its delay
        const Binding& binding = BindingFor(entry.animation);
        float time = entry.AnimationTime();
        const auto& tracks = entry.animation->tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            Transform* bone = binding.bones[i].Get();
            if (!bone) continue;
            const BoneTrack& track = tracks[i];
            if (!track.position.empty()) {
                Vec2 p = Sample(track.position, time);
                // Keys hold x and y only; z stays as the bone has it.
                bone->SetLocalPosition({p.x, p.y, bone->localPosition().z});
            }
            if (!track.rotation.empty()) {
                Vec3 e = bone->localEulerAngles();
                bone->SetLocalEulerAngles({e.x, e.y, Sample(track.rotation, time)});
            }
            if (!track.scale.empty()) {
                Vec2 s = Sample(track.scale, time);
                bone->SetLocalScale({s.x, s.y, bone->localScale().z});
            }
            // A part is bound only for tracks with colour keys, so Sample gets a non-empty list.
            if (Component* part = binding.parts[i].Get())
                dynamic_cast<IColorTarget*>(part)->SetColor(Sample(track.color, time));
        }
    });
}

void SkeletonAnimation::Advance(double deltaTime) {
    // This scale multiplies with the entry's own: 0.5 here and 2 there play at normal speed.
    // Listeners run inside Update, so an animation they set is posed in this same call.
    state_.Update(deltaTime * timeScale);
    Apply();
}

void SkeletonAnimation::OnStart() {
    // An animation set before the first frame (by a driver's own start) wins over the default.
    if (!animationName.empty() && !state_.GetCurrent(0)) SetAnimation(0, animationName, loop);
    Apply();
}

void SkeletonAnimation::Tick() { Advance(Time::Get().deltaTime); }

DENTIST_REGISTER_COMPONENT(SkeletonAnimation)

}  // namespace engine
