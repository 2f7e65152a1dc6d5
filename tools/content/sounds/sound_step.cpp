/*
 * Builds the clips and the bank in two passes over the sources. The first reads each recipe and
 * enlists it, dropping sources that fail the check. The second can then look up followers among
 * all enlisted clips and write the audio, and the bank is written last.
 */
#include "content/sounds/sound_step.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "content/frame/build.h"
#include "content/sounds/synthesiser.h"
#include "engine/audio/sound_bank.h"

namespace glitzway::content::sounds {
namespace {

using engine::SoundBank;

std::string OwnName(const Source& source) {
    return std::filesystem::path(source.name()).filename();
}

// For "playlists/Music/Menu" this is "Music".
std::string FolderName(const Source& source) {
    return std::filesystem::path(source.name()).parent_path().filename();
}

void Enlist(const Source& source, Recipe recipe, SoundBank& bank) {
    if (source.name().starts_with("events/")) {
        recipe.event.clip = source.name();
        // Only the last part of the path is the key, so "events/a/coin" and "events/b/coin"
        // collide.
        if (!bank.events.emplace(OwnName(source), recipe.event).second) {
            throw std::invalid_argument("another sound event has this name");
        }
    } else if (source.name().starts_with("playlists/")) {
        recipe.music.clip = source.name();
        // Whether the clip loops follows from `loopBars`, whatever `music` held before.
        recipe.music.loop = recipe.loopBars > 0;
        bank.playlists[FolderName(source)][OwnName(source)] = recipe.music;
    }
}

void CheckFollower(const Source& source, const SoundBank& bank) {
    if (!source.name().starts_with("playlists/")) return;
    // `at` relies on Enlist having added this source, so call this only for sources that passed
    // the first pass.
    const SoundBank::Playlist& playlist = bank.playlists.at(FolderName(source));
    const std::string& follower = playlist.at(OwnName(source)).then;
    if (!follower.empty() && !playlist.contains(follower)) {
        throw engine::ContentError(source.json()["music"]["then"], "the playlist has no clip '" + follower + "'");
    }
}

}  // namespace

void BuildSounds(Build& build) {
    SoundBank bank;
    std::vector<Source> sources = build.Sources("sounds");
    std::erase_if(sources, [&](const Source& source) {
        return !build.Check(source, [&] { Enlist(source, ReadRecipe(source.json()), bank); });
    });

    for (const Source& source : sources) {
        build.Check(source, [&] { CheckFollower(source, bank); });
        // Recipes outside events/ and playlists/ get a clip too, though Enlist gives them no entry
        // in the bank.
        build.WriteCached("sounds/" + source.name() + ".wav", source,
                          [](const Source& recipe) { return EncodeWav(Synthesise(ReadRecipe(recipe.json()))); });
    }
    build.Write(std::string(SoundBank::kFile), engine::ToJsonText(bank));
}

}  // namespace glitzway::content::sounds
