#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/types/field.h"

namespace glitzway::engine {

/// A set of layers. Content gives it as a list of names, as "Everything", or as `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    /// Throws for a name that the project does not have.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& value, const Json& json, const Reader& reader);
};

/// Every object is on one of 32 layers, which the project file names.
namespace Layers {

inline constexpr int kCount = 32;

std::optional<int> Find(std::string_view name);
/// Throws for a name that the project does not have.
int FromName(std::string_view name);
/// A name or a number, from content.
int Read(const Json& json, const Reader& reader);
/// The layers whose triggers touch those of this one. Worked out at each call.
LayerMask ContactsOf(int layer);

}  // namespace Layers
}  // namespace glitzway::engine
