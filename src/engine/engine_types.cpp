/*
 * Fills the type registry with the engine's own components and assets, partly here and partly
 * through the graphics, UI and audio registration functions, and supplies the loader for text
 * assets.
 */
#include "engine/animation/animator.h"
#include "engine/animation/idle_motions.h"
#include "engine/audio/audio_types.h"
#include "engine/engine.h"
#include "engine/graphics/graphics_types.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "engine/ui/ui_system.h"
#include "engine/video/video_player.h"

namespace glitzway::engine {
namespace {

std::shared_ptr<Asset> LoadText(std::string_view name) {
    // The order decides which file wins: if a name exists as both .json and .txt, the .json is
    // read. The test is on the optional, so an empty text still counts as found.
    for (std::string_view extension : {".json", ".txt", ".xml"}) {
        if (std::optional<std::string> text = Resources::ReadPackageFile("texts", name, extension)) {
            auto asset = std::make_shared<TextAsset>();
            asset->text = std::move(*text);
            return asset;
        }
    }
    return nullptr;
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    types.AddAssetSource<TextAsset>(LoadText);
    RegisterGraphicsTypes(types);
    RegisterUiTypes(types);
    RegisterAudioTypes(types);
    types.AddComponents<BoxCollider, CapsuleCollider, SphereCollider>();
    types.AddComponents<Animator, Spin, Sway, PopIn>();
    types.AddComponents<VideoPlayer>();
    types.AddAsset<AnimatorController>();
}

}  // namespace glitzway::engine
