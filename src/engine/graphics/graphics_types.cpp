#include "engine/graphics/graphics_types.h"

#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/png_rows.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/world_bend.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"

namespace glitzway::engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.AddComponents<Camera, MeshRenderer, SpriteRenderer, BlobShadow, WorldBend, ParticleSystem>();
    types.AddAsset<Lighting>();
    types.AddAsset<Material>();
    types.AddAsset<Sprite>();
    // The package's pictures go from their files to the GPU, and are read again if it ever needs them again: they cost
    // no memory of ours.
    types.AddAssetSource<Texture>([](std::string_view name) {
        return Texture::Load([name = std::string(name)]() -> std::unique_ptr<RowReader> {
            std::optional<std::string> bytes = Resources::ReadPackageFile("textures", name, ".png");
            return bytes ? PngRows::Open(std::move(*bytes)) : nullptr;
        });
    });
    types.AddAssetFile<Mesh>("models", ".mesh",
                             [](const std::string& bytes) { return std::make_shared<Mesh>(MeshData::Decode(bytes)); });
}

}  // namespace glitzway::engine
