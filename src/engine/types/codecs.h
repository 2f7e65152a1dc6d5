#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/types/enum_names.h"
#include "engine/types/field.h"

/// The JSON forms of plain values and containers. Null reads as an empty text or container, and leaves a number as it
/// is.
namespace glitzway::engine {

/// What the templates below need of the JSON library, so that they can do without its header.
namespace detail {
bool IsNull(const Json& json);
bool IsText(const Json& json);
std::int64_t ReadInteger(const Json& json, const Reader& reader, std::int64_t min, std::int64_t max);
std::int64_t ReadEnum(const Json& json, const Reader& reader, const EnumTable& names);
void WriteInteger(std::int64_t value, Json& json);
std::size_t ListSize(const Json& json, const Reader& reader);
const Json& ListElement(const Json& json, std::size_t index);
void BeginList(Json& json);
Json& AppendElement(Json& json);
void ReadMembers(const Json& json, const Reader& reader, const std::function<Field(const std::string& key)>& add);
void BeginObject(Json& json);
Json& AppendMember(Json& json, const std::string& key);
Object* ReadReference(const Json& json, const Reader& reader, const Reader::Accepts& accepts,
                      const std::type_info& type);

template <class T, class... Candidates>
concept AnyOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept PlainValue = AnyOf<T, bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Rect, Color, DateTime, Json>;

template <class T>
void WriteValue(const T& value, Json& json) {
    Field::Of(const_cast<T&>(value)).Write(json);
}
}  // namespace detail

/// A vector is a list, or one number for all its parts. A rotation is three angles, a rectangle is x, y, width and
/// height, a colour is "#RRGGBB", "#RRGGBBAA" or a list of parts, and a date is ISO text. A `Json` is taken as it is.
template <detail::PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const Reader& reader);
    static void Write(const T& value, Json& json);
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
    static void Read(T& value, const Json& json, const Reader& reader) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        if (detail::IsNull(json)) return;
        value =
            static_cast<T>(detail::ReadInteger(json, reader, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    }
    static void Write(const T& value, Json& json) { detail::WriteInteger(static_cast<std::int64_t>(value), json); }
};

/// Written as a number; read from a number, a name, or a list of names to combine as flags.
template <NamedEnum T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const Reader& reader) {
        if (!detail::IsNull(json)) value = static_cast<T>(detail::ReadEnum(json, reader, NamesOf<T>()));
    }
    static void Write(const T& value, Json& json) { detail::WriteInteger(static_cast<std::int64_t>(value), json); }
};

/// A path, as `Reader::findReference` understands it.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const Reader& reader) {
        auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(detail::ReadReference(json, reader, accepts, typeid(T)));
    }
    static void Relink(Ref<T>& value, const Relinker& relink) {
        if (value) value = dynamic_cast<T*>(&relink(dynamic_cast<Object&>(*value)));
    }
};

/// Absent is null.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const Reader& reader) {
        value.reset();
        if (!detail::IsNull(json)) Codec<T>::Read(value.emplace(), json, reader);
    }
    static void Write(const std::optional<T>& value, Json& json) {
        if (value) detail::WriteValue(*value, json);
    }
    static void Relink(std::optional<T>& value, const Relinker& relink) {
        if (value) RelinkValue(*value, relink);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, const Reader& reader) {
        values.clear();
        for (std::size_t i = 0, count = detail::ListSize(json, reader); i < count; ++i) {
            T value{};
            Codec<T>::Read(value, detail::ListElement(json, i), reader);
            values.push_back(std::move(value));
        }
    }
    static void Write(const std::vector<T>& values, Json& json) {
        detail::BeginList(json);
        for (const T& value : values) detail::WriteValue(value, detail::AppendElement(json));
    }
    static void Relink([[maybe_unused]] std::vector<T>& values, [[maybe_unused]] const Relinker& relink) {
        if constexpr (!std::same_as<T, bool>) {
            for (T& value : values) RelinkValue(value, relink);
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Json& json, const Reader& reader) {
        if (detail::ListSize(json, reader) != N) reader.Fail(json, "expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(values[i], detail::ListElement(json, i), reader);
    }
    static void Write(const std::array<T, N>& values, Json& json) {
        for (const T& value : values) detail::WriteValue(value, detail::AppendElement(json));
    }
    static void Relink(std::array<T, N>& values, const Relinker& relink) {
        for (T& value : values) RelinkValue(value, relink);
    }
};

/// The members of a JSON object, in the order in which they were written.
template <class T>
using Members = std::vector<std::pair<std::string, T>>;

namespace detail {
template <class Map>
struct MapCodec {
    static void Read(Map& map, const Json& json, const Reader& reader) {
        map.clear();
        ReadMembers(json, reader, [&](const std::string& key) {
            return Field::Of(map.insert(map.end(), {key, {}})->second);
        });
    }
    static void Write(const Map& map, Json& json) {
        BeginObject(json);
        for (const auto& [key, value] : map) WriteValue(value, AppendMember(json, key));
    }
    static void Relink(Map& map, const Relinker& relink) {
        for (auto& [key, value] : map) RelinkValue(value, relink);
    }
};
}  // namespace detail

template <class T>
struct Codec<Members<T>> : detail::MapCodec<Members<T>> {};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> : detail::MapCodec<std::map<std::string, T, Less>> {};

}  // namespace glitzway::engine
