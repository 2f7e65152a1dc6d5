/*
 * Reads a library of animation clips from JSON and turns their keys into curves. Each clip gets a
 * ClipReader of its own, which first copies any earlier clip named by "like" and then reads the
 * settings over it. Tracks and poses both feed drafts, one for each channel, and only when all
 * keys are gathered do the drafts become curves and replace the inherited tracks. Malformed input
 * is reported through the shared Reader.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

using Keys = std::map<float, Vec4>;

/// One part of the keys as a curve. A cycle is closed over its ends unless it has a key at both, as a spin has.
/// Anything else comes to rest on its last key.
Curve PartCurve(const Keys& keys, int part, bool loop) {
    std::vector<Keyframe> frames;
    for (const auto& [time, value] : keys) frames.push_back({time, value[part]});
    // A part that never changes needs one key at most. With no keys at all this test also holds,
    // so the branches below can count on having a frame.
    if (std::ranges::all_of(frames, [&](const Keyframe& frame) { return frame.value == frames[0].value; })) {
        frames.resize(std::min<std::size_t>(frames.size(), 1));
    } else if (!loop) {
        frames.back().slope = 0;
    } else if (!keys.contains(0) || !keys.contains(1)) {
        // Copies of the keys one cycle earlier and later let the curve run smoothly over the seam.
        // Keys at 0.2 and 0.7 gain copies at -0.8, -0.3, 1.2 and 1.7, appended out of time order.
        for (const auto& [time, value] : keys) {
            frames.push_back({time - 1, value[part]});
            frames.push_back({time + 1, value[part]});
        }
    }
    return Curve(std::move(frames));
}

/// Reads one clip of a library.
class ClipReader {
public:
    ClipReader(const ClipLibrary& earlier, const Reader& reader) : _earlier(earlier), _reader(reader) {}

    void Describe(Fields& fields) {
        fields("length", _clip.length);
        fields("loop", _clip.loop);
        fields("flip", _flip);
        fields("mirror", _mirror);
    }

    AnimationClip Read(const Json& json) {
        // Inheriting replaces the whole clip, so it has to come before anything else is read into
        // it.
        if (json.contains("like")) Inherit(json["like"]);
        Description(*this).Read(json, _reader, [](std::string_view key) {
            return key == "like" || key == "tracks" || key == "poses" || key == "events";
        });
        // Checked after inheriting, so a clip may leave out its length if the earlier one has it.
        if (_clip.length <= 0) _reader.Fail(json, "a clip's length must be above 0");

        for (const auto& [name, track] : MembersOf(json, "tracks")) ReadTrack(DraftOf(name, track), track);
        // Poses list channels under a time, where tracks list times under a channel. Both reach
        // the same draft, and a pose's key replaces a track's key at the same time.
        for (const auto& [time, pose] : MembersOf(json, "poses")) {
            for (const auto& [name, value] : MembersOf(pose)) ReadKey(DraftOf(name, value), time, value);
        }
        for (const auto& [time, handler] : MembersOf(json, "events")) {
            _clip.events.push_back({TimeOf(time, handler), As<std::string>(handler)});
        }
        // Inherited events are already in the list, so new ones must be sorted in among them. At
        // equal times the inherited ones stay first.
        std::ranges::stable_sort(_clip.events, {}, &ClipEvent::time);
        FinishTracks();
        return std::move(_clip);
    }

private:
    // The keys of one channel, kept apart from its track until all of them are known.
    struct Draft {
        Track track;
        Keys keys;
    };

    template <class T>
    T As(const Json& json) const {
        T value{};
        Field::Of(value).Read(json, _reader);
        return value;
    }

    const Json::object_t& MembersOf(const Json& json) const {
        if (!json.is_object()) _reader.Expected(json, "named members");
        return json.get_ref<const Json::object_t&>();
    }

    const Json::object_t& MembersOf(const Json& clip, const char* key) const {
        // Static, because the caller gets a reference to it when the key is absent.
        static const Json::object_t kNone;
        return clip.contains(key) ? MembersOf(clip[key]) : kNone;
    }

    float TimeOf(const std::string& key, const Json& where) const {
        // Text that is no number becomes -1 and so fails the same range check. Both 0 and 1 are
        // allowed.
        const float time = ParseFloat(key).value_or(-1);
        if (time < 0 || time > 1) _reader.Fail(where, "'" + key + "' is not a time from 0 to 1");
        return time;
    }

    Vec4 ValueOf(Property property, const Json& json) const {
        if (property == Property::Active) return Vec4(As<bool>(json));
        if (property != Property::Field) {
            const Vec4 value(As<Vec3>(json), 0);
            // A value not written as an array keeps only its `kRight` part for a rotation or its
            // `kUp` part for a position, while a scale keeps all three parts.
            if (json.is_array() || property == Property::Scale) return value;
            return value * (property == Property::Rotation ? Vec4(kRight, 0) : Vec4(kUp, 0));
        }
        if (json.is_string()) return As<Color>(json).ToVec4();
        if (json.size() == 2) return {As<Vec2>(json), 0, 0};
        // Three numbers get a fourth part of 1, so [1, 0, 0] on a colour field is opaque red.
        return json.size() == 3 ? Vec4(As<Vec3>(json), 1) : As<Vec4>(json);
    }

    void Inherit(const Json& name) {
        const AnimationClip* original = _earlier.Find(As<std::string>(name));
        if (!original) _reader.Expected(name, "the name of an earlier clip");
        _clip = *original;
    }

    // Returns the channel's draft, adding one at its first mention. The reference points into a
    // vector that may grow, so it holds only until the next call.
    Draft& DraftOf(const std::string& name, const Json& where) {
        const std::optional<Channel> channel = Channel::Parse(name);
        // The code below dereferences `channel`, so it relies on Fail not returning.
        if (!channel) _reader.Fail(where, "'" + name + "' is no rotation, position, scale, active or Component.field");
        const auto found = std::ranges::find(_drafts, *channel, [](const Draft& draft) { return draft.track.channel; });
        return found != _drafts.end() ? *found : _drafts.emplace_back(Draft{{*channel}});
    }

    void ReadKey(Draft& draft, const std::string& time, const Json& value) const {
        draft.keys[TimeOf(time, value)] = ValueOf(draft.track.channel.property, value);
    }

    void ReadTrack(Draft& draft, const Json& json) const {
        // A plain value is a single key at 0, which holds for the whole clip.
        if (!json.is_object()) return ReadKey(draft, "0", json);
        for (const auto& [key, value] : MembersOf(json)) {
            if (key == "wave") {
                draft.track.wave = ValueOf(draft.track.channel.property, value);
            } else if (key == "cycles" || key == "phase") {
                (key == "cycles" ? draft.track.cycles : draft.track.phase) = As<float>(value);
            } else {
                // "around" is another name for the key at 0.
                ReadKey(draft, key == "around" ? "0" : key, value);
            }
        }
    }

    void FinishTracks() {
        if (_flip) {
            // The drafts are not in the clip yet, so this flips only inherited tracks.
            for (Track& track : _clip.tracks) track = track.Mirrored(0);
        }
        for (auto& [track, keys] : _drafts) {
            // A scale track with only a wave would otherwise have no keys, so it is given the
            // neutral scale of 1.
            if (keys.empty() && track.channel.property == Property::Scale) keys[0] = Vec4(1);
            for (int part = 0; part < 4; ++part) track.parts[part] = PartCurve(keys, part, _clip.loop);
            // The mirrored copy takes the curves with it, so the parts must be built first.
            if (_mirror && track.channel.object.ends_with('L')) Put(track.Mirrored(*_mirror));
        }
        // What is written out wins over what is mirrored or inherited.
        for (const Draft& draft : _drafts) Put(draft.track);
    }

    void Put(const Track& track) {
        // Removing the old track first keeps the clip from holding two for one channel.
        std::erase_if(_clip.tracks, [&](const Track& old) { return old.channel == track.channel; });
        _clip.tracks.push_back(track);
    }

    const ClipLibrary& _earlier;
    const Reader& _reader;
    AnimationClip _clip;
    bool _flip = false;
    std::optional<float> _mirror;
    std::vector<Draft> _drafts;
};

}  // namespace

// Returns null for an unknown name. The pointer leads into `clips`, so it lasts only until that
// vector changes.
const AnimationClip* ClipLibrary::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

void Codec<ClipLibrary>::Read(ClipLibrary& library, const Json& json, const Reader& reader) {
    if (!json.is_object()) reader.Expected(json, "named clips");
    library.clips.clear();
    for (const auto& [name, clip] : json.get_ref<const Json::object_t&>()) {
        // The reader sees only the clips added so far, which limits "like" to those. It has copied
        // what it inherits before push_back can move the vector's contents.
        library.clips.push_back(ClipReader(library, reader).Read(clip));
        // Set after reading, since an inherited clip brings the earlier one's name with it.
        library.clips.back().name = name;
    }
}

}  // namespace glitzway::engine
