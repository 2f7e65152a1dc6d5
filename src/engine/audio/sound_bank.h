#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/fields.h"

namespace glitzway::engine {

struct SoundEvent {
    std::string clip;
    std::string bus = "Sound";
    /// How many may sound at once. One more cuts the oldest short.
    int voices = 3;
    /// Semitones added to the pitch, each in its turn, so that a sound heard often does not tire.
    std::vector<float> variations;
    /// Rings out when everything is paused, as the click of the pause button should.
    bool ignoresPause = false;

    void Describe(Fields& fields);
};

struct PlaylistClip {
    std::string clip;
    bool loop = false;
    /// The seconds over which it takes over from the clip before it.
    float fade = 0.6f;
    /// The clip of the same playlist that follows when it ends.
    std::string then;

    void Describe(Fields& fields);
};

/// Every sound event and playlist, as the content builder lists them.
struct SoundBank {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    using Playlist = ByName<PlaylistClip>;

    static constexpr std::string_view kFile = "sounds/bank.json";

    /// The bank of the package, which is empty when the package has none.
    static const SoundBank& Current();

    ByName<SoundEvent> events;
    ByName<Playlist> playlists;

    void Describe(Fields& fields);
};

/// The name of a sound event as a field of content, where a name that the bank lacks is an error. Empty is silence.
struct SoundName : std::string {
    using std::string::string;
    SoundName(std::string name) : std::string(std::move(name)) {}
};

/// A sound event, playlist clip or playlist that the code plays by name. Each layer lists those that it plays, so that
/// the content builder can say, at the line where a name is written, that the bank lacks it.
struct SoundInCode {
    enum class Kind { Event, Clip, Playlist };

    consteval SoundInCode(std::string_view name, Kind kind = Kind::Event,
                          std::source_location where = std::source_location::current())
        : name(name), kind(kind), where(where) {}

    constexpr operator std::string_view() const { return name; }

    std::string_view name;
    Kind kind;
    std::source_location where;
};

/// Whether the bank has what the code asks for.
bool HasSound(const SoundBank& bank, const SoundInCode& sound);

template <>
struct Codec<SoundName> {
    static void Read(SoundName& name, const Json& json, const Reader& reader);
    static void Write(const SoundName& name, Json& json) { Codec<std::string>::Write(name, json); }
};

}  // namespace glitzway::engine
