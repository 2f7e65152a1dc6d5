#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/resources/asset.h"

namespace glitzway::engine {

class GameObject;

/// The package's assets and templates, by names such as "GamePopups/GenericDialog". Each is loaded on first use and
/// then shared. An unknown name answers nothing, silently; a broken file also logs an error.
namespace Resources {

template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(detail::LoadAsset(typeid(T), name));
}

/// A tree of objects that is outside the scene and never wakes, to be passed to `Instantiate`.
Ref<GameObject> LoadTemplate(std::string_view name);

/// Makes an asset loadable by name, in place of anything that the package has.
void Add(const std::type_info& type, std::string_view name, std::shared_ptr<Asset> asset);
/// The same for a template, built from its description. Throws `ContentError`.
Ref<GameObject> AddTemplate(std::string_view name, const Json& description);

/// Builds a data asset from an object that names its class under "type". Throws `ContentError`.
std::shared_ptr<Asset> ReadAsset(const Json& description);

/// The bytes of `<package>/<folder>/<name><extension>`. A name that would leave the folder finds nothing.
std::optional<std::string> ReadPackageFile(std::string_view folder, std::string_view name, std::string_view extension);

/// Forgets the package's assets that nobody holds.
void UnloadUnusedAssets();

}  // namespace Resources
}  // namespace glitzway::engine
