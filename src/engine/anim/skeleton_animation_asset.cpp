/*
 * Turns animation JSON into keyframe tracks and samples those tracks at a given time. FromJson
 * checks the name and duration first, then reads each bone's keyframes in turn, spreading one
 * keyframe's values over separate per-channel key lists that all carry its time. Reading is all or
 * nothing: the first bad value ends it with null and an error text, which gains the track's path
 * on its way up. The order test made while loading is what lets the Sample overloads search the
 * keys by bisection without checking them again.
 */
#include "engine/anim/skeleton_animation_asset.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

// The type test comes first because get<float>() throws on a value that is not a number. A missing
// field arrives here as a null Json, so absent and malformed fields fail the same way, with `out`
// untouched.
bool ReadFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

bool ReadVec2(const Json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && ReadFloat(j[0], out.x) && ReadFloat(j[1], out.y);
}

// "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1.
bool ReadColor(const Json& j, Color& out) {
    if (j.is_string()) return Color::FromHex(j.get<std::string>().c_str(), out);
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    // Starts as opaque white so that an array of three leaves alpha at 1: [1, 0, 0] becomes (1, 0,
    // 0, 1).
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], c[i])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// One keyframe into the channels it gives; false (with an error) when a value is malformed.
bool ReadKeyframe(const Json& key, BoneTrack& track, float duration, std::string& error) {
    float time = 0;
    // The object test must stay first, since value() throws on anything but an object. Both ends
    // are allowed: with a duration of 1.5, keys at 0 and 1.5 pass and one at 1.6 fails.
    if (!key.is_object() || !ReadFloat(key.value("time", Json()), time) || time < 0 || time > duration) {
        error = "keyframe needs a time within the duration";
        return false;
    }
    for (const auto& [channel, value] : key.items()) {
        bool ok = true;
        // Already read above, because each channel's key needs the time whatever order the members
        // come in.
        if (channel == "time") continue;
        if (channel == "position") {
            Vec2 v;
            ok = ReadVec2(value, v);
            track.position.push_back({time, v});
        } else if (channel == "rotation") {
            float v = 0;
            ok = ReadFloat(value, v);
            track.rotation.push_back({time, v});
        } else if (channel == "scale") {
            Vec2 v;
            ok = ReadVec2(value, v);
            track.scale.push_back({time, v});
        } else if (channel == "color") {
            Color v;
            ok = ReadColor(value, v);
            track.color.push_back({time, v});
        } else {
            error = "unknown channel '" + channel + "'";
            return false;
        }
        // The value has been pushed by now even if it was malformed. That key is never sampled,
        // because FromJson returns null on false and the track goes with it.
        if (!ok) {
            error = "malformed " + channel;
            return false;
        }
    }
    return true;
}

// Equal times pass, as is_sorted only objects to a key earlier than the one before it. Two keys at
// one time make a jump in the channel.
template <typename V>
bool Ascending(const std::vector<AnimationKey<V>>& keys) {
    return std::is_sorted(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Finds the first key later than `time` and blends from the key before it. With keys (0, 10) and
// (2, 20), time 0.5 gives f = 0.25 and the value 12.5. Where two keys share the sampled time, the
// search passes both, so the later one in the list counts.
template <typename V>
V SampleKeys(const std::vector<AnimationKey<V>>& keys, float time) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const auto& prev = *(next - 1);
    float span = next->time - prev.time;
    float f = span > 0 ? (time - prev.time) / span : 1;
    return Lerp(prev.value, next->value, f);
}

}  // namespace

Vec2 Sample(const std::vector<AnimationKey<Vec2>>& keys, float time) { return SampleKeys(keys, time); }
float Sample(const std::vector<AnimationKey<float>>& keys, float time) { return SampleKeys(keys, time); }
Color Sample(const std::vector<AnimationKey<Color>>& keys, float time) { return SampleKeys(keys, time); }

std::shared_ptr<SkeletonAnimationAsset> SkeletonAnimationAsset::FromJson(const Json& data, std::string& error) {
    auto asset = std::make_shared<SkeletonAnimationAsset>();
    if (!data.is_object() || !data.value("name", Json()).is_string()) {
        error = "expected an object with a name";
        return nullptr;
    }
    asset->name = data["name"].get<std::string>();
    // The duration has to be known before the tracks are read, because ReadKeyframe checks each
    // key's time against it.
    if (!ReadFloat(data.value("duration", Json()), asset->duration) || asset->duration <= 0) {
        error = "duration must be a positive number";
        return nullptr;
    }
    // An animation without "tracks" is valid and simply has none; only a value of the wrong type
    // is refused.
    const Json& tracks = data.value("tracks", Json::object());
    if (!tracks.is_object()) {
        error = "tracks must be an object of bone paths";
        return nullptr;
    }
    for (const auto& [path, keys] : tracks.items()) {
        BoneTrack track{path, {}, {}, {}, {}};
        if (!keys.is_array()) {
            error = "track '" + path + "' must be a list of keyframes";
            return nullptr;
        }
        for (const Json& key : keys) {
            if (!ReadKeyframe(key, track, asset->duration, error)) {
                error = "track '" + path + "': " + error;
                return nullptr;
            }
        }
        // Checked per channel once the whole list is read, since a channel may skip keyframes and
        // its keys come from different places in the list.
        if (!Ascending(track.position) || !Ascending(track.rotation) || !Ascending(track.scale) ||
            !Ascending(track.color)) {
            error = "track '" + path + "': keyframes must be in ascending time";
            return nullptr;
        }
        asset->tracks.push_back(std::move(track));
    }
    return asset;
}

std::shared_ptr<SkeletonAnimationAsset> AssetTraits<SkeletonAnimationAsset>::Load(const std::filesystem::path& file,
                                                                                   std::string& error) {
    auto data = Resources::ReadJson(file, error);
    if (!data) return nullptr;
    return SkeletonAnimationAsset::FromJson(*data, error);
}

}  // namespace engine
