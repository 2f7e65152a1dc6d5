/*
 * Converts plain values to and from JSON, and does the JSON work behind the container, enum and
 * reference templates. A codec's Read settles null first and then picks a ReadPlain overload by
 * type, while Write stores what the matching PlainJson returns. Compound overloads build on simple
 * ones: a rectangle is read as four floats, and each float as a double. Reader::Expected throws,
 * so the code after such a check can rely on a value being there.
 */
#include "engine/types/codecs.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace glitzway::engine {
namespace {

const std::string& TextOf(const Json& json) {
    return json.get_ref<const std::string&>();
}

bool IsLenientText(const Json& json, const Reader& reader) {
    return json.is_string() && !reader.strict;
}

void ReadPlain(bool& value, const Json& json, const Reader& reader) {
    std::optional<bool> read;
    if (json.is_boolean()) read = json.get<bool>();
    if (json.is_number_integer() && !reader.strict) read = json != 0;
    if (IsLenientText(json, reader)) read = ParseBool(TextOf(json));
    if (!read) reader.Expected(json, "true or false");
    value = *read;
}

void ReadPlain(double& value, const Json& json, const Reader& reader) {
    std::optional<double> read;
    if (json.is_number()) read = json.get<double>();
    if (IsLenientText(json, reader)) read = ParseDouble(TextOf(json));
    if (!read) reader.Expected(json, "a number");
    value = *read;
}

void ReadPlain(float& value, const Json& json, const Reader& reader) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    double wide = 0;
    ReadPlain(wide, json, reader);
    // Casting a double outside the range of float is undefined, so 1e300 becomes the largest float
    // instead.
    value = static_cast<float>(std::clamp(wide, -kLargest, kLargest));
}

void ReadPlain(std::string& value, const Json& json, const Reader& reader) {
    if (json.is_structured()) reader.Expected(json, "a text");
    value = json.is_string() ? TextOf(json) : json.is_number_float() ? NumberText(json.get<double>()) : JsonText(json);
}

template <glm::length_t N>
void ReadPlain(glm::vec<N, float>& value, const Json& json, const Reader& reader) {
    if (!json.is_number() && !(json.is_array() && json.size() == N))
        reader.Expected(json, fmt::format("{} numbers", N));
    // A single number is read again for each part, so 2 fills a Vec3 with (2, 2, 2). In a list
    // each part follows the rules for a float, and a null among them fails.
    for (int i = 0; i < N; ++i) ReadPlain(value[i], json.is_array() ? json[i] : json, reader);
}

void ReadPlain(Quat& value, const Json& json, const Reader& reader) {
    Vec3 angles;
    ReadPlain(angles, json, reader);
    value = FromEuler(angles);
}

void ReadPlain(Rect& value, const Json& json, const Reader& reader) {
    Vec4 parts;
    ReadPlain(parts, json, reader);
    value = {{parts.x, parts.y}, {parts.z, parts.w}};
}

void ReadPlain(Color& value, const Json& json, const Reader& reader) {
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Starting from all ones leaves alpha at 1 when the list has only three parts.
        Vec4 parts(1);
        for (int i = 0; i < static_cast<int>(json.size()); ++i) ReadPlain(parts[i], json[i], reader);
        value = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    std::optional<Color> read = json.is_string() ? Color::Parse(TextOf(json)) : std::nullopt;
    if (!read) reader.Expected(json, "a colour such as \"#FFC629\"");
    value = *read;
}

void ReadPlain(DateTime& value, const Json& json, const Reader& reader) {
    std::optional<DateTime> read = json.is_string() ? DateTime::Parse(TextOf(json)) : std::nullopt;
    if (!read) reader.Expected(json, "a date");
    value = *read;
}

template <class T>
Json PlainJson(const T& value) {
    return value;
}

/// Goes by way of the shortest text, so that 0.1f is written as 0.1.
Json PlainJson(float value) {
    return ParseDouble(NumberText(value)).value_or(0);
}

template <glm::length_t N>
Json PlainJson(const glm::vec<N, float>& value) {
    Json list;
    for (int i = 0; i < N; ++i) list.push_back(PlainJson(value[i]));
    return list;
}

Json PlainJson(const Quat& value) {
    return PlainJson(ToEuler(value));
}

Json PlainJson(const Rect& value) {
    return PlainJson(Vec4(value.position, value.size));
}

Json PlainJson(const Color& value) {
    return value.ToString();
}

Json PlainJson(const DateTime& value) {
    return value.ToIso();
}

