/*
 * Finds framework resources in four folders, from the platform's local one to the shared one.
 * Templates stop at the first hit, while configurations gather the texts of all folders and merge
 * them into one tree, which is cached by path.
 */
#include "core/config/framework_config.h"

#include <map>

#include "core/kernel/kernel_log.h"
#include "engine/base/application.h"
#include "engine/base/statics.h"

namespace glitzway::core {
namespace {

constexpr std::string_view kDefaultConfigName = "gameConfig";

struct ConfigurationCache {
    std::map<std::string, util::DataHandle> byPath;
};

std::string PlatformFolder() {
    switch (engine::Application::platform()) {
        case engine::Platform::Android: return "Android";
        case engine::Platform::Editor: return "Editor";
        case engine::Platform::Desktop: return "Desktop";
        case engine::Platform::IOS: return "IOS";
    }
    // Reached only by a value outside the enum, as the switch covers the named platforms.
    return {};
}

}  // namespace

std::array<std::string, 4> FrameworkFolders() {
    std::string platform = PlatformFolder();
    return {platform + "/LocalFramework", "LocalFramework", platform + "/Framework", "Framework"};
}

// The callback keeps its own result and only answers whether to stop. For "Hud" on Android it is
// offered "Android/LocalFramework/Hud", then "LocalFramework/Hud", and so on, four paths at most.
void SearchFrameworkFolders(std::string_view name, const std::function<bool(const std::string& path)>& tryLoad) {
    auto folders = FrameworkFolders();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) KernelLog::Info("resource {} not found in {}, looking in {}...", name, folders[i - 1], folders[i]);
        if (tryLoad(fmt::format("{}/{}", folders[i], name))) return;
    }
    KernelLog::Warning("resource {} not found in framework paths!", name);
}

engine::Ref<engine::GameObject> LoadFrameworkTemplate(std::string_view name) {
    engine::Ref<engine::GameObject> found;
    SearchFrameworkFolders(name, [&](const std::string& path) {
        found = engine::Resources::LoadTemplate(path);
        return static_cast<bool>(found);
    });
    return found;
}

util::DataHandle GetConfiguration(std::string_view id) {
    std::string path = fmt::format("Config/{}", id.empty() ? kDefaultConfigName : id);
    auto& cache = engine::Static<ConfigurationCache>().byPath;
    // An empty id and "gameConfig" make the same path, so they share one entry.
    if (auto cached = cache.find(path); cached != cache.end()) return cached->second;

    auto texts = LoadCascadingFrameworkResource<engine::TextAsset>(path);
    // A miss is not cached, so the next call searches again. This search does not go through
    // SearchFrameworkFolders, so its warning is not raised either.
    if (texts.empty()) return util::DataElement::Null();

    util::DataHandle tree = util::DataElement::Parse(texts.front()->text);
    // The texts run from most to least specific, so Merge must keep the keys that the tree already
    // has.
    for (std::size_t i = 1; i < texts.size(); ++i) tree->Merge(util::DataElement::Parse(texts[i]->text));
    // Stored only once the merge is complete, so a text that throws while parsed leaves no partial
    // tree behind.
    return cache[path] = tree;
}

}  // namespace glitzway::core
