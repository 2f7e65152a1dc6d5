/*
 * Turns layer names and numbers into indices and bit masks, using the names in the project
 * settings. Other code and content readers both look names up through `Find`, and differ in how
 * they report an unknown one.
 */
#include "engine/scene/layers.h"

#include <nlohmann/json.hpp>

#include "engine/resources/project_settings.h"

namespace glitzway::engine {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | Only(Layers::FromName(name));
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& value, const Json& json, const Reader& reader) {
    if (json == "Everything") {
        value = LayerMask::Everything();
    } else if (json.size() == 1 && json.contains("except")) {
        // `{except: ["Default"]}` first reads as bit 0 alone, and the complement then leaves
        // layers 1 to 31. A list of one name also has size 1, but `contains` is false for a list.
        Read(value, json["except"], reader);
        value = ~value;
    } else {
        // Cleared first, so that content replaces the field's earlier value instead of adding to
        // it.
        value = {};
        for (const Json& layer : json) value = value | LayerMask::Only(Layers::Read(layer, reader));
    }
}

namespace Layers {

std::optional<int> Find(std::string_view name) {
    // Layer 0 has this name whatever the project file says.
    if (name == "Default") return 0;
    for (const auto& [known, layer] : Project().layers) {
        if (known == name && layer >= 0 && layer < kCount) return layer;
    }
    return std::nullopt;
}

int FromName(std::string_view name) {
    std::optional<int> layer = Find(name);
    if (!layer) throw std::invalid_argument(fmt::format("there is no layer '{}'", name));
    return *layer;
}

int Read(const Json& json, const Reader& reader) {
    if (!json.is_string()) return static_cast<int>(detail::ReadInteger(json, reader, 0, kCount - 1));
    std::optional<int> layer = Find(json.get<std::string>());
    if (!layer) reader.Fail(json, fmt::format("there is no layer {}", json.dump()));
    return *layer;
}

// With no contacts in the project, every layer touches every other. Once there are some, a layer
// that none of them mentions touches nothing.
LayerMask ContactsOf(int layer) {
    if (Project().contacts.empty()) return LayerMask::Everything();
    LayerMask mask;
    for (const auto& [name, others] : Project().contacts) {
        for (const std::string& other : others) {
            // A pair counts both ways: A listing B puts B in A's mask and A in B's.
            if (FromName(name) == layer) mask = mask | LayerMask::Of({other});
            if (FromName(other) == layer) mask = mask | LayerMask::Of({name});
        }
    }
    return mask;
}

}  // namespace Layers
}  // namespace glitzway::engine
