#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/types/fields.h"

namespace glitzway::engine {

/// Something loaded once and shared by name: a mesh, a sprite, a sound, a record of settings.
class Asset {
public:
    virtual ~Asset() = default;

    /// A data asset lists the fields that its source file sets.
    virtual void Describe(Fields& /*fields*/) {}
    /// Called when those fields have been read. It may throw `JsonError` to reject them.
    virtual void OnLoaded() {}

    /// The resource name; empty for one made at run time or written inline.
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// A file under the package's texts, named without its extension.
struct TextAsset : Asset {
    std::string text;
};

namespace detail {
/// Null when there is none; a broken one is logged as well.
std::shared_ptr<Asset> LoadAsset(const std::type_info& type, std::string_view name);
void ReadAssetFields(Asset& asset, const Json& json, const Reader& reader);
}  // namespace detail

/// A field that holds an asset is given as the asset's name, or for a data asset as its fields, inline.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, const Reader& reader) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!detail::IsText(json) && !detail::IsNull(json)) {
                value = std::make_shared<T>();
                return detail::ReadAssetFields(*value, json, reader);
            }
        }
        std::string name;
        Codec<std::string>::Read(name, json, reader);
        value = name.empty() ? nullptr : std::dynamic_pointer_cast<T>(detail::LoadAsset(typeid(T), name));
        if (!value && !name.empty()) reader.Fail(json, "there is no " + ShortTypeName(typeid(T)) + " '" + name + "'");
    }
    static void Write(const std::shared_ptr<T>& value, Json& json) {
        if (value) Codec<std::string>::Write(value->name(), json);
    }
};

}  // namespace glitzway::engine
