/*
 * Compares the sounds that exist with the sounds that are named, in both directions.
 * CheckSoundNames first looks up the names from the code and the mapping, then gathers the names
 * that could play a sound, and last reports the events, playlist clips and mapped recipes that
 * none of them reaches. Mistakes go to build.problems() and the work goes on, so one run can
 * report many. The bank and the built content are read from the package folder, so the steps that
 * write them must run first.
 */
#include "content/sound_names/check_sound_names.h"

#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/frame/build.h"
#include "content/source/source.h"
#include "engine/base/files.h"
#include "engine/types/json.h"
#include "engine/types/json_text.h"
#include "presentation/sound/sound_mapping.h"

namespace glitzway::content::sound_names {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::SoundBank;
using engine::SoundInCode;
using Names = std::set<std::string, std::less<>>;

/// The folder of the framework's clips, which the sound mapping names without it.
constexpr std::string_view kMappedClips = "Sounds";
constexpr std::string_view kMapping = "SoundMapping";

// Collects values only: iterating a Json object skips its keys, so a sound named just as a key
// does not count as used.
void AddTexts(const Json& node, Names& texts) {
    if (node.is_string()) texts.insert(node.get<std::string>());
    if (node.is_structured()) {
        for (const Json& child : node) AddTexts(child, texts);
    }
}

/// The source, or none when it is missing or faulty: the step that builds it says why.
std::optional<Source> TryLoad(Build& build, std::string_view folder, std::string_view name) {
    try {
        return build.Load(folder, name);
    } catch (const SourceError&) {
        return std::nullopt;
    }
}

/// Every text of the built templates, scenes and assets, and of the database's sources.
Names TextsOfContent(Build& build) {
    Names texts;
    for (const std::string_view folder : {"templates", "scenes", "assets"}) {
        const fs::path root = build.packageFolder() / folder;
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::exists(root)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            // A file that cannot be read becomes null, which adds no texts.
            AddTexts(engine::ParseJson(engine::ReadFile(entry.path()).value_or("null")), texts);
        }
    }
    for (const fs::path& file : build.Files("database", ".yaml")) {
        if (const auto rows = TryLoad(build, "database", build.NameOf(file, "database"))) AddTexts(rows->json(), texts);
    }
    return texts;
}

std::string_view KindOf(const SoundInCode& sound) {
    switch (sound.kind) {
        case SoundInCode::Kind::Event: return "sound event";
        case SoundInCode::Kind::Clip: return "playlist clip";
        case SoundInCode::Kind::Playlist: return "playlist";
    }
    return {};
}

/// The path from the project's top, where the compiler was given it whole.
std::string CodeFile(const SoundInCode& sound) {
    const std::string_view file = sound.where.file_name();
    // The last /src/ counts: /work/src/app/main.cpp becomes src/app/main.cpp. A path without it is
    // kept whole.
    const size_t top = file.rfind("/src/");
    return std::string(top == std::string_view::npos ? file : file.substr(top + 1));
}

void CheckCode(Build& build, const SoundBank& bank, const std::vector<SoundInCode>& code) {
    for (const SoundInCode& sound : code) {
        if (HasSound(bank, sound)) continue;
        build.problems().Report({CodeFile(sound), static_cast<int>(sound.where.line())},
                                fmt::format("there is no {} '{}'", KindOf(sound), sound.name));
    }
}

/// Checks the clips of the mapping, which has its defaults where the asset gives none, and answers their names.
Names CheckMapping(Build& build) {
    const bool isWritten = fs::exists(build.contentFolder() / "assets" / fmt::format("{}.yaml", kMapping));
    const std::optional<Source> source = isWritten ? TryLoad(build, "assets", kMapping) : std::nullopt;
    presentation::SoundMapping mapping;
    if (source) {
        build.Check(*source, [&] { engine::detail::ReadAssetFields(mapping, source->json(), {.strict = true}); });
    }

    Names mapped;
    for (const presentation::SoundList* list : {&mapping.GeneralButtonClick, &mapping.MenuSlideIn,
                                                &mapping.MenuSlideOut, &mapping.MatchStart, &mapping.MatchEndList}) {
        for (const std::string& name : *list) {
            // The name is kept even if its clip is missing, as the mapping still asks for it.
            mapped.insert(name);
            if (fs::exists(build.contentFolder() / "sounds" / kMappedClips / (name + ".yaml"))) continue;
            const Location where = source ? source->Locate(FindText(source->json(), name))
                                          : Location{(build.contentFolder() / "assets").string(), 1};
            build.problems().Report(where, fmt::format("there is no clip '{}/{}'", kMappedClips, name));
        }
    }
    return mapped;
}

void ReportUnplayed(Build& build, std::string_view clip, std::string_view what) {
    const fs::path recipe = build.contentFolder() / "sounds" / (std::string(clip) + ".yaml");
    build.problems().Report({recipe.string(), 1}, fmt::format("nothing plays {}", what));
}

}  // namespace

void CheckSoundNames(Build& build, const std::vector<SoundInCode>& code) {
    // A missing bank file is read as an empty object, so the checks still run, with no events or
    // playlists to find.
    const SoundBank bank =
        engine::FromJsonText<SoundBank>(engine::ReadFile(build.packageFolder() / SoundBank::kFile).value_or("{}"));
    CheckCode(build, bank, code);
    const Names mapped = CheckMapping(build);

    // Kinds are not told apart here: any text equal to a sound's name counts as playing it,
    // whatever field it stands in.
    Names played = TextsOfContent(build);
    for (const SoundInCode& sound : code) played.emplace(sound.name);
    for (const auto& [name, playlist] : bank.playlists) {
        // The clip named in then counts as played through the one that names it.
        for (const auto& [clipName, clip] : playlist) played.insert(clip.then);
    }

    for (const auto& [name, event] : bank.events) {
        if (!played.contains(name)) ReportUnplayed(build, event.clip, fmt::format("the sound event '{}'", name));
    }
    for (const auto& [name, playlist] : bank.playlists) {
        for (const auto& [clipName, clip] : playlist) {
            if (!played.contains(clipName))
                ReportUnplayed(build, clip.clip, fmt::format("the clip '{}' of the playlist '{}'", clipName, name));
        }
    }
    // These recipes are held against the mapping alone, not against played, and a leading
    // underscore exempts one.
    for (const fs::path& recipe : build.Files(fmt::format("sounds/{}", kMappedClips), ".yaml")) {
        const std::string name = recipe.stem().string();
        if (!name.starts_with('_') && !mapped.contains(name))
            ReportUnplayed(build, fmt::format("{}/{}", kMappedClips, name), fmt::format("the clip 'Sounds/{}'", name));
    }
}

}  // namespace glitzway::content::sound_names