// A float passes if its value is whole: 3.0 gives 3, and 3.5 gives nothing. Unsigned numbers above
// the signed maximum are turned away first, because the library reports them as integers too. The
// limit lies just under 2^63, which keeps the cast from double defined.
std::optional<std::int64_t> WholeNumber(const Json& json) {
    constexpr double kLimit = 9e18;
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (!json.is_number_float()) return std::nullopt;
    double number = json.get<double>();
    if (number != std::floor(number) || std::abs(number) > kLimit) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

}  // namespace

template <detail::PlainValue T>
void Codec<T>::Read(T& value, const Json& json, const Reader& reader) {
    // Comes before the null test because null is a value like any other for a Json field, to be
    // stored and not skipped.
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if (!json.is_null()) {
        ReadPlain(value, json, reader);
    } else if constexpr (std::same_as<T, std::string>) {
        value.clear();
    }
}

template <detail::PlainValue T>
void Codec<T>::Write(const T& value, Json& json) {
    json = PlainJson(value);
}

// Read and Write are defined in this source file, so other files can link only to the types
// instantiated here. A type added to PlainValue needs a line here as well as a ReadPlain overload.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<DateTime>;
template struct Codec<Json>;

namespace detail {

bool IsNull(const Json& json) {
    return json.is_null();
}

bool IsText(const Json& json) {
    return json.is_string();
}

// Both bounds are inclusive, and they are checked before the caller casts: 300 for an 8-bit
// unsigned value fails instead of turning into 44.
std::int64_t ReadInteger(const Json& json, const Reader& reader, std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> read = IsLenientText(json, reader) ? ParseInt64(TextOf(json)) : WholeNumber(json);
    if (!read || *read < min || *read > max) reader.Expected(json, "a whole number in range");
    return *read;
}

std::int64_t ReadEnum(const Json& json, const Reader& reader, const EnumTable& names) {
    if (json.is_array()) {
        // Names worth 1 and 4 combine to 5, and an empty list gives 0.
        std::int64_t flags = 0;
        for (const Json& flag : json) flags |= ReadEnum(flag, reader, names);
        return flags;
    }
    if (json.is_string()) {
        // A lenient reading ignores case and lets an unknown name fall through to ReadInteger,
        // which accepts "2" but fails on other words. Numbers are not checked against the named
        // values, so a combination of flags without a name passes.
        if (std::optional<std::int64_t> value = names.ValueOf(TextOf(json), !reader.strict)) return *value;
        if (reader.strict) {
            std::vector<std::string_view> known;
            for (const EnumTable::Member& member : names.members()) known.push_back(member.name);
            reader.Expected(json, fmt::format("one of {}", fmt::join(known, ", ")));
        }
    }
    return ReadInteger(json, reader, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void WriteInteger(std::int64_t value, Json& json) {
    json = value;
}

// Null has size 0 and so reads as an empty list, but a std::array of one or more elements then
// fails on its length.
std::size_t ListSize(const Json& json, const Reader& reader) {
    if (!json.is_array() && !json.is_null()) reader.Expected(json, "a list");
    return json.size();
}

const Json& ListElement(const Json& json, std::size_t index) {
    return json[index];
}

void BeginList(Json& json) {
    json = Json::array();
}

// Turns a null into a list, which the std::array codec relies on, as it does not call BeginList.
// The new element starts as null, and the reference holds only until the next append, which may
// move the elements.
Json& AppendElement(Json& json) {
    return json.emplace_back();
}

void ReadMembers(const Json& json, const Reader& reader, const std::function<Field(const std::string& key)>& add) {
    if (json.is_null()) return;
    if (!json.is_object()) reader.Expected(json, "named members");
    // Each entry is read before the next is added, because adding to a vector of members may move
    // the earlier ones and leave their fields dangling.
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) add(key).Read(member, reader);
}

void BeginObject(Json& json) {
    json = Json::object();
}

Json& AppendMember(Json& json, const std::string& key) {
    return json[key];
}

Object* ReadReference(const Json& json, const Reader& reader, const Reader::Accepts& accepts,
                      const std::type_info& type) {
    std::string path;
    Codec<std::string>::Read(path, json, reader);
    // Null arrives here as an empty path too, so clearing a reference works without findReference.
    if (path.empty()) return nullptr;
    if (!reader.findReference) reader.Fail(json, "there is no object to refer to from here");
    return &reader.findReference(json, path, accepts, ShortTypeName(type));
}

}  // namespace detail
}  // namespace glitzway::engine
