/*
 * Finds a template or an asset by name and type, or tries a fixed list of kinds when the type is
 * `Resource` itself.
 */
#include "engine/resources/resource.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace glitzway::engine {

Resource Resource::Load(std::string_view name, const std::type_info& type) {
    if (type == typeid(GameObject)) return {.object = Resources::LoadTemplate(name)};
    if (type != typeid(Resource)) return {.asset = detail::LoadAsset(type, name)};

    // The order decides between kinds that share a name: a template comes before a texture.
    // `Resource` is not in the list, so the recursion ends after one level.
    for (const std::type_info* kind : {&typeid(GameObject), &typeid(Asset), &typeid(TextAsset), &typeid(Texture),
                                       &typeid(Mesh), &typeid(AudioClip)}) {
        if (Resource found = Load(name, *kind)) return found;
    }
    return {};
}

std::string Resource::name() const {
    return object ? object->name() : asset ? asset->name() : "";
}

}  // namespace glitzway::engine
