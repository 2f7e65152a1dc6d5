/*
 * Reads the sound bank from a JSON file in the package folder and shares that one copy. The
 * `Describe` methods tie its entries to named fields, and the checks further down look names up in
 * it, for sounds named in code and for names read from JSON.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

struct PackageBank {
    // When the file cannot be read, the bank is made from an empty object.
    SoundBank bank = FromJsonText<SoundBank>(ReadFile(Application::packageFolder() / SoundBank::kFile).value_or("{}"));
};

}  // namespace

void SoundEvent::Describe(Fields& fields) {
    fields("clip", clip);
    fields("bus", bus);
    fields("voices", voices);
    fields("variations", variations);
    fields("ignoresPause", ignoresPause);
}

void PlaylistClip::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("fade", fade);
    fields("then", then);
}

const SoundBank& SoundBank::Current() {
    return Static<PackageBank>().bank;
}

void SoundBank::Describe(Fields& fields) {
    fields("events", events);
    fields("playlists", playlists);
}

bool HasSound(const SoundBank& bank, const SoundInCode& sound) {
    switch (sound.kind) {
        case SoundInCode::Kind::Event: return bank.events.contains(sound.name);
        case SoundInCode::Kind::Playlist: return bank.playlists.contains(sound.name);
        // A clip is named without its playlist, so all of them are searched below.
        case SoundInCode::Kind::Clip: break;
    }
    return std::ranges::any_of(bank.playlists,
                               [&](const auto& playlist) { return playlist.second.contains(sound.name); });
}

void Codec<SoundName>::Read(SoundName& name, const Json& json, const Reader& reader) {
    Codec<std::string>::Read(name, json, reader);
    // The name has been stored by now in either mode; only a strict reader reports an unknown one,
    // and an empty name passes.
    if (reader.strict && !name.empty() && !SoundBank::Current().events.contains(name)) {
        reader.Fail(json, "there is no sound event '" + name + "'");
    }
}

}  // namespace glitzway::engine
