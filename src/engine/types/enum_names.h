#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace glitzway::engine {

/// The names of one enumeration, with its values as plain numbers.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    const std::vector<Member>& members() const { return _members; }
    /// A value with no name prints as its number.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name, bool ignoreCase) const;

protected:
    void AddInOrder(std::initializer_list<std::string_view> names);

    std::vector<Member> _members;
};

/// An enumeration names its members in a `DescribeEnum` beside it (a friend, for one inside a class). That makes it
/// readable from content and printable with fmt.
///
///     inline void DescribeEnum(engine::EnumNames<Lane>& names) { names.InOrder({"Left", "Middle", "Right"}); }
template <class Enum>
class EnumNames : public EnumTable {
public:
    void operator()(std::string_view name, Enum value) { _members.push_back({name, static_cast<std::int64_t>(value)}); }
    /// Members whose values count up from the last one named, or from 0.
    void InOrder(std::initializer_list<std::string_view> names) { AddInOrder(names); }
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(EnumNames<Enum>& names) {
    DescribeEnum(names);
};

template <NamedEnum Enum>
const EnumTable& NamesOf() {
    static const EnumNames<Enum> table = [] {
        EnumNames<Enum> names;
        DescribeEnum(names);
        return names;
    }();
    return table;
}

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return NamesOf<Enum>().NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name, bool ignoreCase = false) {
    std::optional<std::int64_t> value = NamesOf<Enum>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Member& member : NamesOf<Enum>().members()) values.push_back(static_cast<Enum>(member.value));
    return values;
}

}  // namespace glitzway::engine

template <glitzway::engine::NamedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<fmt::string_view> {
    auto format(Enum value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(glitzway::engine::EnumName(value), context);
    }
};
